// The hub's mailbox: the ids and contents of the mail, reading, fetching and removing it, and the rewards' popups. A
// screen that uses these includes this header and calls `Mails()`. The sign-in (sign_in_hub.h), the VIP wheel
// (vip_wheel_hub.h) and the rankings (rank_hub.h) have headers and sources of their own, and mail_feature.cpp holds
// them all.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "content/tables/item_info.h"
#include "hall/hub/hub_feature.h"

namespace kxproto {
struct CLPFMailBatchQueryContentAck;
struct CLPFMailInfo;
}  // namespace kxproto

namespace coral {

class BaseModule;

class MailHub : public HubFeature {
 public:
  void ReqQueryAllMail();
  void ReqMoreMail();
  void ReqMailAccess(int32_t mail_id);
  void ReqMailFetchItem(int32_t mail_id);
  void ReqMailRemove(int8_t remove_type, const std::vector<int32_t>& ids);
  // Absent until the mailbox has asked for it: empty is a mailbox without mail.
  const std::optional<std::vector<int32_t>>& GetAllMail() const { return mail_id_array_; }
  const std::map<int32_t, kxproto::CLPFMailInfo>& GetAllMailInfo() const { return mail_info_; }
  const kxproto::CLPFMailInfo* GetMailInfoById(int32_t id) const;

 protected:
  MailHub();
  ~MailHub() override;
  void Listen(BaseModule& hub) override;
  void Reset() override;

 private:
  void OnMailBatchContent(const kxproto::CLPFMailBatchQueryContentAck& ack);
  void RemoveMailId(int32_t id);
  void ShowNextMailReward();

  int32_t max_mail_per_view_ = 100;

  std::optional<std::vector<int32_t>> mail_id_array_;
  std::map<int32_t, kxproto::CLPFMailInfo> mail_info_;
  std::vector<std::vector<ItemInfo>> item_info_list_;  // mail rewards waiting for the popup, the shown one first
};

// The hub, as the screens that use only its mailbox see it.
MailHub& Mails();

}  // namespace coral

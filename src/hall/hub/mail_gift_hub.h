// The hub's mail gifts: sending one, the log of those sent and recalling one. A screen that uses these includes this
// header and calls `MailGifts()`.
#pragma once

#include <cstdint>
#include <vector>

#include "hall/hub/hub_feature.h"

namespace kxproto {
struct CLPFMailGiftData;
struct CLPFMailGiftLogInfo;
}  // namespace kxproto

namespace coral {

class MailGiftHub : public HubFeature {
 public:
  void MailGiftSendReq(const std::vector<kxproto::CLPFMailGiftData>& gifts, int32_t user_id);
  void MailGiftLogQueryReq();
  void MailGiftRecallReq(int64_t record_number);
  const std::vector<kxproto::CLPFMailGiftLogInfo>& GetMailGiftLogInfoList() const { return mail_gift_log_info_list_; }

 protected:
  MailGiftHub();
  ~MailGiftHub() override;
  void Listen(BaseModule& hub) override;
  void Reset() override;

 private:
  std::vector<kxproto::CLPFMailGiftLogInfo> mail_gift_log_info_list_;
};

MailGiftHub& MailGifts();

}  // namespace coral

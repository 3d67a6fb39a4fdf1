// The hub's mail gifts: sending one, the log of those sent and recalling one. A screen that uses these includes this
// header and calls `MailGifts()`.
#pragma once

#include <cstdint>
#include <vector>

#include "hall/hub/hub_feature.h"

namespace KXPROTO {
struct CLPFMailGiftData;
struct CLPFMailGiftLogInfo;
}  // namespace KXPROTO

namespace coral {

class MailGiftHub : public HubFeature {
 public:
  void MailGiftSendReq(const std::vector<KXPROTO::CLPFMailGiftData>& gifts, int32_t user_id);
  void MailGiftLogQueryReq();
  void MailGiftRecallReq(int64_t record_number);
  const std::vector<KXPROTO::CLPFMailGiftLogInfo>& GetMailGiftLogInfoList() const { return mailGiftLogInfoList; }

 protected:
  MailGiftHub();
  ~MailGiftHub() override;
  void Listen(BaseModule& hub) override;
  void Reset() override;

 private:
  std::vector<KXPROTO::CLPFMailGiftLogInfo> mailGiftLogInfoList;
};

MailGiftHub& MailGifts();

}  // namespace coral

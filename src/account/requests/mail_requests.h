// The requests of the mailbox and of gifts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "account/requests/request_sender.h"

namespace kxproto {
// Declared only, which is enough for a reference to a vector of gifts; code that builds such a
// vector needs the full type from the protocol header.
struct CLPFMailGiftData;
}  // namespace kxproto

namespace coral {

class MailRequests : public virtual RequestSender {
 public:
  void SendQueryAllMailId();
  void SendMailBatchQueryContentReq(const std::vector<int32_t>& ids, const std::string& language);
  void SendMailAccessReq(int32_t mail_id);
  // The event has the id as "fetchId", where SendMailAccessReq's has it as "accessId".
  void SendMailFetchItem(int32_t mail_id);
  void SendMailRemoveReq(int8_t remove_type, const std::vector<int32_t>& ids = {});

  void SendCLPFMailGiftSendReq(const std::vector<kxproto::CLPFMailGiftData>& gifts, int32_t user_id);
  void SendCLPFMailGiftLogQueryReq();
  void SendCLPFGiftRecallReq(int64_t record_number);
};

}  // namespace coral

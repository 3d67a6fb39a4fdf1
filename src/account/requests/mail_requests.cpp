/*
 * Sends the mailbox and gift requests, each through one Ask. Where ids or gifts are sent, their
 * count goes with them, taken from the same vector so that the two agree.
 */
#include "account/requests/mail_requests.h"

#include "account/events/mail_events.h"
#include "net/protocol/platform/mail.h"

namespace coral {

using namespace kxproto;

void MailRequests::SendQueryAllMailId() { Ask(CLPFMailQueryAllIdsReq{}, msg_type::NET_QUERY_ALL_MAIL); }

void MailRequests::SendMailBatchQueryContentReq(const std::vector<int32_t>& ids, const std::string& language) {
  Ask(CLPFMailBatchQueryContentReq{.len = CountOf(ids), .array = ids, .language = language},
      msg_type::NET_MAIL_CONTENT_ACK);
}

// The event is raised for a refusal too, so the echoed id says which mail was asked for, not that
// the server accepted.
void MailRequests::SendMailAccessReq(int32_t mail_id) {
  Ask(CLPFMailAccessReq{.mail_id = mail_id}, MailAccessAsked{.accessId = mail_id});
}

void MailRequests::SendMailFetchItem(int32_t mail_id) {
  Ask(CLPFMailFetchItemReq{.mail_id = mail_id}, MailFetchAsked{.fetchId = mail_id});
}

// `ids` may be empty; the length sent is then 0, and `remove_type` is all that describes what to
// remove.
void MailRequests::SendMailRemoveReq(int8_t remove_type, const std::vector<int32_t>& ids) {
  Ask(CLPFMailRemoveReq{.remove_type = remove_type, .remove_len = CountOf(ids), .remove_ids = ids},
      msg_type::NET_MAIL_REMOVE_ACK);
}

// `user_id` is the receiver, sent as dest_user_id.
void MailRequests::SendCLPFMailGiftSendReq(const std::vector<kxproto::CLPFMailGiftData>& gifts, int32_t user_id) {
  Ask(CLPFMailGiftSendReq{.gift_length = CountOf(gifts), .gift_array = gifts, .dest_user_id = user_id},
      msg_type::NET_MAIL_GIFT_SEND_ACK);
}

void MailRequests::SendCLPFMailGiftLogQueryReq() {
  Ask(CLPFMailGiftLogQueryReq{}, msg_type::NET_MAIL_GIFT_LOG_QUERY_ACK);
}

void MailRequests::SendCLPFGiftRecallReq(int64_t record_number) {
  Ask(CLPFMailGiftRecallReq{.recordNumber = record_number}, msg_type::NET_MAIL_GIFT_RECALL_ACK);
}

}  // namespace coral

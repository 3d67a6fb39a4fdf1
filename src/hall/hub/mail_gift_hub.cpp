/*
 * Sends the mail gift requests and keeps the log of gifts from the latest successful query. Each
 * log reply replaces the list before the event is raised, so a screen that redraws on it reads the
 * new one.
 */
#include "hall/hub/mail_gift_hub.h"

#include <algorithm>

#include "account/events/mail_events.h"
#include "account/net_controller.h"
#include "framework/core/base_module.h"
#include "framework/ui/game_controller.h"
#include "net/protocol/platform/mail.h"
#include "net/reply_listener.h"

namespace coral {

using namespace kxproto;

// Constructor and destructor are defined here because the header only declares the log's record,
// and the vector needs the complete type.
MailGiftHub::MailGiftHub() = default;

MailGiftHub::~MailGiftHub() = default;

void MailGiftHub::Reset() { mail_gift_log_info_list_.clear(); }

void MailGiftHub::Listen(BaseModule& hub) {
  ListenToSuccess(hub, msg_type::NET_MAIL_GIFT_SEND_ACK, [](const CLPFMailGiftSendAck&) { Toast("赠送成功"); });
  ListenToSuccess(hub, msg_type::NET_MAIL_GIFT_LOG_QUERY_ACK, [this, &hub](const CLPFMailGiftLogQueryAck& ack) {
    mail_gift_log_info_list_ = ack.log_array;
    hub.Raise(msg_type::CLIENT_MAIL_GIFT_LOG_QUERY_ACK);
  });
  // This one listens for the raw message, as its content is passed on unchanged with the client
  // event. Empty or refused content raises nothing.
  hub.Listen(msg_type::NET_MAIL_GIFT_RECALL_ACK, [&hub](const Message& event) {
    if (event.content.IsNull() || ToastIfRefused(event.content.As<CLPFMailGiftRecallAck>())) return;
    hub.Raise(msg_type::CLIENT_MAIL_GIFT_RECALL_ACK, event.content);
  });
}

void MailGiftHub::MailGiftSendReq(const std::vector<CLPFMailGiftData>& gifts, int32_t user_id) {
  Net().SendCLPFMailGiftSendReq(gifts, user_id);
}

void MailGiftHub::MailGiftLogQueryReq() { Net().SendCLPFMailGiftLogQueryReq(); }

void MailGiftHub::MailGiftRecallReq(int64_t record_number) { Net().SendCLPFGiftRecallReq(record_number); }

}  // namespace coral

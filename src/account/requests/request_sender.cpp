#include "account/requests/request_sender.h"

#include "framework/core/message_center.h"
#include "net/reply_listener.h"

namespace coral {

void RequestSender::Ask(const INetProtocol& request, std::string_view event, ValueMap echoed, WaitScreen wait) {
  // The sender as it is now: the reply may come after whatever sent the request is gone.
  Send(request, wait, [&sender = Sender(), event, echoed = std::move(echoed)](const SharedMessage& reply) {
    Bus().SendMessage(event, &sender, reply.ToValue(), echoed);
  });
}

void RequestSender::AskForSuccess(const INetProtocol& request, std::string_view event, ValueMap echoed) {
  Send(request, WaitScreen::No, [&sender = Sender(), event, echoed = std::move(echoed)](const SharedMessage& reply) {
    if (reply && !ToastIfRefused(*reply)) Bus().SendMessage(event, &sender, reply.ToValue(), echoed);
  });
}

void RequestSender::Send(const INetProtocol& request, WaitScreen wait, ReplyCallback callback) {
  Connection().Request(request, *request.Type().Reply(), std::move(callback), wait);
}

}  // namespace coral

#include "account/requests/request_sender.h"

#include "framework/core/message_center.h"
#include "net/reply_listener.h"

namespace coral {

void RequestSender::Ask(const INetProtocol& request, std::string_view event, ValueMap echoed, WaitScreen wait) {
  Send(request, wait, [this, event, echoed = std::move(echoed)](const SharedMessage& reply) {
    Bus().SendMessage(event, &Sender(), reply.ToValue(), echoed);
  });
}

void RequestSender::AskForSuccess(const INetProtocol& request, std::string_view event, ValueMap echoed) {
  Send(request, WaitScreen::No, [this, event, echoed = std::move(echoed)](const SharedMessage& reply) {
    if (reply && !ToastIfRefused(*reply)) Bus().SendMessage(event, &Sender(), reply.ToValue(), echoed);
  });
}

void RequestSender::Send(const INetProtocol& request, WaitScreen wait, ReplyCallback callback) {
  Connection().Request(request, *request.Type().Reply(), std::move(callback), wait);
}

}  // namespace coral

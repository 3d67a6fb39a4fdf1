// The few ways in which a send method hands its request to the connection and passes the reply on. The groups of send
// methods share it as a virtual base, and NetController brings them together.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "account/requests/request_echoes.h"
#include "base/value.h"
#include "framework/core/event.h"
#include "net/net_interfaces.h"

namespace coral {

// What the caller of a send method wants done once the request has succeeded.
using Continuation = std::function<void()>;

// While the connection is not established a request is not sent, and nothing ever comes of it.
class RequestSender {
 public:
  virtual ~RequestSender() = default;

  virtual INetComponent& Connection() = 0;

 protected:
  // Expects no reply.
  void Tell(const INetProtocol& report) { Connection().Send(report); }

  // Raises `event` with the reply as its content, whatever its error code, and with no content if the connection ends
  // first. `echoed` are the event's parameters.
  void Ask(const INetProtocol& request, std::string_view event, ValueMap echoed = {}, WaitScreen wait = WaitScreen::No);

  // Raises `event` only for a success. A refusal is shown to the player.
  void AskForSuccess(const INetProtocol& request, std::string_view event, ValueMap echoed = {});

  // The same with the request's values as a record, whose Name is the reply's event and whose fields become its
  // parameters, as ParametersOf makes them; the listener reads them back with a `(reply, const Echo&)` handler.
  template <Event Echo>
  void Ask(const INetProtocol& request, const Echo& echo, WaitScreen wait = WaitScreen::No) {
    static_assert(RequestEchoes::kHolds<Echo>, "an echo joins RequestEchoes");
    Ask(request, Echo::kName, ParametersOf(echo), wait);
  }
  template <Event Echo>
  void AskForSuccess(const INetProtocol& request, const Echo& echo) {
    static_assert(RequestEchoes::kHolds<Echo>, "an echo joins RequestEchoes");
    AskForSuccess(request, Echo::kName, ParametersOf(echo));
  }

  // Calls `handler` with the reply, unless the connection ends first.
  template <class Request>
  void Await(const Request& request, auto handler, WaitScreen wait = WaitScreen::No) {
    Send(request, wait, [handler = std::move(handler)](const SharedMessage& reply) {
      if (reply) handler(*reply.As<typename Request::Ack>());
    });
  }

  // A caller's callback as an echo's field: null for an empty one.
  template <class Signature>
  static std::shared_ptr<const std::function<Signature>> Shared(std::function<Signature> callback) {
    return callback ? std::make_shared<const std::function<Signature>>(std::move(callback)) : nullptr;
  }

 private:
  // Of the events.
  virtual Object& Sender() = 0;

  void Send(const INetProtocol& request, WaitScreen wait, ReplyCallback callback);
};

}  // namespace coral

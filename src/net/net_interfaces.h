// The connection to the game server as the rest of the client sees it, with its observer and its dispatchers.
// Everything here happens on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "net/protocol/shared_message.h"

namespace coral {

// Is told of everything that happens on the connection.
class INetReactor {
 public:
  virtual ~INetReactor() = default;

  virtual void OnSendMessage(const INetProtocol& proto) = 0;
  virtual void OnRecvMessage(const INetProtocol& proto) = 0;
  // An attempt ends in an error, or is established and may later be lost. Dropping it on purpose reports nothing.
  virtual void OnNetConnectError() = 0;
  virtual void OnNetConnectEstablished() = 0;
  virtual void OnNetDisconnect() = 0;
};

// Decodes and handles the frames of one module.
class INetResponser {
 public:
  virtual ~INetResponser() = default;

  // `br` stands at the module id and `reactor` may be null. True when the frame is this dispatcher's: `responseProto`
  // then holds its message.
  virtual bool ProcessPackage(BinaryReader& br, INetReactor* reactor, SharedMessage& response_proto) = 0;
};

// Gets the reply, or no message when the connection ended first.
using ReplyCallback = std::function<void(const SharedMessage&)>;

// Whether a request keeps the wait screen up until its callback runs.
enum class WaitScreen { No, Yes };

class INetComponent {
 public:
  virtual ~INetComponent() = default;

  // A frame is offered to the dispatchers in the order in which they were added.
  virtual void AddResponser(std::shared_ptr<INetResponser> responser) = 0;
  // Drops the current connection first. Throws std::invalid_argument unless the address is numeric and the port in
  // range. A time-out of 0 or less is none.
  virtual void ConnectWithTimeout(std::string_view ip, int32_t port, int32_t timeout_in_milliseconds) = 0;
  virtual void Disconnect() = 0;

  // No send does anything unless the connection is established. A message that cannot be written throws ProtocolError.
  virtual void Send(const INetProtocol& proto) = 0;
  // A whole frame that was built elsewhere. The observer is not told.
  virtual void Send(std::span<const uint8_t> frame) = 0;
  // Replies of one type answer their requests in order, and no request ever times out. The callback of a request that
  // was not sent is dropped.
  virtual void Request(const INetProtocol& proto, const MessageType& reply, ReplyCallback callback,
                       WaitScreen wait) = 0;
  // Drops the callbacks that wait for this type, without calling them.
  virtual void ClearWaiting(const MessageType& reply) = 0;
  // Whether a request that was sent still waits for a reply of this type.
  virtual bool IsWaiting(const MessageType& reply) const = 0;

  // The pump, to be called once a frame. Every report, hook and reply comes from inside it, and any of them may send,
  // disconnect or connect anew.
  virtual void Run() = 0;

  // The same by class: `callback` takes a `const T*`, which is null when the connection ended first.
  template <WireMessage T>
  void AsyncRequest(const INetProtocol& proto, auto callback) {
    Request(proto, MessageType::Of<T>(), Typed<T>(std::move(callback)), WaitScreen::No);
  }
  template <WireMessage T>
  void AsyncRequestWithLock(const INetProtocol& proto, auto callback) {
    Request(proto, MessageType::Of<T>(), Typed<T>(std::move(callback)), WaitScreen::Yes);
  }
  template <WireMessage... T>
  void ClearWaitingResponse() {
    (ClearWaiting(MessageType::Of<T>()), ...);
  }

 private:
  template <class T>
  static ReplyCallback Typed(auto callback) {
    return [callback = std::move(callback)](const SharedMessage& reply) { callback(reply.As<T>()); };
  }
};

namespace net_helper {

// The observer may be null.
std::unique_ptr<INetComponent> CreateNetComponent(std::shared_ptr<INetReactor> reactor);

}  // namespace net_helper
}  // namespace coral

// A connection of its own that any thread may use: calls are queued, and carried out by the thread that pumps it.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "net/net_interfaces.h"

namespace coral {

class NetProxy {
 public:
  explicit NetProxy(std::shared_ptr<INetReactor> reactor);

  // Each returns at once. A queued call that fails is logged, and the rest still run.
  void AddResponser(std::shared_ptr<INetResponser> responser);
  void ConnectWithTimeout(std::string ip, int32_t port, int32_t timeout_in_milliseconds);
  void Disconnect();
  void Send(SharedMessage proto);
  // `callback` takes a `const T*` and runs on the pump's thread.
  template <WireMessage T>
  void AsyncRequest(SharedMessage proto, auto callback) {
    AddAction([proto = std::move(proto), callback = std::move(callback)](INetComponent& net) {
      net.AsyncRequest<T>(*proto, callback);
    });
  }

  // Blocks, so the pump's thread must not call it. `callback` runs on the caller's thread, with null when the request
  // could not be sent or the connection ended first.
  template <WireMessage T>
  // NOLINTNEXTLINE(performance-unnecessary-value-param): it moves into AwaitReply
  void SyncRequestByOtherThread(SharedMessage proto, auto callback) {
    callback(AwaitReply(std::move(proto), MessageType::Of<T>()).template As<T>());
  }

  // Carries out the queued calls, then pumps the connection.
  void Run();

 private:
  using Action = std::function<void(INetComponent&)>;

  void AddAction(Action action);
  std::vector<Action> TakeActions();
  SharedMessage AwaitReply(SharedMessage proto, const MessageType& reply);

  std::unique_ptr<INetComponent> net_component_;
  std::mutex mutex_;
  std::vector<Action> actions_;
};

}  // namespace coral

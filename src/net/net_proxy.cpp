/*
 * Turns calls from any thread into closures in actions_, which Run applies to net_component_ in
 * the order they were queued. The mutex guards the queue alone, since net_component_ is used only
 * by the pumping thread once it is built.
 */
#include "net/net_proxy.h"

#include <future>
#include <utility>

#include "base/log.h"

namespace coral {

NetProxy::NetProxy(std::shared_ptr<INetReactor> reactor)
    : net_component_(net_helper::CreateNetComponent(std::move(reactor))) {}

void NetProxy::AddResponser(std::shared_ptr<INetResponser> responser) {
  AddAction([responser = std::move(responser)](INetComponent& net) { net.AddResponser(responser); });
}

void NetProxy::ConnectWithTimeout(std::string ip, int32_t port, int32_t timeout_in_milliseconds) {
  AddAction([ip = std::move(ip), port, timeout_in_milliseconds](INetComponent& net) {
    net.ConnectWithTimeout(ip, port, timeout_in_milliseconds);
  });
}

void NetProxy::Disconnect() { AddAction(&INetComponent::Disconnect); }

void NetProxy::Send(SharedMessage proto) {
  AddAction([proto = std::move(proto)](INetComponent& net) { net.Send(*proto); });
}

void NetProxy::Run() {
  // The batch is taken out first and the mutex released, so an action may queue further calls;
  // they wait for the next Run.
  for (const Action& action : TakeActions()) log::Guard([&] { action(*net_component_); });
  net_component_->Run();
}

void NetProxy::AddAction(Action action) {
  const std::lock_guard lock(mutex_);
  actions_.push_back(std::move(action));
}

std::vector<NetProxy::Action> NetProxy::TakeActions() {
  const std::lock_guard lock(mutex_);
  return std::exchange(actions_, {});
}

SharedMessage NetProxy::AwaitReply(SharedMessage proto, const MessageType& reply) {
  auto promise = std::make_shared<std::promise<SharedMessage>>();
  auto answer = promise->get_future();
  // The promise is shared because std::function needs a copyable closure. It is moved in, since a
  // pointer left here would keep an unsent request's promise alive and block `get` for ever.
  AddAction([proto = std::move(proto), &reply, promise = std::move(promise)](INetComponent& net) {
    net.Request(
        *proto, reply, [promise](const SharedMessage& message) { promise->set_value(message); }, WaitScreen::No);
  });
  try {
    return answer.get();
  } catch (const std::future_error&) {
    // The request was never sent: dropping its callback broke the promise.
    return {};
  }
}

}  // namespace coral

#include "net/net_component_impl.h"

#include <utility>

#include "base/log.h"

namespace coral {
namespace {

// A failed send changes nothing: the loss is noticed on the receiving side.
void GuardSend(auto&& send) {
  try {
    send();
  } catch (const std::exception& error) {
    Log::Error("一般情况下这个报错可以忽略。网络可能已断开，套接字无效了。\n{0}", error.what());
  }
}

}  // namespace

std::unique_ptr<INetComponent> NetHelper::createNetComponent(std::shared_ptr<INetReactor> reactor) {
  return std::make_unique<NetComponentImpl>(std::move(reactor));
}

void NetComponentImpl::addResponser(std::shared_ptr<INetResponser> responser) {
  responsers_.push_back(std::move(responser));
}

void NetComponentImpl::connectWithTimeout(std::string_view ip, int32_t port, int32_t timeoutInMillionSeconds) {
  disconnect();
  netData_ = std::make_shared<NetData>(ip, port, timeoutInMillionSeconds);
}

void NetComponentImpl::disconnect() {
  const auto data = std::exchange(netData_, nullptr);
  if (!data) return;
  // No event tells of it, so the log does: reading and sending end here.
  if (data->State() != NetConnectState::None && !data->isDisconnected())
    Log::Info("net: the connection is closed here");
  data->Close();
}

void NetComponentImpl::send(const INetProtocol& proto) {
  if (!IsEstablished()) return;
  proto.toBinary(sendMemoryStream_);
  GuardSend([&] {
    netData_->Send(sendMemoryStream_.EndFrame());
    if (reactor_) reactor_->onSendMessage(proto);
  });
}

void NetComponentImpl::send(std::span<const uint8_t> frame) {
  if (IsEstablished()) GuardSend([&] { netData_->Send(frame); });
}

void NetComponentImpl::Request(const INetProtocol& proto, const MessageType& reply, ReplyCallback callback,
                               WaitScreen wait) {
  if (!IsEstablished()) return;
  const auto data = netData_;
  send(proto);
  data->Waiting().Add(reply, std::move(callback), wait);
}

void NetComponentImpl::ClearWaiting(const MessageType& reply) {
  if (const auto data = netData_) data->Waiting().Clear(reply);
}

bool NetComponentImpl::IsWaiting(const MessageType& reply) const {
  const auto data = netData_;
  return data && data->Waiting().Has(reply);
}

void NetComponentImpl::run() {
  const auto data = netData_;
  if (!data) return;
  if (data->State() == NetConnectState::Connecting) {
    PumpConnecting(*data);
  } else {
    PumpEstablished(*data);
  }
}

bool NetComponentImpl::IsEstablished() const { return netData_ && netData_->State() == NetConnectState::Established; }

void NetComponentImpl::PumpConnecting(NetData& data) {
  data.PollConnect();
  if (data.State() == NetConnectState::None) {
    disconnect();
    if (!reactor_) return;
    if (data.LostBeforeEstablished()) {
      reactor_->onNetDisconnect();
    } else {
      reactor_->onNetConnectError();
    }
  } else if (data.State() == NetConnectState::Established && reactor_) {
    reactor_->onNetConnectEstablished();
  }
}

void NetComponentImpl::PumpEstablished(NetData& data) {
  data.Receive();
  // What the server said just before it hung up is heard first. A hook that dropped the connection has dealt with it.
  if (!data.dispatchProtocols(reactor_.get(), responsers_)) return;
  if (netData_.get() != &data || !data.isDisconnected()) return;
  disconnect();
  if (reactor_) reactor_->onNetDisconnect();
}

}  // namespace coral

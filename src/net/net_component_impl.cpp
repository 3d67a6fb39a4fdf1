/*
 * Keeps at most one attempt, in net_data_, and drives it from Run, which polls a pending connect
 * or reads and dispatches on an established one. Nothing is sent unless that attempt is
 * established. Hooks, responsers and reply callbacks may replace net_data_ while they run, so Run
 * and Request hold their own pointer to the attempt that they began with.
 */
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
    log::Error("一般情况下这个报错可以忽略。网络可能已断开，套接字无效了。\n{0}", error.what());
  }
}

}  // namespace

std::unique_ptr<INetComponent> net_helper::CreateNetComponent(std::shared_ptr<INetReactor> reactor) {
  return std::make_unique<NetComponentImpl>(std::move(reactor));
}

void NetComponentImpl::AddResponser(std::shared_ptr<INetResponser> responser) {
  responsers_.push_back(std::move(responser));
}

void NetComponentImpl::ConnectWithTimeout(std::string_view ip, int32_t port, int32_t timeout_in_milliseconds) {
  Disconnect();
  net_data_ = std::make_shared<NetData>(ip, port, timeout_in_milliseconds);
}

void NetComponentImpl::Disconnect() {
  // Emptied before Close, whose null replies may run callbacks that connect anew; a nested
  // Disconnect finds nothing to close.
  const auto data = std::exchange(net_data_, nullptr);
  if (!data) return;
  // No event tells of it, so the log does: reading and sending end here.
  if (data->State() != NetConnectState::None && !data->IsDisconnected())
    log::Info("net: the connection is closed here");
  data->Close();
}

void NetComponentImpl::Send(const INetProtocol& proto) {
  if (!IsEstablished()) return;
  // Outside the guard, so a message that cannot be written throws to the caller, and Request then
  // registers no callback.
  proto.ToBinary(send_memory_stream_);
  GuardSend([&] {
    net_data_->Send(send_memory_stream_.EndFrame());
    if (reactor_) reactor_->OnSendMessage(proto);
  });
}

void NetComponentImpl::Send(std::span<const uint8_t> frame) {
  if (IsEstablished()) GuardSend([&] { net_data_->Send(frame); });
}

void NetComponentImpl::Request(const INetProtocol& proto, const MessageType& reply, ReplyCallback callback,
                               WaitScreen wait) {
  if (!IsEstablished()) return;
  const auto data = net_data_;
  Send(proto);
  // Goes to the attempt that carried the request, even if OnSendMessage has replaced net_data_. A
  // send that failed is registered too.
  data->Waiting().Add(reply, std::move(callback), wait);
}

void NetComponentImpl::ClearWaiting(const MessageType& reply) {
  if (const auto data = net_data_) data->Waiting().Clear(reply);
}

bool NetComponentImpl::IsWaiting(const MessageType& reply) const {
  const auto data = net_data_;
  return data && data->Waiting().Has(reply);
}

void NetComponentImpl::Run() {
  const auto data = net_data_;
  if (!data) return;
  if (data->State() == NetConnectState::Connecting) {
    PumpConnecting(*data);
  } else {
    PumpEstablished(*data);
  }
}

bool NetComponentImpl::IsEstablished() const { return net_data_ && net_data_->State() == NetConnectState::Established; }

void NetComponentImpl::PumpConnecting(NetData& data) {
  data.PollConnect();
  if (data.State() == NetConnectState::None) {
    // Comes before the hooks, so that a connection which they open is not closed here. Run's
    // pointer keeps `data` alive.
    Disconnect();
    if (!reactor_) return;
    if (data.LostBeforeEstablished()) {
      reactor_->OnNetDisconnect();
    } else {
      reactor_->OnNetConnectError();
    }
  } else if (data.State() == NetConnectState::Established && reactor_) {
    // Frames that came with the connect wait for the next Run, so this report precedes them.
    reactor_->OnNetConnectEstablished();
  }
}

void NetComponentImpl::PumpEstablished(NetData& data) {
  data.Receive();
  // What the server said just before it hung up is heard first. A hook that dropped the connection has dealt with it.
  if (!data.DispatchProtocols(reactor_.get(), responsers_)) return;
  // If a callee has replaced the attempt, its loss must not be reported against the new one.
  if (net_data_.get() != &data || !data.IsDisconnected()) return;
  Disconnect();
  if (reactor_) reactor_->OnNetDisconnect();
}

}  // namespace coral

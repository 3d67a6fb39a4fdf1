#include "net/net_data.h"

#include "base/clock.h"
#include "base/log.h"
#include "framework/core/message_center.h"
#include "net/net_events.h"
#include "net/protocol/frame.h"

namespace coral {
namespace {

// A peer that never stops talking must not keep the frame from ending.
constexpr size_t kMaxBytesPerPump = 2 * kMaxFrameBytes;

// Bytes sent that nobody acknowledges for this long mean a path that has died without a word. The keep-alive message
// goes every 10 s, so a dead path is told within half a minute even when the player does nothing. The system holds
// the socket to the same limit in its own time (see TcpSocket); this watch keeps the game's clock.
constexpr int64_t kUnacknowledgedMs = 20'000;

}  // namespace

NetData::NetData(std::string_view ip, int32_t port, int32_t timeout_ms) : socket_(ip, port) {
  if (timeout_ms > 0) deadline_ms_ = Clock::Get().MonotonicMs() + timeout_ms;
}

void NetData::PollConnect() {
  if (deadline_ms_ && Clock::Get().MonotonicMs() >= *deadline_ms_) return Close();
  socket_.Poll();
  if (socket_.GetState() == TcpSocket::State::Open) {
    // A peer may accept and hang up before the connection was ever seen established: that is a loss alone, and what
    // it said on the way is not heard.
    Receive();
    if (IsDisconnected()) {
      lost_before_established_ = true;
      return Close();
    }
    state_ = NetConnectState::Established;
  } else if (socket_.GetState() == TcpSocket::State::Closed) {
    log::Info("net connect error: {0}", socket_.Error());
    Close();
  }
}

void NetData::Receive() {
  if (IsDisconnected()) return;
  socket_.Poll();
  WatchSending();
  WatchDelivery();
  size_t total = 0;
  while (total < kMaxBytesPerPump) {
    const auto bytes = socket_.Receive();
    if (bytes.empty()) break;
    splitter_.Append(bytes);
    total += bytes.size();
  }
  // The loop's stops are logged, so that a connection that falls silent says where it stopped.
  if (const bool behind = total >= kMaxBytesPerPump; behind != reading_behind_) {
    reading_behind_ = behind;
    if (behind) log::Info("net: reading is behind: {0} bytes this frame, and the rest waits for the next", total);
    if (!behind) log::Info("net: reading has caught up");
  }
  if (!socket_.Error().empty()) log::Info("net receive error: {0}", socket_.Error());
  if (IsDisconnected()) {
    log::Info("net: reading stops: {0}", splitter_.IsBroken()      ? "a frame's length is out of range"
                                         : stalled_                ? "nothing sent is acknowledged"
                                         : socket_.Error().empty() ? "the server closed the connection"
                                                                   : socket_.Error());
  }
}

void NetData::Send(std::span<const uint8_t> frame) {
  socket_.Send(frame);
  WatchSending();
}

void NetData::WatchSending() {
  const bool held = socket_.HasUnsentBytes();
  if (held == sending_held_) return;
  sending_held_ = held;
  if (held) log::Info("net: sending waits: the system takes no more for now, and what it would not take is kept");
  if (!held) log::Info("net: sending goes on");
}

bool NetData::DispatchProtocols(INetReactor* reactor, const Responsers& responsers) {
  try {
    while (const auto frame = NextFrame()) Dispatch(frame, reactor, responsers);
    return true;
  } catch (const std::exception& error) {
    log::Error("a received frame was dropped: {0}", error.what());
    return false;
  }
}

bool NetData::IsDisconnected() const {
  return stalled_ || socket_.GetState() == TcpSocket::State::Closed || splitter_.IsBroken();
}

void NetData::WatchDelivery() {
  const TcpSocket::Delivery delivery = socket_.GetDelivery();
  if (delivery.outstanding == 0 || delivery.acknowledged != acknowledged_) {
    acknowledged_ = delivery.acknowledged;
    stalled_since_ms_.reset();
    return;
  }
  // From the first look that finds the sending stuck, so that a step of the clock alone never counts as waiting.
  const int64_t now = Clock::Get().MonotonicMs();
  if (!stalled_since_ms_) stalled_since_ms_ = now;
  if (now - *stalled_since_ms_ < kUnacknowledgedMs) return;
  stalled_ = true;
  log::Info("net receive error: {0} bytes sent have had no acknowledgement for {1} s", delivery.outstanding,
            kUnacknowledgedMs / 1000);
}

void NetData::Close() {
  state_ = NetConnectState::None;
  socket_.Close();
  response_queue_.DispatchResponseQueueWithNull();
}

std::shared_ptr<const NetByteArray> NetData::NextFrame() {
  const auto bytes = splitter_.Next();
  if (!bytes) return nullptr;
  // A script may still be reading the previous frame.
  if (frame_buffer_.use_count() != 1) frame_buffer_ = std::make_shared<NetByteArray>();
  frame_buffer_->data.assign(bytes->begin(), bytes->end());
  return frame_buffer_;
}

void NetData::Dispatch(const std::shared_ptr<const NetByteArray>& frame, INetReactor* reactor,
                       const Responsers& responsers) {
  for (const auto& responser : responsers) {
    BinaryReader reader = FrameReader(frame->data);
    SharedMessage message;
    if (responser->ProcessPackage(reader, reactor, message)) {
      response_queue_.DispatchResponse(message);
      break;
    }
  }
  Bus().SendMessage(msg_type::NET_RECEIVE_DATA, this, frame);
}

}  // namespace coral

// One attempt to connect and, if it succeeds, the connection. It is never used for a second.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "base/object.h"
#include "net/net_byte_array.h"
#include "net/protocol/frame_splitter.h"
#include "net/waiting_replies.h"
#include "platform/tcp_socket.h"

namespace coral {

enum class NetConnectState { None, Connecting, Established };

class NetData final : public Object {
 public:
  using Responsers = std::vector<std::shared_ptr<INetResponser>>;

  NetData(std::string_view ip, int32_t port, int32_t timeout_ms);

  // None once the attempt has failed or the connection has been closed here.
  NetConnectState State() const { return state_; }
  WaitingReplies& Waiting() { return response_queue_; }

  // Moves a pending connect on: to Established, or to None when it failed or was lost before it was established.
  void PollConnect();
  bool LostBeforeEstablished() const { return lost_before_established_; }
  void Receive();
  // Hands out every complete frame. False when one of them failed, which leaves those behind it for the next call.
  bool DispatchProtocols(INetReactor* reactor, const Responsers& responsers);
  // The peer has gone, or its bytes have stopped making sense.
  bool IsDisconnected() const;

  void Send(std::span<const uint8_t> frame);
  // Tells the waiting requests that no reply will come.
  void Close();

 private:
  // Notices bytes sent that stay unacknowledged for too long, on the game's clock.
  void WatchDelivery();
  // Logs when the system stops taking what is sent, and when it takes it again.
  void WatchSending();
  std::shared_ptr<const NetByteArray> NextFrame();
  void Dispatch(const std::shared_ptr<const NetByteArray>& frame, INetReactor* reactor, const Responsers& responsers);

  NetConnectState state_ = NetConnectState::Connecting;
  TcpSocket socket_;
  std::optional<int64_t> deadline_ms_;
  FrameSplitter splitter_;
  std::shared_ptr<NetByteArray> frame_buffer_;
  WaitingReplies response_queue_;
  bool lost_before_established_ = false;
  uint64_t acknowledged_ = 0;
  std::optional<int64_t> stalled_since_ms_;
  bool stalled_ = false;
  bool reading_behind_ = false;
  bool sending_held_ = false;
};

}  // namespace coral

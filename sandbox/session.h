// One client's connection to the gate.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "net/protocol/frame_splitter.h"
#include "net/protocol/shared_message.h"
#include "platform/tcp_socket.h"
#include "sandbox/account.h"
#include "sandbox/counts.h"

namespace coral::sandbox {

// Messages are most of what the sandbox talks about.
using namespace kxproto;

// It lasts until the features' OnLogout has run. To reach a player later, keep the account and push to that.
class Session {
 public:
  // For tests: hears each piece of bytes as it goes out, so that what the client applies can be held against what
  // the server held when it spoke.
  using SendWatcher = std::function<void(const Session&, std::span<const uint8_t> bytes)>;

  explicit Session(std::unique_ptr<TcpSocket> socket) : socket_(std::move(socket)) {}

  bool IsSignedIn() const { return account_ != nullptr; }
  // Throws before the login; only the gate's own messages reach a handler then.
  Account& Player() const;

  // Count fields are filled in. What a handler sends arrives ahead of its reply.
  void Send(const WireMessage auto& message) { SendAsItIs(WithCounts(message)); }
  void SendAfterReply(const WireMessage auto& message) { after_reply_.emplace_back(WithCounts(message)); }
  void SendAsItIs(const INetProtocol& message);
  void SendBytes(std::span<const uint8_t> bytes);

  // Sends the disconnect notice and closes. The code 0 is a plain logout.
  void Kick(uint8_t code);
  // Closes without a word, once what has been sent is out.
  void Close() { closing_ = true; }

  // The handshake's key, which scrambles the login's token.
  int32_t random_key = 0;
  // The server group that has been joined, or 0.
  int32_t group = 0;
  // Counts the connections from 1 in the order they were accepted, so that a later one has a larger number.
  uint64_t Serial() const { return serial_; }

 private:
  friend class Gate;

  bool IsOver() const;

  std::unique_ptr<TcpSocket> socket_;
  Account* account_ = nullptr;
  FrameSplitter incoming_;
  std::vector<SharedMessage> after_reply_;
  // Requests that a test is holding back, oldest first.
  std::vector<SharedMessage> held_;
  bool closing_ = false;
  uint64_t serial_ = 0;
  const SendWatcher* watcher_ = nullptr;
};

}  // namespace coral::sandbox

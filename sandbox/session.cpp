#include "sandbox/session.h"

#include <stdexcept>

#include "net/protocol/frame.h"
#include "net/protocol/room/gate.h"

namespace coral::sandbox {

Account& Session::Player() const {
  if (!account_) throw std::logic_error("sandbox: nobody has signed in on this connection");
  return *account_;
}

void Session::SendAsItIs(const INetProtocol& message) { SendBytes(EncodeFrame(message)); }

void Session::SendBytes(std::span<const uint8_t> bytes) {
  if (closing_) return;
  outgoing_.insert(outgoing_.end(), bytes.begin(), bytes.end());
  Flush();
}

void Session::Flush() {
  if (!outgoing_.empty()) outgoing_.erase(outgoing_.begin(), outgoing_.begin() + std::ptrdiff_t(Write(outgoing_)));
}

void Session::Kick(uint8_t code) {
  Send(CLGTDisconnectNtf{code});
  Close();
}

}  // namespace coral::sandbox

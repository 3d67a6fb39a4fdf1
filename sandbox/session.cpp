/*
 * Sends bytes to one client and tells when its connection is finished. Sends end in SendBytes,
 * which drops everything once closing_ is set, so Kick must send its notice before it closes.
 */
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
  try {
    socket_->Send(bytes);
    if (watcher_ && *watcher_) (*watcher_)(*this, bytes);
  } catch (const std::runtime_error&) {
    // The client has gone, which the next read reports.
  }
}

// Holds out for the sign-out and for unsent bytes, unless the socket has closed already.
bool Session::IsOver() const {
  return closing_ && !IsSignedIn() && (socket_->GetState() == TcpSocket::State::Closed || !socket_->HasUnsentBytes());
}

void Session::Kick(uint8_t code) {
  Send(CLGTDisconnectNtf{code});
  Close();
}

}  // namespace coral::sandbox

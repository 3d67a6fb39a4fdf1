// TCP over IPv4 that never blocks and starts no thread: whoever owns a socket polls it.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace coral {

class TcpSocket {
 public:
  enum class State { Connecting, Open, Closed };

  // Whether the constructor would take them: a numeric address, since no name is looked up, and a port from 1 to 65535.
  static bool IsEndpoint(std::string_view ip, int32_t port);

  // Starts to connect. Throws std::invalid_argument for what is no endpoint.
  TcpSocket(std::string_view ip, int32_t port);
  ~TcpSocket();

  State GetState() const;
  // Why the socket is closed; empty when either side closed it in good order. A failed send that the close follows
  // is the reason too, though the read after it finds only the end.
  const std::string& Error() const;

  // Moves a pending connect on, and hands the system what it would not take earlier.
  void Poll();
  // The next bytes that have arrived, valid until the next call. None when there are none for now, or none for good:
  // the state says which.
  std::span<const uint8_t> Receive();
  // What the system does not take at once is kept for Poll. Does nothing unless the socket is open. A failure throws
  // std::runtime_error and leaves the state to Receive, so that what the peer said before it left is still read.
  void Send(std::span<const uint8_t> bytes);
  bool HasUnsentBytes() const;

  // How far what was sent has come: the bytes that the peer has acknowledged so far, and those still on their way,
  // kept here or in the system's queue. A path that has died shows bytes outstanding and an acknowledged count that
  // stands still. All 0 unless the socket is open.
  struct Delivery {
    uint64_t acknowledged = 0;
    uint64_t outstanding = 0;
  };
  Delivery GetDelivery() const;
  void Close();

 private:
  friend class TcpListener;
  struct Impl;

  explicit TcpSocket(std::unique_ptr<Impl> impl);

  std::unique_ptr<Impl> impl_;
};

// The other end, for the sandbox and the tests. It listens on loopback only.
class TcpListener {
 public:
  // Port 0 takes any free one. Throws std::runtime_error when the port is taken.
  explicit TcpListener(uint16_t port = 0);
  ~TcpListener();

  uint16_t Port() const;
  // Null while nobody is waiting.
  std::unique_ptr<TcpSocket> Accept();

 private:
  struct Impl;

  std::unique_ptr<Impl> impl_;
};

}  // namespace coral

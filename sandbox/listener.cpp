/*
 * Implements the listener and its sessions over asio sockets, calling them directly in
 * non-blocking mode, so the io_context is never run. Accept wraps each new socket in a
 * SocketSession, whose Write and Read turn "would block" into "try again later".
 */
#include "sandbox/listener.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include <array>

namespace coral::sandbox {
namespace {

using asio::ip::tcp;

class SocketSession final : public Session {
 public:
  explicit SocketSession(tcp::socket socket) : socket_(std::move(socket)) {
    socket_.non_blocking(true);
    socket_.set_option(tcp::no_delay(true));
  }

 private:
  size_t Write(std::span<const uint8_t> bytes) override {
    asio::error_code error;
    const size_t written = socket_.write_some(asio::buffer(bytes.data(), bytes.size()), error);
    // A client that has gone takes everything; the next Read reports it.
    return error && error != asio::error::would_block ? bytes.size() : written;
  }

  bool Read(FrameSplitter& incoming) override {
    std::array<uint8_t, 4096> chunk;
    asio::error_code error;
    while (!error) incoming.Append({chunk.data(), socket_.read_some(asio::buffer(chunk), error)});
    // The loop reads until an error. Running out of bytes means the client is still there, and any
    // other error, end of stream included, means it has gone.
    return error == asio::error::would_block;
  }

  tcp::socket socket_;
};

}  // namespace

// The context comes first because the acceptor is built on it and must be destroyed before it.
struct Listener::Sockets {
  asio::io_context context;
  tcp::acceptor acceptor{context};
};

Listener::Listener() : sockets_(std::make_unique<Sockets>()) {}

// Defined here, where Sockets is a complete type, as unique_ptr needs that to delete it.
Listener::~Listener() = default;

int Listener::Open() {
  auto& acceptor = sockets_->acceptor;
  acceptor = tcp::acceptor(sockets_->context, {asio::ip::address_v4::loopback(), 0}, /*reuse_addr=*/false);
  acceptor.non_blocking(true);
  // Port 0 lets the system choose, so the real number has to be read back.
  return acceptor.local_endpoint().port();
}

void Listener::Close() { sockets_->acceptor.close(); }

std::unique_ptr<Session> Listener::Accept() {
  asio::error_code error;
  tcp::socket socket = sockets_->acceptor.accept(error);
  return error ? nullptr : std::make_unique<SocketSession>(std::move(socket));
}

}  // namespace coral::sandbox

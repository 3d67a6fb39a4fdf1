#include "platform/tcp_socket.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "base/format.h"

namespace coral {
namespace {

using asio::ip::tcp;

constexpr size_t kReceiveBytes = 64 * 1024;

// A path that drops everything without a reset (a phone network that changed, a NAT that forgot the connection) leaves
// the socket open. The system's own watch over it: probes after 10 s of silence, one every 5 s, four unanswered ending
// the connection, and bytes sent that nobody acknowledges for 20 s ending it too. Either way the read fails.
constexpr int kProbeAfterSeconds = 10;
constexpr int kProbeEverySeconds = 5;
constexpr int kUnansweredProbes = 4;
constexpr unsigned kUnacknowledgedMs = 20'000;

asio::error_code WatchThePath(tcp::socket& socket) {
  const int fd = socket.native_handle();
  const int on = 1;
  for (const auto& [level, option, value] : {std::tuple{SOL_SOCKET, SO_KEEPALIVE, on},
                                             {IPPROTO_TCP, TCP_KEEPIDLE, kProbeAfterSeconds},
                                             {IPPROTO_TCP, TCP_KEEPINTVL, kProbeEverySeconds},
                                             {IPPROTO_TCP, TCP_KEEPCNT, kUnansweredProbes}}) {
    if (setsockopt(fd, level, option, &value, sizeof value) != 0) return {errno, asio::system_category()};
  }
  if (setsockopt(fd, IPPROTO_TCP, TCP_USER_TIMEOUT, &kUnacknowledgedMs, sizeof kUnacknowledgedMs) != 0)
    return {errno, asio::system_category()};
  return {};
}

std::optional<tcp::endpoint> ParseEndpoint(std::string_view ip, int32_t port) {
  asio::error_code error;
  const auto address = asio::ip::make_address_v4(ip, error);
  if (error || port < 1 || port > std::numeric_limits<uint16_t>::max()) return std::nullopt;
  return tcp::endpoint(address, static_cast<uint16_t>(port));
}

}  // namespace

struct TcpSocket::Impl {
  void Opened(asio::error_code failure) {
    if (!failure) socket.non_blocking(true, failure);
    // A shot is a few bytes that must not wait for the previous one to be acknowledged.
    if (!failure) socket.set_option(tcp::no_delay(true), failure);
    if (!failure) failure = WatchThePath(socket);
    if (failure) return Close(failure.message());
    state = State::Open;
  }

  // Asio sends with MSG_NOSIGNAL, so a peer that has gone is an error here and not a SIGPIPE.
  asio::error_code Flush() {
    asio::error_code failure;
    while (!unsent.empty() && !failure) {
      const size_t written = socket.write_some(asio::buffer(unsent), failure);
      handed_over += written;
      unsent.erase(unsent.begin(), unsent.begin() + static_cast<std::ptrdiff_t>(written));
    }
    if (failure == asio::error::would_block) return {};
    unsent.clear();
    // The read that finds the end afterwards says why: a reset is no close in good order.
    if (failure) send_failure = failure.message();
    return failure;
  }

  void Close(std::string reason) {
    asio::error_code ignored;
    socket.close(ignored);
    unsent.clear();
    state = State::Closed;
    error = std::move(reason);
  }

  asio::io_context io;
  tcp::socket socket{io};
  State state = State::Connecting;
  std::string error;
  // Why handing bytes over failed, once it has.
  std::string send_failure;
  std::vector<uint8_t> received = std::vector<uint8_t>(kReceiveBytes);
  std::vector<uint8_t> unsent;
  // Bytes that the system has taken from us, whether the peer has acknowledged them or not.
  uint64_t handed_over = 0;
};

bool TcpSocket::IsEndpoint(std::string_view ip, int32_t port) { return ParseEndpoint(ip, port).has_value(); }

TcpSocket::TcpSocket(std::string_view ip, int32_t port) : impl_(std::make_unique<Impl>()) {
  const auto endpoint = ParseEndpoint(ip, port);
  if (!endpoint) throw std::invalid_argument(Format("{0}:{1} is not a numeric address with a port", ip, port));
  impl_->socket.async_connect(*endpoint, [impl = impl_.get()](asio::error_code failure) { impl->Opened(failure); });
}

TcpSocket::TcpSocket(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

TcpSocket::~TcpSocket() = default;

TcpSocket::State TcpSocket::GetState() const { return impl_->state; }

const std::string& TcpSocket::Error() const { return impl_->error; }

void TcpSocket::Poll() {
  if (impl_->state == State::Connecting) impl_->io.poll();
  if (impl_->state == State::Open) impl_->Flush();
}

std::span<const uint8_t> TcpSocket::Receive() {
  if (impl_->state != State::Open) return {};
  asio::error_code failure;
  const size_t size = impl_->socket.read_some(asio::buffer(impl_->received), failure);
  if (failure && failure != asio::error::would_block)
    impl_->Close(failure == asio::error::eof ? impl_->send_failure : failure.message());
  return {impl_->received.data(), size};
}

void TcpSocket::Send(std::span<const uint8_t> bytes) {
  if (impl_->state != State::Open) return;
  impl_->unsent.insert(impl_->unsent.end(), bytes.begin(), bytes.end());
  if (const auto failure = impl_->Flush()) throw std::runtime_error(failure.message());
}

bool TcpSocket::HasUnsentBytes() const { return !impl_->unsent.empty(); }

TcpSocket::Delivery TcpSocket::GetDelivery() const {
  if (impl_->state != State::Open) return {};
  int queued = 0;
  // The bytes in the system's queue: those not sent yet and those that the peer has not acknowledged.
  if (ioctl(impl_->socket.native_handle(), TIOCOUTQ, &queued) != 0 || queued < 0) queued = 0;
  const auto unacknowledged = static_cast<uint64_t>(queued);
  return {.acknowledged = impl_->handed_over - std::min(unacknowledged, impl_->handed_over),
          .outstanding = unacknowledged + impl_->unsent.size()};
}

void TcpSocket::Close() {
  if (impl_->state == State::Open) impl_->Flush();
  if (impl_->state != State::Closed) impl_->Close("");
}

struct TcpListener::Impl {
  explicit Impl(uint16_t port) : acceptor(io, {asio::ip::address_v4::loopback(), port}) { acceptor.non_blocking(true); }

  asio::io_context io;
  tcp::acceptor acceptor;
  // Kept between polls, as nearly all of them find nobody waiting.
  std::unique_ptr<TcpSocket::Impl> next;
};

TcpListener::TcpListener(uint16_t port) : impl_(std::make_unique<Impl>(port)) {}

TcpListener::~TcpListener() = default;

uint16_t TcpListener::Port() const { return impl_->acceptor.local_endpoint().port(); }

std::unique_ptr<TcpSocket> TcpListener::Accept() {
  if (!impl_->next) impl_->next = std::make_unique<TcpSocket::Impl>();
  asio::error_code failure;
  impl_->acceptor.accept(impl_->next->socket, failure);
  if (failure) return nullptr;
  impl_->next->Opened({});
  return std::unique_ptr<TcpSocket>(new TcpSocket(std::move(impl_->next)));
}

}  // namespace coral

#include "platform/tcp_socket.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace coral {
namespace {

// Only the kernel is waited for; the limit is there so that a fault fails the test and does not hang it.
void Await(const std::function<bool()>& done) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!done()) {
    if (std::chrono::steady_clock::now() > limit) throw std::runtime_error("what the test waits for never happened");
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

uint16_t PortOf(int fd, bool peer) {
  sockaddr_in address{};
  socklen_t size = sizeof address;
  auto* raw = reinterpret_cast<sockaddr*>(&address);
  const int failed = peer ? getpeername(fd, raw, &size) : getsockname(fd, raw, &size);
  return failed != 0 || address.sin_family != AF_INET ? 0 : ntohs(address.sin_port);
}

// The descriptor of this process's connected socket whose own port, or its peer's, is `port`.
int DescriptorOf(uint16_t port, bool port_is_the_peers) {
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    const int fd = std::stoi(entry.path().filename().string());
    if (PortOf(fd, true) == 0) continue;
    if (PortOf(fd, port_is_the_peers) == port) return fd;
  }
  throw std::runtime_error("no such socket");
}

int Option(int fd, int level, int name) {
  int value = -1;
  socklen_t size = sizeof value;
  if (getsockopt(fd, level, name, &value, &size) != 0) return -1;
  return value;
}

int Queued(int fd, unsigned long request) {
  int bytes = -1;
  return ioctl(fd, request, &bytes) == 0 ? bytes : -1;
}

// A client connected to a listener on loopback, each side a socket of ours, and the system's descriptors of both.
struct Pair {
  Pair() {
    Await([&] {
      client->Poll();
      return client->GetState() == TcpSocket::State::Open;
    });
    Await([&] { return (server = listener.Accept()) != nullptr; });
    client_fd = DescriptorOf(listener.Port(), true);
    server_fd = DescriptorOf(listener.Port(), false);
  }

  // What the server reads until nothing more comes for a while, or until the client has gone.
  size_t Drain() {
    size_t read = 0;
    auto quiet_since = std::chrono::steady_clock::now();
    while (server->GetState() == TcpSocket::State::Open &&
           std::chrono::steady_clock::now() - quiet_since < std::chrono::milliseconds(200)) {
      const size_t got = server->Receive().size();
      if (got > 0) quiet_since = std::chrono::steady_clock::now();
      read += got;
    }
    return read;
  }

  TcpListener listener;
  std::unique_ptr<TcpSocket> client = std::make_unique<TcpSocket>("127.0.0.1", listener.Port());
  std::unique_ptr<TcpSocket> server;
  int client_fd = -1;
  int server_fd = -1;
};

TEST(TcpSocket, TakesANumericAddressAndAPortFromOneTo65535) {
  const struct {
    const char* ip;
    int32_t port;
    bool taken;
  } cases[] = {
      {"127.0.0.1", 1, true},  {"127.0.0.1", 2, true},   {"127.0.0.1", 65535, true},  {"10.1.2.3", 8080, true},
      {"127.0.0.1", 0, false}, {"127.0.0.1", -1, false}, {"127.0.0.1", 65536, false}, {"localhost", 80, false},
      {"::1", 80, false},      {"", 80, false},
  };
  for (const auto& [ip, port, taken] : cases) {
    SCOPED_TRACE(std::string(ip) + ":" + std::to_string(port));
    EXPECT_EQ(TcpSocket::IsEndpoint(ip, port), taken);
    if (!taken) {
      EXPECT_THROW(TcpSocket(ip, port), std::invalid_argument);
    }
  }
}

// A shot goes out at once, and a path that drops everything is found by the system: probes after 10 s of silence,
// one every 5 s, four unanswered, and 20 s for bytes that nobody acknowledges. Both ends are watched alike.
TEST(TcpSocket, BothEndsSendAtOnceAndHaveTheSystemWatchThePath) {
  const Pair pair;
  for (const int fd : {pair.client_fd, pair.server_fd}) {
    EXPECT_EQ(Option(fd, IPPROTO_TCP, TCP_NODELAY), 1);
    EXPECT_EQ(Option(fd, SOL_SOCKET, SO_KEEPALIVE), 1);
    EXPECT_EQ(Option(fd, IPPROTO_TCP, TCP_KEEPIDLE), 10);
    EXPECT_EQ(Option(fd, IPPROTO_TCP, TCP_KEEPINTVL), 5);
    EXPECT_EQ(Option(fd, IPPROTO_TCP, TCP_KEEPCNT), 4);
    EXPECT_EQ(Option(fd, IPPROTO_TCP, TCP_USER_TIMEOUT), 20'000);
  }
}

TEST(TcpSocket, AListenerWithNobodyWaitingAnswersAtOnce) {
  TcpListener listener;
  EXPECT_EQ(listener.Accept(), nullptr);
}

// What the peer has taken counts as acknowledged, and the rest, in the system's queue or kept here, as outstanding.
TEST(TcpSocket, TheDeliveryCountsWhatThePeerHasTakenAndWhatIsStillOnItsWay) {
  Pair pair;
  constexpr int kSmallWindow = 16 * 1024;
  ASSERT_EQ(setsockopt(pair.server_fd, SOL_SOCKET, SO_RCVBUF, &kSmallWindow, sizeof kSmallWindow), 0);
  constexpr size_t kSent = 16 * 1024 * 1024;
  pair.client->Send(std::vector<uint8_t>(kSent, 7));
  ASSERT_TRUE(pair.client->HasUnsentBytes()) << "more than the system takes while the peer reads nothing";

  // Once the peer's window is full nothing moves.
  TcpSocket::Delivery delivery;
  int taken = -1;
  Await([&] {
    pair.client->Poll();
    const TcpSocket::Delivery before = pair.client->GetDelivery();
    const int taken_before = Queued(pair.server_fd, FIONREAD);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    pair.client->Poll();
    delivery = pair.client->GetDelivery();
    taken = Queued(pair.server_fd, FIONREAD);
    return taken > 0 && taken == taken_before && delivery.acknowledged == before.acknowledged &&
           delivery.outstanding == before.outstanding;
  });
  EXPECT_EQ(delivery.acknowledged, static_cast<uint64_t>(taken));
  EXPECT_EQ(delivery.acknowledged + delivery.outstanding, kSent);
  EXPECT_GT(Queued(pair.client_fd, TIOCOUTQ), 0) << "some of it in the system's queue";

  // The peer reads it all.
  size_t read = 0;
  Await([&] {
    pair.client->Poll();
    read += pair.server->Receive().size();
    return read == kSent;
  });
  Await([&] { return pair.client->GetDelivery().outstanding == 0; });
  EXPECT_EQ(pair.client->GetDelivery().acknowledged, kSent);
  EXPECT_FALSE(pair.client->HasUnsentBytes());
}

// A close hands the system what it takes by then; what it does not take, and what a peer that has gone could not
// take, is dropped and no longer counted as unsent.
TEST(TcpSocket, ACloseHandsOverWhatItCanAndLeavesNothingUnsent) {
  {
    Pair pair;
    pair.client->Send(std::vector<uint8_t>(16 * 1024 * 1024, 7));
    ASSERT_TRUE(pair.client->HasUnsentBytes());
    // The peer takes everything the system had, and the client's queue is empty again, with bytes still kept here.
    size_t read = pair.Drain();
    Await([&] { return Queued(pair.client_fd, TIOCOUTQ) == 0; });
    read += pair.Drain();
    const uint64_t handed_over = pair.client->GetDelivery().acknowledged;
    ASSERT_EQ(handed_over, read);
    ASSERT_TRUE(pair.client->HasUnsentBytes());
    pair.client->Close();
    EXPECT_FALSE(pair.client->HasUnsentBytes());
    EXPECT_EQ(pair.client->GetState(), TcpSocket::State::Closed);
    EXPECT_EQ(pair.client->Error(), "");
    read += pair.Drain();
    EXPECT_GT(read, handed_over) << "the close's own hand-over arrived";
  }
  {
    Pair pair;
    constexpr int kSmallWindow = 16 * 1024;
    ASSERT_EQ(setsockopt(pair.server_fd, SOL_SOCKET, SO_RCVBUF, &kSmallWindow, sizeof kSmallWindow), 0);
    pair.client->Send(std::vector<uint8_t>(16 * 1024 * 1024, 7));
    ASSERT_TRUE(pair.client->HasUnsentBytes());
    // The peer goes with bytes unread, which resets the connection.
    pair.server.reset();
    Await([&] {
      pair.client->Poll();
      return !pair.client->HasUnsentBytes();
    });
    Await([&] {
      (void)pair.client->Receive();
      return pair.client->GetState() == TcpSocket::State::Closed;
    });
    EXPECT_NE(pair.client->Error(), "") << "a reset is no close in good order";
  }
}

}  // namespace
}  // namespace coral

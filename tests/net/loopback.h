// A connection whose server is played by the test, byte by byte, over a real socket.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <thread>

#include "base/clock.h"
#include "framework/core/coroutine_controller.h"
#include "framework/core/message_center.h"
#include "framework/core/service.h"
#include "net/client_responsers.h"
#include "net/net_events.h"
#include "net/net_reactor.h"
#include "net/protocol/frame.h"
#include "net/protocol/frame_splitter.h"
#include "net/protocol/room/gate.h"
#include "platform/tcp_socket.h"
#include "tests/net/protocol/hex.h"

namespace coral::test {

// Lets a test set the hooks.
template <class Base>
struct OpenResponser final : Base {
  using Base::On;
};

class Loopback : public testing::Test, public Object {
 protected:
  static constexpr int32_t kTimeoutMs = 5000;

  struct Waits final : WaitCounter {
    void AddWaits(int added) override { count += added; }
    int count = 0;
  };

  Loopback() {
    Clock::Install(&clock_);
    Service<WaitCounter>::Connect(waits_);
    net_->AddResponser(std::make_shared<ClientGTResponser>());
    net_->AddResponser(std::make_shared<ClientFishingMainResponser>());
    net_->AddResponser(room_);
    net_->AddResponser(platform_);
    Bus().AddListener(msg_type::NET_CONNECT, *this, [this](const Message& event) {
      constexpr const char* kNames[] = {"none", "error", "established", "lost"};
      happened_.push_back(kNames[event.content.AsInt()]);
    });
    Bus().AddListener(msg_type::NET_RECEIVE_DATA, *this, [this](const Message&) { ++frames_handled_; });
  }

  ~Loopback() override {
    ShutDownSingletons();
    Clock::Install(nullptr);
  }

  // Only the kernel is waited for. The limit is far off, and there so that a fault fails the test and does not hang it.
  static void Await(const std::function<bool()>& done) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done()) {
      if (std::chrono::steady_clock::now() > limit) throw std::runtime_error("what the test waits for never happened");
      std::this_thread::yield();
    }
  }

  void PumpUntil(const std::function<bool()>& done) {
    Await([&] {
      if (server_) server_->Poll();
      net_->Run();
      return done();
    });
  }

  void PumpUntilLast(const std::string& what) {
    PumpUntil([&] { return !happened_.empty() && happened_.back() == what; });
  }

  void StartConnecting() { net_->ConnectWithTimeout("127.0.0.1", listener_.Port(), kTimeoutMs); }

  void Accept() {
    Await([&] { return (server_ = listener_.Accept()) != nullptr; });
    inbox_ = {};
  }

  void Connect() {
    StartConnecting();
    PumpUntilLast("established");
    Accept();
    happened_.clear();
  }

  // Returns once the client has handled the message.
  void Deliver(const INetProtocol& message) {
    server_->Send(EncodeFrame(message));
    PumpUntil([this, before = frames_handled_] { return frames_handled_ > before; });
  }

  Bytes NextFrameAtServer() {
    std::optional<std::span<const uint8_t>> frame;
    PumpUntil([&] {
      inbox_.Append(server_->Receive());
      return (frame = inbox_.Next()).has_value();
    });
    return {frame->begin(), frame->end()};
  }

  void ExpectAtServer(const INetProtocol& message) {
    EXPECT_EQ(NextFrameAtServer(), EncodeFrame(message)) << message.Type().Name();
  }

  // The stream keeps its order, so a marker that arrives first shows that nothing went before it.
  void ExpectNothingAtServer() {
    net_->Send(kxproto::CLGTKeepAlive{});
    ExpectAtServer(kxproto::CLGTKeepAlive{});
  }

  ManualClock clock_{0};
  std::shared_ptr<Waits> waits_ = std::make_shared<Waits>();
  std::shared_ptr<OpenResponser<ClientFishingRoomResponserBase>> room_ =
      std::make_shared<OpenResponser<ClientFishingRoomResponserBase>>();
  std::shared_ptr<OpenResponser<ClientPFResponserBase>> platform_ =
      std::make_shared<OpenResponser<ClientPFResponserBase>>();
  std::unique_ptr<INetComponent> net_ = net_helper::CreateNetComponent(std::make_shared<NetReactor>());
  TcpListener listener_;
  std::unique_ptr<TcpSocket> server_;
  FrameSplitter inbox_;
  // The connection's reports, and whatever a test adds, in their order.
  std::vector<std::string> happened_;
  int frames_handled_ = 0;
};

}  // namespace coral::test

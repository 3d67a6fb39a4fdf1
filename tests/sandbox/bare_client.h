// The sandbox under test, and a client of its gate that is nothing but a socket.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "sandbox/sandbox.h"
#include "tests/support/folders.h"

namespace kxproto {
struct CLGTLoginAck;
}  // namespace kxproto

namespace coral::sandbox {

class BareClient {
 public:
  explicit BareClient(Sandbox& sandbox);

  void Send(const INetProtocol& message) { SendBytes(EncodeFrame(message)); }
  void SendBytes(const std::vector<uint8_t>& bytes) { socket_->Send(bytes); }

  // Polls the sandbox until a message has come, which must be a T. Throws when it is not.
  template <WireMessage T>
  T Next() {
    const SharedMessage message = NextMessage();
    if (!message.As<T>()) throw std::runtime_error(message ? "got " + message.Type().Name() : "the gate has closed");
    return *message.As<T>();
  }
  // Sends the request and answers its reply, passing over the notices that the request sets off before it.
  template <HasReply Request>
  typename Request::Ack Ask(const Request& request) {
    Send(request);
    for (;;) {
      const SharedMessage message = NextMessage();
      if (const auto* reply = message.As<typename Request::Ack>()) return *reply;
      if (!message) throw std::runtime_error("the gate has closed");
      if (!message.Type().Name().ends_with("Ntf")) throw std::runtime_error("got " + message.Type().Name());
    }
  }
  // Whether the close, and no message, comes next.
  bool Closes() { return !NextMessage(); }
  // Polls the sandbox once, and answers what has come by then, or null.
  SharedMessage TryNext();

  CLGTLoginAck SignIn(const std::string& credential = "device", IdentityKind kind = IdentityKind::Device);

 private:
  SharedMessage NextMessage();

  Sandbox& sandbox_;
  std::unique_ptr<TcpSocket> socket_;
  FrameSplitter incoming_;
};

// Posts a call, signed unless it brings a "sign", and answers the members inside the answer's wrapper.
Value CallWebApi(Sandbox& sandbox, const std::string& method, Parameters parameters = {});

class SandboxTest : public ::testing::Test {
 protected:
  // A day of the clock, in seconds.
  static constexpr double kDay = 86'400;
  // Noon on a Saturday, UTC.
  ManualClock clock_{1'750'507'200'000};
  test::TempFolder content_;
  Sandbox sandbox_{{.content_folder = content_.Path() / "root",
                    .tables_folder = test::SourceFolder() / "assets/tables",
                    .clock = &clock_}};
};

}  // namespace coral::sandbox

/*
 * Checks the bytes of frames written and read field by field, and a proxy whose requests from
 * other threads are carried out by its pump. The proxy tests play both ends in one process: the
 * test thread pumps the proxy and also acts as the server, so waiting for a connection or a reply
 * means pumping in the loop.
 */
#include <gmock/gmock.h>

#include <future>

#include "net/net_binary_reader_proxy.h"
#include "net/net_binary_writer_proxy.h"
#include "net/net_events.h"
#include "net/net_proxy.h"
#include "net/protocol/room/fishing_hall.h"
#include "tests/net/loopback.h"

namespace coral::test {
namespace {

using namespace kxproto;

NetBinaryReaderProxy ReaderOf(const std::string& ids_and_body) {
  return NetBinaryReaderProxy(std::make_shared<NetByteArray>(NetByteArray{Framed(Hex(ids_and_body))}));
}

using ScriptFrames = Loopback;

TEST_F(ScriptFrames, AWrittenFrameIsSentAsBuilt) {
  Connect();
  NetBinaryWriterProxy writer(0x10002, 5);
  writer.WriteInt16(-2);
  writer.WriteUInt64(1);
  writer.WriteString("ok", 32);
  writer.WriteString(std::string(40, 'a'), 32);
  writer.Send(*net_);
  // The leading 0x18 is 24, the whole frame with its own four bytes: 4 + 2 + 2 + 2 + 8 + 4 + 2.
  // The module id is the low 16 bits of 0x10002, so 2, and the 40 letters exceed the limit of 32
  // and go out as an empty string, a bare zero length.
  EXPECT_EQ(NextFrameAtServer(), Hex("18000000 0200 0500 FEFF 0100000000000000 0200 6F6B 0000"));
}

TEST_F(ScriptFrames, ReadingGivesZerosAtTheEndButFailsInTheMiddleOfANumber) {
  auto reader = ReaderOf("1400 0300 FEFF 0500 6F6B");
  EXPECT_EQ(reader.ModuleId(), 20);
  EXPECT_EQ(reader.ProtocolId(), 3);
  EXPECT_EQ(reader.ReadInt16(), -2);
  // The length says 5 but two bytes are left, so the string is cut to those and the reader stands
  // at its end.
  EXPECT_EQ(reader.ReadString(), "ok");
  EXPECT_EQ(reader.ReadInt64(), 0);
  EXPECT_EQ(reader.ReadString(), "");

  // Two of an int32's four bytes are there, which throws where none at all would give 0.
  EXPECT_THROW(ReaderOf("1400 0300 0102").ReadInt32(), ProtocolError);
  EXPECT_THROW(ReaderOf("1400"), ProtocolError);
}

TEST_F(ScriptFrames, AReaderThatIsKeptStillReadsItsOwnFrame) {
  Connect();
  std::vector<NetBinaryReaderProxy> kept;
  Object script;
  Bus().AddListener(msg_type::NET_RECEIVE_DATA, script,
                    [&](const Message& event) { kept.emplace_back(event.content.AsShared<const NetByteArray>()); });
  Deliver(CLFMEnterSiteReq{11});
  Deliver(CLFMEnterSiteReq{22});
  net_->Disconnect();
  EXPECT_EQ(kept.at(0).ReadInt32(), 11);
  EXPECT_EQ(kept.at(1).ReadInt32(), 22);
}

class QueuedProxy : public Loopback {
 protected:
  // The reply's key as another thread gets it, or -1 for no reply. `serve` is called between the pumps.
  int32_t RequestFromAnotherThread(const std::function<void()>& serve) {
    auto key = std::async(std::launch::async, [this] {
      // Neither 42 nor -1, so a callback that never ran would show as 0.
      int32_t found = 0;
      proxy_.SyncRequestByOtherThread<CLGTHandAck>(
          CLGTHandReq{}, [&](const CLGTHandAck* reply) { found = reply ? reply->random_key : -1; });
      return found;
    });
    // The future is polled with a zero wait because the blocked thread depends on this one to
    // pump; get() at this point would stop the pumping.
    Await([&] {
      proxy_.Run();
      serve();
      return key.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    return key.get();
  }

  NetProxy proxy_{std::make_shared<NetReactor>()};
};

TEST_F(QueuedProxy, ABlockingRequestIsAlwaysReleased) {
  EXPECT_EQ(RequestFromAnotherThread([] {}), -1) << "never sent";

  proxy_.AddResponser(std::make_shared<ClientGTResponser>());
  proxy_.ConnectWithTimeout("127.0.0.1", listener_.Port(), kTimeoutMs);
  Await([&] {
    proxy_.Run();
    return !happened_.empty();
  });
  Accept();

  const auto answer = [&] {
    if (!server_->Receive().empty()) server_->Send(EncodeFrame(CLGTHandAck{.random_key = 42}));
  };
  EXPECT_EQ(RequestFromAnotherThread(answer), 42);

  const auto hang_up = [&] {
    if (!server_->Receive().empty()) server_->Close();
  };
  EXPECT_EQ(RequestFromAnotherThread(hang_up), -1) << "lost";
}

// What the proxy is asked from any thread is done at its next pump: a connection it closes is closed at the server.
TEST_F(QueuedProxy, ADisconnectIsDoneAtTheNextPump) {
  proxy_.ConnectWithTimeout("127.0.0.1", listener_.Port(), kTimeoutMs);
  Await([&] {
    proxy_.Run();
    return !happened_.empty();
  });
  Accept();
  proxy_.Disconnect();
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  // A TCP end learns of its peer's close by reading, so the state is asked for after a read.
  server_->Receive();
  EXPECT_EQ(server_->GetState(), TcpSocket::State::Open) << "not before the pump";
  proxy_.Run();
  Await([&] {
    server_->Receive();
    return server_->GetState() == TcpSocket::State::Closed;
  });
}

}  // namespace
}  // namespace coral::test

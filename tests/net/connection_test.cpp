/*
 * Drives a client connection against a server on the loopback and checks what the game hears of
 * it, and in which order. Hooks, replies and the fixture's signals ("established", "lost",
 * "error") append to happened_, which is compared whole, so that an extra event fails a test as a
 * missing one does. A test acts at one end and then pumps net_; Connect leaves happened_ empty.
 * Time limits follow clock_, which the tests advance by hand, while the system's sockets work in
 * real time.
 */
#include <gmock/gmock.h>

#include "base/log.h"
#include "net/net_events.h"
#include "net/protocol/platform/items.h"
#include "net/protocol/platform/player.h"
#include "net/protocol/room/fish.h"
#include "net/protocol/room/fishing_hall.h"
#include "net/protocol/room/gate.h"
#include "tests/net/loopback.h"
#include "tests/net/silent_port.h"
#include "tests/support/test_log.h"

namespace coral::test {
namespace {

using namespace kxproto;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// waits_->count tells how many unanswered requests hold the wait screen, and frames_handled_ how
// many frames were dealt with without an error; both come from the fixture.
class Connection : public Loopback {
 protected:
  // Notes "<label> <errcode>" on the reply, and "<label> unanswered" without one.
  template <class Request>
  void Ask(const Request& request, const std::string& label, WaitScreen wait = WaitScreen::No) {
    // The label is captured by value, as the reply comes long after Ask has returned. A null reply
    // means that the request failed.
    const auto note = [this, label](const SharedMessage& reply) {
      happened_.push_back(label + " " + (reply ? std::to_string(*(*reply).Errcode()) : "unanswered"));
    };
    // The request's own Ack type names the class of reply that will answer it.
    net_->Request(request, MessageType::Of<typename Request::Ack>(), note, wait);
  }

  void NoteLevels() {
    platform_->On<CLPFLevelUpNtf>(
        [this](const auto& notice) { happened_.push_back(Format("level {0}", notice.level)); });
  }

  // A whole frame, header included, so that several can be joined into one stream.
  static Bytes LevelUp(int32_t level) { return EncodeFrame(CLPFLevelUpNtf{.level = level}); }
};

// Both requests ask for the wait screen, so one that was queued by mistake would show in the count
// as well as at the server.
TEST_F(Connection, NothingIsSentOrAwaitedUntilItIsEstablished) {
  Ask(CLGTHandReq{}, "unconnected", WaitScreen::Yes);
  StartConnecting();
  Ask(CLGTHandReq{}, "connecting", WaitScreen::Yes);
  net_->Send(Framed(Hex("0700 0000")));
  PumpUntilLast("established");
  Accept();

  ExpectNothingAtServer();
  // Disconnecting fails whatever still waits: a request that had been kept would add an
  // "unanswered" here.
  net_->Disconnect();
  EXPECT_THAT(happened_, ElementsAre("established"));
  EXPECT_EQ(waits_->count, 0);
}

TEST_F(Connection, FramesArriveWholeWhereverTheStreamIsCut) {
  Connect();
  NoteLevels();
  const Bytes stream = LevelUp(1) + LevelUp(2);
  // Each cut falls inside the stream, from after its first byte to before its last, so headers,
  // bodies and the border between the two frames are all split once.
  for (size_t cut = 1; cut < stream.size(); ++cut) {
    happened_.clear();
    server_->Send(std::span(stream).first(cut));
    // A pump between the two parts lets the client meet the first one alone and keep an unfinished
    // frame for later.
    net_->Run();
    server_->Send(std::span(stream).subspan(cut));
    PumpUntilLast("level 2");
    ASSERT_THAT(happened_, ElementsAre("level 1", "level 2")) << "cut at " << cut;
  }
}

// Both ends queue twelve of the largest frames before either reads, so each must keep what the
// socket would not take and send it on later, in order.
TEST_F(Connection, FramesLargerThanTheSocketTakesAtOnceTravelBothWays) {
  constexpr int kFrames = 12;
  const Bytes large = Framed(Hex("0700 0000") + Bytes(kMaxFrameBytes - 8, 7));
  Connect();
  for (int i = 0; i < kFrames; ++i) {
    net_->Send(large);
    server_->Send(large);
  }
  // A truth check rather than ASSERT_EQ, which would print both frames in full on a mismatch.
  for (int i = 0; i < kFrames; ++i) ASSERT_TRUE(NextFrameAtServer() == large);
  PumpUntil([&] { return frames_handled_ == kFrames; });
}

// A server that sends without a pause does not hold up the game's frame: a pump reads two of the largest frames at
// the most and leaves the rest to the next, and the log says when reading falls behind and when it has caught up.
TEST_F(Connection, APumpReadsTwoOfTheLargestFramesAtTheMost) {
  constexpr int kFrames = 8;
  const Bytes large = Framed(Hex("0700 0000") + Bytes(kMaxFrameBytes - 8, 7));
  Connect();
  for (int i = 0; i < kFrames; ++i) server_->Send(large);
  PumpUntil([&] { return LoggedText().find("net: reading is behind") != std::string::npos; });
  // At two frames a pump, eight need four pumps at the least, so some must be left when the log
  // first says that reading is behind.
  EXPECT_LT(frames_handled_, kFrames);
  EXPECT_THAT(LoggedText(), Not(HasSubstr("net: reading has caught up")));
  PumpUntil([&] { return frames_handled_ == kFrames; });
  // One more pump after the last frame, for the log to tell that nothing is left to read.
  net_->Run();
  EXPECT_THAT(LoggedText(), HasSubstr("net: reading has caught up"));
  EXPECT_THAT(LoggedText(), Not(HasSubstr("net receive error")));
}

TEST_F(Connection, AFrameGoesToItsHookThenItsRequestThenTheScripts) {
  Connect();
  platform_->On<CLPFModifyHeadAck>([this](const auto&) { happened_.push_back("hook"); });
  Object scripts;
  Bus().AddListener(msg_type::NET_RECEIVE_DATA, scripts, [this](const Message&) { happened_.push_back("scripts"); });
  Ask(CLPFModifyHeadReq{}, "head");

  server_->Send(EncodeFrame(CLPFModifyHeadAck{}) + Framed(Hex("0700 0000")) + Framed(Hex("0B00 7500")));
  PumpUntil([&] { return frames_handled_ == 3; });
  // The first frame gives "hook", "head 0" and the first "scripts". The other two have neither a
  // hook nor a waiting request here, so each adds "scripts" alone.
  EXPECT_THAT(happened_, ElementsAre("hook", "head 0", "scripts", "scripts", "scripts"));
}

// Replies are matched by class and then by age. The error codes 1 to 4 only mark which reply
// reached which request.
TEST_F(Connection, RepliesOfOneClassAnswerTheirRequestsInOrder) {
  Connect();
  Ask(CLPFModifyHeadReq{}, "first", WaitScreen::Yes);
  Ask(CLPFModifyNicknameReq{}, "other");
  Ask(CLPFModifyHeadReq{}, "second", WaitScreen::Yes);
  EXPECT_EQ(waits_->count, 2);

  Deliver(CLPFModifyHeadAck{1});
  EXPECT_EQ(waits_->count, 1);
  Deliver(CLPFModifyHeadAck{2});
  // Nothing of this class waits any more, so the third reply calls nobody back and leaves the
  // count alone.
  Deliver(CLPFModifyHeadAck{3});
  // This answers "other", although it was asked before "second": classes do not hold each other
  // up.
  Deliver(CLPFModifyNicknameAck{4});
  EXPECT_THAT(happened_, ElementsAre("first 1", "second 2", "other 4"));
  EXPECT_EQ(waits_->count, 0);
}

// Only the cleared class's requests that hold the wait screen give a count back, however many of each kind wait.
TEST_F(Connection, ClearingGivesTheWaitCountBackWithoutACallback) {
  Connect();
  Ask(CLPFModifyHeadReq{}, "locked", WaitScreen::Yes);
  Ask(CLPFModifyHeadReq{}, "locked too", WaitScreen::Yes);
  Ask(CLPFModifyHeadReq{}, "plain");
  Ask(CLPFModifyNicknameReq{}, "kept", WaitScreen::Yes);
  EXPECT_TRUE(net_->IsWaiting(MessageType::Of<CLPFModifyHeadAck>()));
  net_->ClearWaitingResponse<CLPFModifyHeadAck>();
  // Three requests hold the screen; clearing gives back the two of the cleared class, 3 - 2 = 1.
  // "plain" never held it and gives nothing back.
  EXPECT_EQ(waits_->count, 1);
  EXPECT_FALSE(net_->IsWaiting(MessageType::Of<CLPFModifyHeadAck>()));
  EXPECT_TRUE(net_->IsWaiting(MessageType::Of<CLPFModifyNicknameAck>()));

  // A reply may still come for a request that was cleared. It must find no callback.
  Deliver(CLPFModifyHeadAck{});
  Deliver(CLPFModifyNicknameAck{});
  EXPECT_THAT(happened_, ElementsAre("kept 0"));

  Ask(CLPFModifyNicknameReq{}, "alone", WaitScreen::Yes);
  net_->ClearWaitingResponse<CLPFModifyNicknameAck>();
  EXPECT_EQ(waits_->count, 0);
}

// The first reply's callback removes "cleared" from the queue and adds "again", all while that
// reply is being handed out. The second reply therefore belongs to "again", and "cleared" is never
// called.
TEST_F(Connection, ACallbackMayClearAndSendRequestsOfItsOwnClass) {
  Connect();
  net_->AsyncRequest<CLPFModifyHeadAck>(CLPFModifyHeadReq{}, [this](const CLPFModifyHeadAck*) {
    net_->ClearWaitingResponse<CLPFModifyHeadAck>();
    Ask(CLPFModifyHeadReq{}, "again");
  });
  Ask(CLPFModifyHeadReq{}, "cleared");
  Deliver(CLPFModifyHeadAck{1});
  Deliver(CLPFModifyHeadAck{2});
  EXPECT_THAT(happened_, ElementsAre("again 2"));
}

// The message throws ProtocolError while it is being encoded. By then neither a waiting entry nor
// a wait count may remain, or the screen would stay locked for a reply that cannot come.
TEST_F(Connection, ARequestThatCannotBeWrittenLeavesNoTrace) {
  Connect();
  EXPECT_THROW(
      net_->AsyncRequestWithLock<CLPFItemUseAck>(CLPFItemGetListAck{.item_len = 101}, [](auto*) { ADD_FAILURE(); }),
      ProtocolError);
  EXPECT_EQ(waits_->count, 0);
  ExpectNothingAtServer();
  // Would run the callback, and so fail the test, if the request had been kept.
  net_->Disconnect();
}

// The notice and the end of the stream may be read in one pump, so the bytes already received must
// be handled before the loss is reported.
TEST_F(Connection, ANoticeIsHeardBeforeTheCloseThatFollowsIt) {
  Connect();
  Bus().AddListener(msg_type::NET_DISCONNECT_NTF, *this, [this](const Message& event) {
    happened_.push_back(Format("notice {0}", event.content.As<CLGTDisconnectNtf>().code));
  });
  server_->Send(EncodeFrame(CLGTDisconnectNtf{7}));
  server_->Close();
  PumpUntilLast("lost");
  // A further pump would bring out a loss that is reported twice.
  net_->Run();
  EXPECT_THAT(happened_, ElementsAre("notice 7", "lost"));
  EXPECT_THAT(LoggedText(), HasSubstr("net: reading stops: the server closed the connection"));
  // Those words are logged when the client itself disconnects; here the server did.
  EXPECT_THAT(LoggedText(), Not(HasSubstr("closed here")));
}

// The fishing hall's welcome reaches the bus with its fields, for the hall that waits for it.
TEST_F(Connection, TheFishingHallsWelcomeIsRaisedWithItsFields) {
  Connect();
  std::vector<CLFMEnterServerNtf> heard;
  Bus().AddListener(msg_type::NET_ENTERSERVER_NTF, *this,
                    [&](const Message& event) { heard.push_back(event.content.As<CLFMEnterServerNtf>()); });
  Deliver(CLFMEnterServerNtf{.gun_id = 4, .max_gun_value = 1000, .bonus_pool = 7, .bonus_count = 2, .multiple_hit = 3});
  // Stops the test when nothing was heard, as heard[0] below needs an element.
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].gun_id, 4);
  EXPECT_EQ(heard[0].max_gun_value, 1000);
  EXPECT_EQ(heard[0].multiple_hit, 3);
}

// The server accepts, speaks and hangs up before the client has pumped once.
TEST_F(Connection, APeerThatLeavesBeforeTheConnectionIsSeenIsOnlyALoss) {
  NoteLevels();
  StartConnecting();
  Accept();
  server_->Send(LevelUp(3));
  server_->Close();
  PumpUntil([&] { return !happened_.empty(); });
  net_->Run();
  // Neither "established" nor "level 3": a connection that was never reported as open delivers no
  // frames, only its end.
  EXPECT_THAT(happened_, ElementsAre("lost"));
  EXPECT_EQ(frames_handled_, 0);
}

TEST_F(Connection, ALossFailsEveryWaitingRequestInOrderBeforeItIsReported) {
  Connect();
  Ask(CLPFModifyHeadReq{}, "first", WaitScreen::Yes);
  // This callback does two awkward things: it asks again on a connection already lost, which must
  // queue nothing, and then throws, which must not keep "third" from its own answer. Its wait
  // count is given back all the same.
  net_->AsyncRequestWithLock<CLGTHandAck>(CLGTHandReq{}, [this](const CLGTHandAck*) {
    Ask(CLGTHandReq{}, "too late", WaitScreen::Yes);
    throw std::runtime_error("a careless callback");
  });
  Ask(CLPFModifyNicknameReq{}, "third");

  ExpectError("监听的ack对象是可能为空的，这里注意一下：\na careless callback");
  server_.reset();
  PumpUntilLast("lost");
  EXPECT_THAT(happened_, ElementsAre("first unanswered", "third unanswered", "lost"));
  EXPECT_EQ(waits_->count, 0);
}

// Closing on the client's side still answers what waits, with null, but there is no "lost": that
// signal is for an end the game did not ask for.
TEST_F(Connection, DisconnectingFailsTheRequestsAndReportsNothing) {
  Connect();
  Ask(CLPFModifyHeadReq{}, "head", WaitScreen::Yes);
  net_->Disconnect();
  // The request's bytes may arrive ahead of the end of the stream, so this reads on until nothing
  // comes and the socket is closed.
  PumpUntil([&] { return server_->Receive().empty() && server_->GetState() == TcpSocket::State::Closed; });
  EXPECT_THAT(happened_, ElementsAre("head unanswered"));
  EXPECT_EQ(waits_->count, 0);
  EXPECT_THAT(LoggedText(), HasSubstr("net: the connection is closed here"));
}

TEST_F(Connection, SendingToAPeerThatHasGoneIsAnErrorAndNoSignal) {
  Connect();
  server_.reset();
  ExpectError("套接字无效了");
  // The first failure may be a reset; it is those behind it that would raise SIGPIPE.
  Await([&] {
    net_->Send(CLGTKeepAlive{});
    return LoggedText().find("Broken pipe") != std::string::npos;
  });
  PumpUntilLast("lost");
}

TEST_F(Connection, ARefusedConnectIsAnErrorAndABadAddressThrows) {
  // The temporary listener is gone at the end of this statement, which leaves a port number with
  // nobody listening on it.
  const uint16_t closed_port = TcpListener().Port();
  net_->ConnectWithTimeout("127.0.0.1", closed_port, kTimeoutMs);
  PumpUntilLast("error");

  Connect();
  Ask(CLGTHandReq{}, "replaced");
  EXPECT_THROW(net_->ConnectWithTimeout("localhost", 80, 0), std::invalid_argument);
  // Cut to 16 bits, this number would be the listener's own port: 65536 + 5000 is 70536, which
  // wraps to 5000. The range must be checked before the number is narrowed, or the connect would
  // succeed.
  EXPECT_THROW(net_->ConnectWithTimeout("127.0.0.1", 65536 + listener_.Port(), 0), std::invalid_argument);
  // Calls that throw still end the connection there was, and its request fails just once.
  EXPECT_THAT(happened_, ElementsAre("replaced unanswered"));
}

TEST_F(Connection, AConnectThatHangsIsAnErrorOnceItsTimeIsUp) {
  const SilentPort port;
  net_->ConnectWithTimeout("127.0.0.1", port.number, kTimeoutMs);
  // The limit is met exactly at 5 s: nothing happens at 4.999, and the last millisecond ends the
  // attempt. The two pumps after it bring one error between them.
  clock_.Advance(4.999);
  net_->Run();
  EXPECT_THAT(happened_, IsEmpty());

  clock_.Advance(0.001);
  net_->Run();
  net_->Run();
  EXPECT_THAT(happened_, ElementsAre("error"));
}

TEST_F(Connection, ATimeOutOfZeroOrLessIsNoneAndOneOfAMillisecondIsOne) {
  const SilentPort port;
  for (const int32_t none : {0, -1}) {
    net_->ConnectWithTimeout("127.0.0.1", port.number, none);
    // A whole day on the test's clock. The attempt is still pending afterwards, and the next
    // connect replaces it without a signal.
    clock_.Advance(86'400);
    net_->Run();
    EXPECT_THAT(happened_, IsEmpty()) << none;
  }
  // The shortest limit there is; rounded down to whole seconds it would become 0 and mean no limit
  // at all.
  net_->ConnectWithTimeout("127.0.0.1", port.number, 1);
  clock_.Advance(0.001);
  net_->Run();
  net_->Run();
  EXPECT_THAT(happened_, ElementsAre("error"));
}

// Connecting anew must drop the old attempt's deadline too. Sixty seconds is well past it, and the
// frame delivered afterwards shows that the new connection still works.
TEST_F(Connection, AnAbandonedAttemptNeverTimesOut) {
  const SilentPort port;
  net_->ConnectWithTimeout("127.0.0.1", port.number, kTimeoutMs);
  Connect();
  clock_.Advance(60);
  Deliver(CLPFLevelUpNtf{});
  EXPECT_THAT(happened_, IsEmpty());
}

// The hook replaces the connection in the middle of the old one's pump. The old request fails at
// once, and the frame already read behind the notice is still handled. The old server's close is
// not taken for a loss of the new connection, so no "lost" appears.
TEST_F(Connection, AHookMayReconnectWhileTheOldConnectionIsClosing) {
  Connect();
  NoteLevels();
  Ask(CLPFModifyHeadReq{}, "old");
  platform_->On<CLPFResSyncNtf>([this](const auto&) { StartConnecting(); });
  server_->Send(EncodeFrame(CLPFResSyncNtf{}) + LevelUp(1));
  server_->Close();
  PumpUntilLast("established");
  Accept();

  Ask(CLPFModifyHeadReq{}, "new");
  ExpectAtServer(CLPFModifyHeadReq{});
  Deliver(CLPFModifyHeadAck{});
  EXPECT_THAT(happened_, ElementsAre("old unanswered", "level 1", "established", "new 0"));
}

// A path that has died without a reset carries nothing more, and what the client sends stays unacknowledged: 20 s of
// that on the game's clock is a loss. A server that never reads stands for such a path once the system's buffers on
// both sides are full; one that reads is no loss however long it stays silent.
TEST_F(Connection, SendsThatNobodyAcknowledgesFor20SecondsAreALoss) {
  constexpr int kFrames = 16;
  const Bytes large = Framed(Hex("0700 0000") + Bytes(kMaxFrameBytes - 8, 7));
  for (const bool server_reads : {true, false}) {
    SCOPED_TRACE(server_reads ? "the server reads" : "the server reads nothing");
    happened_.clear();
    Connect();
    Ask(CLPFModifyHeadReq{}, "head");
    for (int i = 0; i < kFrames; ++i) net_->Send(large);
    if (server_reads) {
      // The small request was sent first, so it has to be taken before the large frames.
      ExpectAtServer(CLPFModifyHeadReq{});
      for (int i = 0; i < kFrames; ++i) ASSERT_TRUE(NextFrameAtServer() == large);
    }
    // Until the system has taken what it will.
    for (const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
         std::chrono::steady_clock::now() < until;) {
      net_->Run();
    }
    clock_.Advance(19.999);
    net_->Run();
    EXPECT_THAT(happened_, IsEmpty());

    clock_.Advance(0.001);
    net_->Run();
    if (server_reads) {
      EXPECT_THAT(happened_, IsEmpty());
      // This fails "head" as well; the clear at the start of the next round removes that note.
      net_->Disconnect();
    } else {
      EXPECT_THAT(happened_, ElementsAre("head unanswered", "lost"));
      EXPECT_THAT(LoggedText(), HasSubstr("have had no acknowledgement for 20 s"));
      EXPECT_THAT(LoggedText(), HasSubstr("net: sending waits"));
      EXPECT_THAT(LoggedText(), HasSubstr("net: reading stops: nothing sent is acknowledged"));
    }
  }
}

// Each acknowledgement starts the 20 s again: a server that takes a little now and then, each time within 20 s of the
// last, is no loss however long the rest waits behind. Sending waits once, and goes on once all is taken.
TEST_F(Connection, EachAcknowledgementStartsTheWatchAgain) {
  constexpr int kFrames = 16;
  const Bytes large = Framed(Hex("0700 0000") + Bytes(kMaxFrameBytes - 8, 7));
  const auto run_a_while = [this] {
    for (const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
         std::chrono::steady_clock::now() < until;) {
      net_->Run();
    }
  };
  size_t taken = 0;
  const auto take_at_server = [&](size_t until) {
    Await([&] {
      net_->Run();
      taken += server_->Receive().size();
      // A loss also ends the wait, so that the check of happened_ reports it rather than a
      // timeout.
      return taken >= until || !happened_.empty();
    });
  };
  Connect();
  for (int i = 0; i < kFrames; ++i) net_->Send(large);
  run_a_while();
  for (int round = 0; round < 3; ++round) {
    clock_.Advance(15);
    net_->Run();
    // The target is a running total of bytes: one frame after the first round, three after the
    // last, out of sixteen. The rest keeps sending blocked.
    take_at_server((round + 1) * large.size());
    run_a_while();
  }
  clock_.Advance(15);
  net_->Run();
  EXPECT_THAT(happened_, IsEmpty());
  EXPECT_THAT(LoggedText(), HasSubstr("net: sending waits"));
  EXPECT_THAT(LoggedText(), Not(HasSubstr("net: sending goes on")));

  take_at_server(kFrames * large.size());
  run_a_while();
  const std::string logged = LoggedText();
  EXPECT_THAT(happened_, IsEmpty());
  EXPECT_THAT(logged, HasSubstr("net: sending goes on"));
  // The first and the last place of the text are the same, so it was logged once only.
  EXPECT_EQ(logged.find("net: sending waits"), logged.rfind("net: sending waits"));
  net_->Disconnect();
}

// Three bad frames lie among two good ones: one whose hook throws, one with a count that cannot
// be, and an empty one. Each is logged as an error and skipped, as its length still tells where
// the next frame starts.
TEST_F(Connection, AFrameThatFailsIsDroppedAndThoseBehindItAreNot) {
  Connect();
  NoteLevels();
  room_->On<CLFRFishRemoveNtf>([](const auto&) { throw std::runtime_error("a careless hook"); });
  for (const char* error : {"a careless hook", "impossible count", "in the middle of a value"}) ExpectError(error);

  server_->Send(EncodeFrame(CLFRFishRemoveNtf{}) + LevelUp(1) + Framed(Hex("0200 0400 FFFFFF7F")) + Framed({}) +
                LevelUp(2));
  server_->Close();
  PumpUntilLast("lost");
  EXPECT_THAT(happened_, ElementsAre("level 1", "level 2", "lost"));
  // Only the two level notices count; a frame whose hook throws does not.
  EXPECT_EQ(frames_handled_, 2);
}

TEST_F(Connection, AnOversizeLengthEndsTheConnection) {
  Connect();
  NoteLevels();
  // The last four bytes stand where a frame's length belongs, and nothing follows them. The server
  // does not close, so the loss comes from the client refusing that length rather than waiting for
  // the body.
  server_->Send(LevelUp(1) + Hex("01001000"));
  PumpUntilLast("lost");
  EXPECT_THAT(happened_, ElementsAre("level 1", "lost"));
}

TEST_F(Connection, MessagesAreLoggedAtTheDebugLevelOnly) {
  Connect();
  net_->Send(CLGTLoginReq{});
  // Below the debug level a message leaves no trace in the log, not even its name.
  EXPECT_THAT(LoggedText(), Not(HasSubstr("KXPROTO")));

  log::SetLevel(log::Level::Debug);
  net_->Send(CLGTLoginReq{.login_type = 1, .token = "hush"});
  Deliver(CLPFPlayerNicknameQueryAck{.nickname = "渔夫"});
  // The token's text is replaced by asterisks before it is logged, while the other fields appear
  // as sent.
  EXPECT_THAT(LoggedText(), HasSubstr(":000 发送 KXPROTO.CLGTLoginReq:{\n  \"login_type\": 1,\n  \"token\": \"***\","));
  EXPECT_THAT(LoggedText(),
              HasSubstr(" 接收 KXPROTO.CLPFPlayerNicknameQueryAck:{\n  \"errcode\": 0,\n  \"nickname\": \"渔夫\"\n}"));
}

}  // namespace
}  // namespace coral::test

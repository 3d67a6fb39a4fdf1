// A path that stops carrying frames after sign-in, with the socket left open: a phone network that changed, or a NAT
// that forgot the connection without a reset. The test runs in a network namespace of its own (private_network.sh),
// whose loopback link it takes down under the open connection; the player must be told of the loss, and the
// reconnect loop must bring the lobby back once the path is there again.
#include <cstdint>

#include "account/game_player.h"
#include "framework/core/ui_types/main_ui.h"
#include "framework/core/ui_types/message_box_ui.h"
#include "framework/core/ui_types/wait_response_ui.h"
#include "net/protocol/room/gate.h"
#include "sandbox/sandbox.h"
#include "tests/harness/flow/flow_test.h"
#include "tests/support/private_network.h"

namespace coral {
namespace {

constexpr char kLost[] = "抱歉，与服务器连接被中断，请检查本地网络设置。";
// The keep-alive that goes 10 s after the last one, then 20 s of it unacknowledged, and a frame's slack.
constexpr double kToldWithinSeconds = 30.1;

// A new namespace's loopback link is down; it comes up before the sandbox listens on it.
struct LoopbackUp {
  LoopbackUp() {
    if (!test::NoPrivateNetwork()) test::SetPrivateLoopback(true);
  }
};

class DeadPath : private LoopbackUp, public test::FlowTest {
 protected:
  void SetUp() override {
    if (const auto absent = test::NoPrivateNetwork()) GTEST_SKIP() << "no network of the test's own: " << *absent;
  }
};

TEST_F(DeadPath, ALobbyThatHearsNothingMoreIsToldOfTheLossAndReconnects) {
  EnterLobby();
  const int32_t user_id = Player().user_id;
  const int64_t silent_at_ms = TestClock().MonotonicMs();
  test::SetPrivateLoopback(false);
  Await(
      "the loss to be told", [&] { return IsOpen(enum_ui_type::MessageBoxUI); }, 2 * kToldWithinSeconds);
  EXPECT_LE(static_cast<double>(TestClock().MonotonicMs() - silent_at_ms) / 1000, kToldWithinSeconds);
  EXPECT_EQ(Text("MessageBoxUI/txtContent"), kLost);
  AwaitScreen(enum_ui_type::MessageBoxUI);

  test::SetPrivateLoopback(true);
  const size_t logins = Server().Received<kxproto::CLGTLoginReq>().size();
  Tap("MessageBoxUI/btnOnlyOK");
  AwaitScreen(enum_ui_type::WaitResponseUI);
  Await("the new sign-in", [&] { return Server().Received<kxproto::CLGTLoginReq>().size() > logins; });
  Await("the lobby again", [&] { return IsOpen(enum_ui_type::MainUI) && !IsOpen(enum_ui_type::WaitResponseUI); });
  EXPECT_EQ(Player().user_id, user_id);
}

}  // namespace
}  // namespace coral

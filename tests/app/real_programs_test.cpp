// The shipped programs as a player meets them: coral-sandbox and coral run as processes of their own, coral in a real
// window on an X display, worked by the X server's own pointer and keyboard. The player signs in as a guest, plays a
// room until a fish is caught, leaves it, signs out and quits, and coral ends with the exit code 0.
//
// The places of the buttons are read off the same templates in a client that runs in this process without a display,
// so that the test follows the layout; the real game is followed by its debug log.
#include <algorithm>
#include <chrono>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "base/format.h"
#include "engine/screen.h"
#include "framework/core/ui_types/fishing_common_ui.h"
#include "framework/core/ui_types/loading_ui.h"
#include "framework/core/ui_types/login_ui.h"
#include "framework/core/ui_types/main_ui.h"
#include "framework/core/ui_types/message_box_ui.h"
#include "framework/core/ui_types/message_leave_fish_ui.h"
#include "framework/core/ui_types/novice_guide_ui.h"
#include "framework/core/ui_types/sail_gift_ui.h"
#include "sandbox/features/profile.h"
#include "sandbox/features/tasks.h"
#include "sandbox/roster.h"
#include "sandbox/sandbox.h"
#include "tests/harness/flow/flow_test.h"
#include "tests/support/child_process.h"
#include "tests/support/folders.h"
#include "tests/support/x_window.h"

namespace coral {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto kLaunchLimit = 60s;
constexpr auto kScreenLimit = 30s;
constexpr auto kCatchLimit = 120s;
constexpr auto kExitLimit = 20s;
// A screen grows into place after it is ready, and a close button locks every click for a second.
constexpr auto kOpeningAnimation = 600ms;
constexpr auto kPastClickLock = 1200ms;
// The cards of the guide's step in the room.
constexpr int kGuideCards = 3;
constexpr auto kSweepStep = 80ms;
constexpr int kSweepPoints = 24;

// What a running program's environment holds for a variable, as the kernel shows it; empty when it holds none.
std::string EnvironmentOf(pid_t id, std::string_view name) {
  std::ifstream environment(Format("/proc/{0}/environ", id), std::ios::binary);
  const std::string start = std::string(name) + '=';
  for (std::string entry; std::getline(environment, entry, '\0');) {
    if (entry.starts_with(start)) return entry.substr(start.size());
  }
  return {};
}

// Where the buttons are, as screen points of the logical screen.
struct Places {
  Vec2 guest_sign_in;
  Vec2 take_gift;
  Vec2 guide_start;
  Vec2 guide_card;
  Vec2 leave_room;
  Vec2 message_ok;
  Vec2 quit_ok;
};

size_t Count(const std::string& text, std::string_view fragment) {
  size_t count = 0;
  for (size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++count;
  return count;
}

class RealPrograms : public test::FlowTest {
 protected:
  // What went wrong stays for a look: the logs and the window's last picture, in build/<preset>/programs/.
  void TearDown() override {
    if (!HasFailure()) return;
    const std::filesystem::path kept = test::BuildFolder() / "programs";
    std::filesystem::create_directories(kept);
    if (window_ && game_ && game_->Running()) window_->Picture(kept / "coral.png");
    for (const char* file : {"coral.log", "sandbox.log", "sandbox.out"}) {
      std::error_code ignored;
      std::filesystem::copy_file(folder_.Path() / file, kept / file, std::filesystem::copy_options::overwrite_existing,
                                 ignored);
    }
  }

  // The places, from a client in this process that walks the same way.
  Places Learn() {
    Places places;
    // A newcomer, as the guest of the shipped sandbox is.
    sandbox::Account& newcomer = Server().GetRoster().Newcomer();
    newcomer.State<sandbox::ProfileFeature::FirstPackage>().fetched = false;
    newcomer.State<sandbox::TasksFeature::Guide>().finished.clear();
    Launch();
    AwaitScreen(enum_ui_type::LoginUI, 60);
    places.guest_sign_in = PointOf(Find("btnStartGame"));
    Tap("btnStartGame");
    AwaitScreen(enum_ui_type::MainUI, 60);
    Await("the loading screen to close", [&] { return !IsOpen(enum_ui_type::LoadingUI); });
    // A new guest is handed the first package, and taking it starts the guide, whose first card leads into a room
    // and whose second one shows there.
    AwaitScreen(enum_ui_type::SailGiftUI);
    Pass(1);
    places.take_gift = PointOf(Find("SailGiftUI/btnRelease"));
    Tap("SailGiftUI/btnRelease");
    AwaitScreen(enum_ui_type::NoviceGuideUI);
    Pass(1);
    places.guide_start = PointOf(Find("ButtonContinue1"));
    Tap("ButtonContinue1");
    AwaitScreen(enum_ui_type::FishingCommonUI);
    Await("the loading screen to close", [&] { return !IsOpen(enum_ui_type::LoadingUI); });
    AwaitScreen(enum_ui_type::NoviceGuideUI);
    Pass(1);
    places.guide_card = PointOf(Find("ButtonContinue2"));
    for (int card = 0; card < kGuideCards; ++card) Tap("ButtonContinue2");
    Await("the guide to close", [&] { return !IsOpen(enum_ui_type::NoviceGuideUI); });
    PressBack();
    AwaitScreen(enum_ui_type::MessageLeaveFishUI);
    Pass(1);
    places.leave_room = PointOf(Find("MessageLeaveFishUI/btnOK"));
    Tap("MessageLeaveFishUI/btnOK");
    AwaitScreen(enum_ui_type::MainUI);
    Await("the loading screen to close", [&] { return !IsOpen(enum_ui_type::LoadingUI); });
    PressBack();
    AwaitScreen(enum_ui_type::MessageBoxUI);
    Pass(1);
    places.message_ok = PointOf(Find("MessageBoxUI/btnOK"));
    Tap("MessageBoxUI/btnOK");
    AwaitScreen(enum_ui_type::LoginUI);
    Await("the loading screen to close", [&] { return !IsOpen(enum_ui_type::LoadingUI); });
    PressBack();
    AwaitScreen(enum_ui_type::MessageBoxUI);
    Pass(1);
    places.quit_ok = PointOf(Find("MessageBoxUI/btnOK"));
    return places;
  }

  std::string GameLog() const { return test::ReadWholeFile(folder_.Path() / "coral.log"); }

  // How far the game's log has come: what happens after an action is looked for beyond the mark taken before it.
  size_t Mark() const { return GameLog().size(); }
  // Until the game's log says that the screen is ready, after the mark.
  void AwaitReady(std::string_view screen, size_t since, Clock::duration limit = kScreenLimit) {
    AwaitLog(Format("screen {0} is ready", screen), since, limit);
    std::this_thread::sleep_for(kOpeningAnimation);
  }
  void AwaitLog(const std::string& fragment, size_t since, Clock::duration limit = kScreenLimit) {
    const auto end = Clock::now() + limit;
    while (GameLog().find(fragment, since) == std::string::npos) {
      if (!game_->Running()) throw test::Stuck(Format("the game ended while waiting for \"{0}\"", fragment));
      if (Clock::now() > end) throw test::Stuck(Format("the game's log never said \"{0}\"", fragment));
      std::this_thread::sleep_for(50ms);
    }
  }

  // A move waits until the server has moved the pointer. A pointer that is there already never moves, and xdotool
  // would wait its own long while for that before the next action, so such a move is left out.
  void MoveTo(Vec2 screen_point) const {
    const Vec2 pixel =
        glm::round(test::LetterboxPixel(screen_point, screen::Size(), {window_place_.width, window_place_.height}));
    if (test::DisplayPointer() == Vec2(window_place_.x, window_place_.y) + pixel) return;
    window_->MoveTo(pixel);
  }
  // Where the pointer already is, the click comes from a still pointer, as on a dialog that opened under it.
  void Click(Vec2 screen_point) const {
    MoveTo(screen_point);
    window_->Do("click 1");
  }
  void Key(std::string_view key) const { window_->Key(key); }

  // A game that ends before its window is shown fails at once, with what it said of its end.
  void FindWindow() {
    try {
      window_ = test::XWindow::Find(Format("--onlyvisible --pid {0}", game_->Id()), kLaunchLimit,
                                    [&] { return game_->Running(); });
    } catch (const std::runtime_error& error) {
      throw test::Stuck(Format("{0}; the game's output: {1}", error.what(),
                               test::ReadWholeFile(folder_.Path() / "coral.out") + GameLog()));
    }
    window_place_ = window_->Placement();
  }

  // The sandbox on a free port, named by the first line that it prints.
  std::string StartSandbox() {
    const std::filesystem::path out = folder_.Path() / "sandbox.out";
    sandbox_.emplace(
        test::BuildFolder() / "bin/coral-sandbox",
        std::vector<std::string>{"--port", "0", "--seed", "7", "--content", (test::BuildFolder() / "content").string()},
        out, folder_.Path() / "sandbox.log");
    const auto end = Clock::now() + kScreenLimit;
    std::smatch match;
    std::string printed;
    while (!std::regex_search(printed = test::ReadWholeFile(out), match,
                              std::regex("Listening on (http://127\\.0\\.0\\.1:\\d+)"))) {
      if (!sandbox_->Running() || Clock::now() > end) throw test::Stuck("the sandbox did not start: " + printed);
      std::this_thread::sleep_for(50ms);
    }
    return match[1];
  }

  void StartGame(const std::string& origin) {
    // As for the tests themselves: fontconfig keeps its caches to the end, which a leak check would count.
    const std::filesystem::path suppressions = folder_.Path() / "leaks.supp";
    std::ofstream(suppressions) << "leak:libfontconfig\n";
    const std::filesystem::path config = folder_.Path() / "settings.json";
    std::ofstream(config) << Format(R"({"web_api_url": "{0}/router/rest", "geolocation_url": "{0}"})", origin);
    game_.emplace(test::BuildFolder() / "bin/coral",
                  std::vector<std::string>{"--config", config.string(), "--data-dir",
                                           (folder_.Path() / "data").string(), "--log-level", "debug"},
                  folder_.Path() / "coral.out", folder_.Path() / "coral.log",
                  std::map<std::string, std::string>{{"QT_QPA_PLATFORM", "xcb"},
                                                     {"QT_QUICK_BACKEND", "software"},
                                                     {"QSG_RENDER_LOOP", "basic"},
                                                     {"HOME", folder_.Path().string()},
                                                     {"LSAN_OPTIONS", "suppressions=" + suppressions.string()},
                                                     {"XDG_DATA_HOME", ""},
                                                     {"DBUS_SESSION_BUS_ADDRESS", ""}});
  }

  // Holds the trigger down and sweeps the upper sea until the server says that a fish of ours was caught.
  void FireUntilACatch() {
    const Vec2 size = screen::Size();
    const auto end = Clock::now() + kCatchLimit;
    MoveTo(Vec2(size.x / 2, size.y * 0.6f));
    window_->Do("mousedown 1");
    static const std::regex kCaught(R"(接收 KXPROTO\.CLFRHitAck:\{[^}]*"is_boom": 1)");
    for (int step = 0; !std::regex_search(GameLog(), kCaught); ++step) {
      if (!game_->Running()) throw test::Stuck("the game ended while firing");
      if (Clock::now() > end) {
        window_->Do("mouseup 1");
        throw test::Stuck("no fish was caught");
      }
      // Back and forth across the sea, higher and lower in turn.
      const float along = static_cast<float>(step % kSweepPoints) / (kSweepPoints - 1);
      const float across = (step / kSweepPoints) % 2 == 0 ? along : 1 - along;
      const float height = (step / kSweepPoints) % 3 == 0 ? 0.75f : (step / kSweepPoints) % 3 == 1 ? 0.55f : 0.4f;
      MoveTo(Vec2(size.x * (0.15f + 0.7f * across), size.y * height));
      std::this_thread::sleep_for(kSweepStep);
    }
    window_->Do("mouseup 1");
  }

  test::TempFolder folder_;
  std::optional<test::ChildProcess> sandbox_;
  std::optional<test::ChildProcess> game_;
  std::optional<test::XWindow> window_;
  Rect window_place_;
};

TEST_F(RealPrograms, AGuestCatchesAFishAndQuits) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "needs an X display: run it under xvfb-run";
  const Places places = Learn();

  StartGame(StartSandbox());
  FindWindow();
  // The game runs in the process it was started in, with the environment it was given, which is what the programs
  // it hands off to inherit: it does not start itself again with settings of its own. (An emulator's process shows its
  // own environment, not the program's.)
  if (test::StartWords(test::BuildFolder() / "bin/coral").size() == 1) {
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    EXPECT_EQ(EnvironmentOf(game_->Id(), "GLIBC_TUNABLES"), tunables ? tunables : "");
  }
  AwaitReady("LoginUI", 0, kLaunchLimit);
  size_t since = Mark();
  Click(places.guest_sign_in);
  AwaitReady("MainUI", since, kLaunchLimit);
  AwaitLog("screen LoadingUI closes", since);
  AwaitReady("SailGiftUI", since);
  // The announcement and the newcomer's gift are asked for side by side, and the later to come stands over the other:
  // an announcement on top is closed first, as a player would.
  AwaitReady("NoticeUI", since);
  const std::string lobby = GameLog().substr(since);
  if (lobby.find("screen NoticeUI is ready") > lobby.find("screen SailGiftUI is ready")) {
    std::this_thread::sleep_for(kPastClickLock);
    const size_t notice = Mark();
    Key("Escape");
    AwaitLog("screen NoticeUI closes", notice);
  }
  std::this_thread::sleep_for(kPastClickLock);
  since = Mark();
  Click(places.take_gift);
  AwaitReady("NoviceGuideUI", since);
  std::this_thread::sleep_for(kPastClickLock);
  since = Mark();
  Click(places.guide_start);
  AwaitReady("FishingCommonUI", since);
  AwaitLog("screen LoadingUI closes", since);
  AwaitReady("NoviceGuideUI", since);
  std::this_thread::sleep_for(kPastClickLock);
  for (int card = 0; card < kGuideCards; ++card) {
    Click(places.guide_card);
    std::this_thread::sleep_for(kOpeningAnimation);
  }
  AwaitLog("screen NoviceGuideUI closes", since);
  FireUntilACatch();

  since = Mark();
  Key("Escape");
  AwaitReady("MessageLeaveFishUI", since);
  since = Mark();
  std::this_thread::sleep_for(kOpeningAnimation);
  Click(places.leave_room);
  AwaitReady("MainUI", since);
  AwaitLog("screen LoadingUI closes", since);
  since = Mark();
  Key("Escape");
  AwaitReady("MessageBoxUI", since);
  since = Mark();
  std::this_thread::sleep_for(kOpeningAnimation);
  Click(places.message_ok);
  AwaitReady("LoginUI", since);
  AwaitLog("screen LoadingUI closes", since);
  since = Mark();
  Key("Escape");
  AwaitReady("MessageBoxUI", since);
  std::this_thread::sleep_for(kOpeningAnimation);
  Click(places.quit_ok);

  const std::optional<int> exit_code = game_->Wait(kExitLimit);
  const std::string log = GameLog();
  ASSERT_TRUE(exit_code) << "the game did not end after its quit was confirmed; its log ends:\n"
                         << log.substr(log.size() - std::min<size_t>(log.size(), 3'000));
  EXPECT_EQ(*exit_code, 0);
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    EXPECT_EQ(line.find(" error "), std::string::npos) << "the game logged an error: " << line;
  }
  EXPECT_GT(Count(log, "发送 KXPROTO.CLFRHitReq"), 0u);
  // Asked at the lobby's first opening, not again when the player comes back to it from the room.
  EXPECT_EQ(Count(log, "发送 KXPROTO.CLPFGuideDataQueryReq"), 1u);
}

}  // namespace
}  // namespace coral

// The client's own budgets, each timed or measured as the player would meet it:
// - a warm launch of the real program, its content already downloaded, shows the login screen within 2.5 s, the
//   launch's fixed second of waiting included;
// - a screen opens within 100 ms the first time and within one frame of 16 ms afterwards;
// - a room with every seat taken and its sea full keeps the process under 400 MB.
// Each test fails when its budget is broken, and prints what it measured.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <regex>
#include <thread>

#include "base/format.h"
#include "framework/core/ui_types/fishing_common_ui.h"
#include "framework/core/ui_types/knapsack_ui.h"
#include "framework/core/ui_types/loading_ui.h"
#include "framework/core/ui_types/mail_ui.h"
#include "framework/core/ui_types/personal_info_ui.h"
#include "framework/core/ui_types/rank_ui.h"
#include "framework/core/ui_types/setting_ui.h"
#include "framework/core/ui_types/welfare_ui.h"
#include "framework/ui/ui_manager.h"
#include "room/model/fishing_room_module.h"
#include "room/scene/fish_spawn.h"
#include "room/scene/room_links.h"
#include "sandbox/features/fishing_room.h"
#include "sandbox/sandbox.h"
#include "tests/harness/flow/flow_test.h"
#include "tests/support/child_process.h"

namespace coral {
namespace {

using namespace std::chrono_literals;
using WallClock = std::chrono::steady_clock;

constexpr double kWarmLaunchBudgetMs = 2500;
constexpr double kFirstOpenBudgetMs = 100;
constexpr double kLaterOpenBudgetMs = 16;
constexpr double kFullRoomBudgetMb = 400;
constexpr int kSeats = 4;
constexpr int kPlaySeconds = 180;
constexpr int kLaunches = 3;
constexpr int kReopenings = 5;

double MsSince(WallClock::time_point start) {
  return std::chrono::duration<double, std::milli>(WallClock::now() - start).count();
}

// Of this process, from the kernel's own count: now, and at the most so far.
double ResidentMb(const char* field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) return std::stod(line.substr(std::strlen(field))) / 1024;
  }
  return 0;
}

void Report(const std::string& what, double value, const char* unit, double budget) {
  std::printf("%-56s %9.1f %s (budget %.0f)\n", what.c_str(), value, unit, budget);
  std::fflush(stdout);
}

// The real programs, as a player starts them: the sandbox, then coral without a display.
class WarmLaunch : public testing::Test {
 protected:
  std::string StartSandbox() {
    const std::filesystem::path out = folder_.Path() / "sandbox.out";
    sandbox_.emplace(test::BuildFolder() / "bin/coral-sandbox", std::vector<std::string>{"--port", "0"}, out,
                     folder_.Path() / "sandbox.log");
    std::smatch match;
    std::string printed;
    const auto end = WallClock::now() + 30s;
    while (!std::regex_search(printed = test::ReadWholeFile(out), match,
                              std::regex("Listening on (http://127\\.0\\.0\\.1:\\d+)"))) {
      if (WallClock::now() > end) throw std::runtime_error("the sandbox did not start: " + printed);
      std::this_thread::sleep_for(10ms);
    }
    return match[1];
  }

  // From the start of the program to its log's word that the login screen is ready; the program is then ended.
  double LaunchToLogin(const std::filesystem::path& config) {
    const std::filesystem::path log = folder_.Path() / "coral.log";
    const auto start = WallClock::now();
    test::ChildProcess game(
        test::BuildFolder() / "bin/coral",
        {"--config", config.string(), "--data-dir", (folder_.Path() / "data").string(), "--log-level", "debug"},
        folder_.Path() / "coral.out", log,
        {{"QT_QPA_PLATFORM", "offscreen"},
         {"QT_QUICK_BACKEND", "software"},
         {"QSG_RENDER_LOOP", "basic"},
         {"HOME", folder_.Path().string()},
         {"XDG_DATA_HOME", ""},
         {"DBUS_SESSION_BUS_ADDRESS", ""}});
    while (test::ReadWholeFile(log).find("screen LoginUI is ready") == std::string::npos) {
      if (!game.Running()) throw std::runtime_error("coral ended before its login screen: " + test::ReadWholeFile(log));
      if (MsSince(start) > 60'000) throw std::runtime_error("coral showed no login screen within a minute");
      std::this_thread::sleep_for(2ms);
    }
    const double ms = MsSince(start);
    game.Stop();
    return ms;
  }

  test::TempFolder folder_;
  std::optional<test::ChildProcess> sandbox_;
};

TEST_F(WarmLaunch, ShowsTheLoginScreenWithinTwoAndAHalfSeconds) {
  const std::string origin = StartSandbox();
  const std::filesystem::path config = folder_.Path() / "settings.json";
  std::ofstream(config) << Format(R"({"web_api_url": "{0}/router/rest", "geolocation_url": "{0}"})", origin);
  Report("first launch, downloading the content", LaunchToLogin(config), "ms", kWarmLaunchBudgetMs * 10);
  double slowest = 0;
  for (int launch = 0; launch < kLaunches; ++launch) slowest = std::max(slowest, LaunchToLogin(config));
  Report(Format("warm launch to the login screen, slowest of {0}", kLaunches), slowest, "ms", kWarmLaunchBudgetMs);
  EXPECT_LE(slowest, kWarmLaunchBudgetMs);
}

class ClientBudgets : public test::FlowTest {
 protected:
  ClientBudgets() { test::AllowError("nothing handles"); }

  // From the call that opens the screen to the end of its first frame, in real time.
  double Open(UIType type) {
    const auto start = WallClock::now();
    UI().OpenUI(type);
    while (!IsOpen(type)) {
      // The engine's frame alone: the flow's frame would also wait for the sandbox's replies.
      // NOLINTNEXTLINE(bugprone-parent-virtual-call): the flow's own frame is what this passes by
      EngineFixture::Step(kFrame);
      if (MsSince(start) > 10'000) throw test::Stuck(Format("{0} did not open", NameOf(type)));
    }
    return MsSince(start);
  }
  void Close(UIType type) {
    UI().CloseUI(type);
    Await("the screen to go", [&] { return !UI().FindUIByUIType(type); });
  }
};

TEST_F(ClientBudgets, AScreenOpensWithin100msFirstAndWithinAFrameAfterwards) {
  EnterLobby();
  for (const UIType type : {enum_ui_type::SettingUI, enum_ui_type::KnapsackUI, enum_ui_type::MailUI,
                            enum_ui_type::PersonalInfoUI, enum_ui_type::RankUI, enum_ui_type::WelfareUI}) {
    const double first = Open(type);
    Close(type);
    double later = 0;
    for (int again = 0; again < kReopenings; ++again) {
      later = std::max(later, Open(type));
      Close(type);
    }
    Report(Format("{0}: the first opening", NameOf(type)), first, "ms", kFirstOpenBudgetMs);
    Report(Format("{0}: the slowest of {1} later ones", NameOf(type), kReopenings), later, "ms", kLaterOpenBudgetMs);
    EXPECT_LE(first, kFirstOpenBudgetMs) << NameOf(type);
    EXPECT_LE(later, kLaterOpenBudgetMs) << NameOf(type);
  }
}

TEST_F(ClientBudgets, AFullRoomStaysUnder400MB) {
  EnterLobby();
  Tap("btnQuickPlay");
  AwaitScreen(enum_ui_type::FishingCommonUI);
  Await("the loading screen to close", [&] { return !IsOpen(enum_ui_type::LoadingUI); });
  // Robots take the other three seats, and one that leaves is replaced within a second. The own cannon fires all along,
  // as an idle player would be sent back to the hall.
  sandbox::FishingRoomFeature& rooms = Server().Get<sandbox::FishingRoomFeature>();
  const Vec2 sea(960, 700);
  Press(sea);
  // Minutes of play, so that the sea and the effects are at their fullest.
  size_t most_seats = 0;
  size_t most_fish = 0;
  for (int second = 0; second < kPlaySeconds; ++second) {
    rooms.FillWithRobots(Server().Player());
    Pass(1);
    const FishingRoomModule* room = RoomModuleOrNull();
    if (!room) throw test::Stuck("the player was sent out of the room");
    most_seats = std::max(most_seats, room->RoomPlayerList().size());
    most_fish = std::max(most_fish, FishSpawn::Instance()->FishList().size());
  }
  EXPECT_EQ(most_seats, kSeats) << "the robots did not fill the room";
  Release();
  const double now = ResidentMb("VmRSS:");
  const double peak = ResidentMb("VmHWM:");
  Report(Format("a room of {0} seats, up to {1} fish: resident now", most_seats, most_fish), now, "MB",
         kFullRoomBudgetMb);
  Report("  and at the most, client and sandbox together", peak, "MB", kFullRoomBudgetMb);
  EXPECT_LT(peak, kFullRoomBudgetMb);
}

}  // namespace
}  // namespace coral

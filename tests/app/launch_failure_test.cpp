// The launch when a step of it fails, as the player sees it: a box that asks to retry or quit, a retry that takes up
// the step that failed and reaches the login screen, and a quit that ends the game.
#include <chrono>
#include <optional>
#include <string>
#include <tuple>

#include "base/format.h"
#include "content/update/app_root.h"
#include "content/update/asset_updater.h"
#include "engine/engine.h"
#include "engine/widgets/slider.h"
#include "framework/core/ui_types/hot_update_ui.h"
#include "framework/core/ui_types/login_ui.h"
#include "framework/core/ui_types/message_box_ui.h"
#include "framework/ui/ui_manager.h"
#include "sandbox/sandbox.h"
#include "tests/harness/flow/flow_test.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/test_log.h"

namespace coral {
namespace {

using Fault = sandbox::ContentServer::Fault;

class LaunchFailing : public test::FlowTest {
 public:
  // Launches with the first request for `fragment` spoiled, and waits for the box that the failure opens.
  void LaunchFailingOnce(const std::string& fragment, Fault fault) {
    Server().Content().Fail(fragment, fault, 1);
    Launch();
    AwaitScreen(enum_ui_type::MessageBoxUI);
    EXPECT_TRUE(Shown("MessageBoxUI/btnOK"));
    EXPECT_TRUE(Shown("MessageBoxUI/btnRelease"));
    EXPECT_FALSE(IsOpen(enum_ui_type::LoginUI));
  }

  void AwaitQuitQuestion() {
    Await("the question whether to quit",
          [&] { return IsOpen(enum_ui_type::MessageBoxUI) && Text("MessageBoxUI/txtContent") == "确定要退出游戏？"; });
    EXPECT_TRUE(Shown("MessageBoxUI/btnRelease"));
  }

  // Each press closes one box: the retry box gives way to the question, and the question to the retry box again, which
  // still retries.
  void BackKeyAsksAndCancellingBringsTheBoxBack() {
    const std::string retry_text = Text("MessageBoxUI/txtContent");
    PressBack();
    AwaitQuitQuestion();
    Screenshot("MessageBoxUI_quit");
    EXPECT_FALSE(Engine::Get().QuitRequested());
    PressBack();
    Await("the retry box again", [&] { return Text("MessageBoxUI/txtContent") == retry_text; });
    EXPECT_FALSE(Engine::Get().QuitRequested());
    Tap("MessageBoxUI/btnOK");
    AwaitScreen(enum_ui_type::LoginUI);
    EXPECT_FALSE(Engine::Get().QuitRequested());
  }

  // OK on the box fetches the archive that failed once more, and only it, and the launch reaches the login.
  void RetryFetchesTheArchiveAgain(const std::string& failed) {
    Tap("MessageBoxUI/btnOK");
    AwaitScreen(enum_ui_type::LoginUI);
    EXPECT_EQ(Server().Content().Received(failed).size(), 2u);
    EXPECT_EQ(Requests("ab_file_list"), 1u);
  }

  size_t Requests(const std::string& fragment) const { return Server().Content().Received(fragment).size(); }
};

TEST_F(LaunchFailing, AFailedListAsksAndARetryFetchesTheListAgainAndReachesTheLogin) {
  test::ExpectError("ab_file_list");
  LaunchFailingOnce("ab_file_list", Fault::ErrorStatus);
  EXPECT_NE(Text("MessageBoxUI/txtContent").find("重试"), std::string::npos);
  EXPECT_EQ(Requests("ab_file_list"), 1u);
  EXPECT_EQ(Requests(".bundle"), 0u);
  Tap("MessageBoxUI/btnOK");
  AwaitScreen(enum_ui_type::LoginUI);
  EXPECT_EQ(Requests("ab_file_list"), 2u);
  EXPECT_FALSE(Engine::Get().QuitRequested());
}

TEST_F(LaunchFailing, ACutArchiveAsksAndARetryTakesUpThatArchive) {
  test::ExpectError(".bundle");
  LaunchFailingOnce(".bundle", Fault::CutConnection);
  const std::string failed = Server().Content().Received(".bundle").front();
  RetryFetchesTheArchiveAgain(failed);
}

TEST_F(LaunchFailing, AFailedPackageAsksAndARetryLoadsItAndReachesTheLogin) {
  test::ExpectError("下载配置文件失败");
  LaunchFailingOnce("config.pkg", Fault::ErrorStatus);
  EXPECT_EQ(Requests("ab_file_list"), 0u);
  Tap("MessageBoxUI/btnOK");
  AwaitScreen(enum_ui_type::LoginUI);
  EXPECT_EQ(Requests("config.pkg"), 2u);
}

// A device that cannot take a download is told so: the box names the disk, not the network, and a retry once there is
// room takes up what failed. The package is stored first, and then the archives, the largest of which is megabytes.
TEST_F(LaunchFailing, ADeviceWithoutRoomIsToldSoAndARetryOnceThereIsRoomReachesTheLogin) {
  constexpr rlim_t kNoRoomForThePackage = 16 << 10;
  constexpr rlim_t kNoRoomForTheSounds = 1 << 20;
  test::ExpectError("下载配置文件失败");
  test::ExpectError("on the device");
  const auto await_box = [&] {
    Await("the box", [&] { return IsOpen(enum_ui_type::MessageBoxUI); });
    std::string text = Text("MessageBoxUI/txtContent");
    EXPECT_NE(text.find("存储空间"), std::string::npos) << text;
    EXPECT_EQ(text.find("网络"), std::string::npos) << text;
    return text;
  };
  std::optional<test::FileSizeLimit> limit(kNoRoomForThePackage);
  Launch();
  EXPECT_NE(await_box().find("配置"), std::string::npos);
  EXPECT_EQ(Requests("ab_file_list"), 0u);
  limit.reset();
  Screenshot("MessageBoxUI_no_room_for_the_package");

  limit.emplace(kNoRoomForTheSounds);
  Tap("MessageBoxUI/btnOK");
  Await("the box to close", [&] { return !IsOpen(enum_ui_type::MessageBoxUI); });
  EXPECT_NE(await_box().find("资源"), std::string::npos);
  EXPECT_EQ(Requests("config.pkg"), 2u);
  limit.reset();
  Screenshot("MessageBoxUI_no_room_for_an_archive");

  const std::string failed = Server().Content().Received(".bundle").back();
  RetryFetchesTheArchiveAgain(failed);
}

// The bar takes the spinner's place and shows the share of the bytes loaded, none while the total is not known.
TEST_F(LaunchFailing, TheBarShowsTheShareLoaded) {
  test::ExpectError("ab_file_list");
  LaunchFailingOnce("ab_file_list", Fault::ErrorStatus);
  ASSERT_TRUE(IsOpen(enum_ui_type::HotUpdateUI));
  for (const auto& [loaded, total, share] :
       {std::tuple<int64_t, int64_t, float>{1, 4, 25}, {3, 8, 37.5f}, {1, 1, 100}, {0, 0, 0}}) {
    SCOPED_TRACE(Format("{0} of {1}", loaded, total));
    AppRoot::Get().OnProgress(ProgressType::Download, loaded, total);
    EXPECT_TRUE(Shown("HotUpdateUI/slider"));
    EXPECT_FALSE(Shown("HotUpdateUI/LoadingIcon"));
    EXPECT_FLOAT_EQ(Find("HotUpdateUI/slider").Require<ui::Slider>().GetValue(), share);
  }
  Tap("MessageBoxUI/btnOK");
  AwaitScreen(enum_ui_type::LoginUI);
}

TEST_F(LaunchFailing, QuittingFromTheBoxAsksFirstAndThenEndsTheGame) {
  test::ExpectError("ab_file_list");
  LaunchFailingOnce("ab_file_list", Fault::WrongBody);
  Tap("MessageBoxUI/btnRelease");
  AwaitQuitQuestion();
  EXPECT_FALSE(Engine::Get().QuitRequested());
  Tap("MessageBoxUI/btnOK");
  Step();
  EXPECT_TRUE(Engine::Get().QuitRequested());
  EXPECT_FALSE(IsOpen(enum_ui_type::LoginUI));
}

TEST_F(LaunchFailing, TheBackKeyOnTheListsBoxAsksWhetherToQuit) {
  test::ExpectError("ab_file_list");
  LaunchFailingOnce("ab_file_list", Fault::ErrorStatus);
  BackKeyAsksAndCancellingBringsTheBoxBack();
}

TEST_F(LaunchFailing, TheBackKeyOnThePackagesBoxAsksWhetherToQuit) {
  test::ExpectError("下载配置文件失败");
  LaunchFailingOnce("config.pkg", Fault::ErrorStatus);
  BackKeyAsksAndCancellingBringsTheBoxBack();
}

TEST_F(LaunchFailing, ARefusedContentAddressAsksAndARetryReachesTheLogin) {
  test::ExpectError("获取下载地址失败");
  Server().Web().Refuse("client.get.download.url", "服务器维护中");
  Launch();
  AwaitScreen(enum_ui_type::MessageBoxUI);
  EXPECT_EQ(Server().Web().Received("client.get.download.url").size(), 1u);
  EXPECT_EQ(Requests("config.pkg"), 0u);
  Tap("MessageBoxUI/btnOK");
  AwaitScreen(enum_ui_type::LoginUI);
  EXPECT_EQ(Server().Web().Received("client.get.download.url").size(), 2u);
}

// The content address comes a byte a second without end. The call gives up once the time that the largest usual
// answer of the web API takes has run out (its 20 s to begin and 16 s for half a megabyte), and the update screen asks
// to retry; with the pause between bytes under the idle time-out, nothing else would end it.
TEST_F(LaunchFailing, AContentAddressThatTricklesWithoutEndIsAFailureWithinItsDeadline) {
  constexpr double kDeadlineSeconds = 36;
  constexpr double kSlackSeconds = 4;
  test::ExpectError("获取下载地址失败");
  test::AllowError("web call client.get.download.url failed");
  Server().Web().Trickle("client.get.download.url");
  const auto started = std::chrono::steady_clock::now();
  Launch();
  AwaitScreen(enum_ui_type::MessageBoxUI, kDeadlineSeconds + kSlackSeconds);
  const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - started;
  EXPECT_LE(waited.count(), kDeadlineSeconds + kSlackSeconds);
  EXPECT_EQ(Text("MessageBoxUI/txtContent"), "网络连接失败，请检查网络设置。\n点击“确定”重试，点击“取消”退出游戏。");
  EXPECT_TRUE(IsOpen(enum_ui_type::HotUpdateUI));
  EXPECT_FALSE(IsOpen(enum_ui_type::LoginUI));
}

}  // namespace
}  // namespace coral

// The packaged inner game from the hall, as the player sees it: the screen turns to portrait, a tap reaches the server
// and its answer is shown, and "返回大厅" turns the screen back to the hall; twice in one run. A game left running at
// the last sign-in comes back by itself, and one that ended meanwhile hands the player back to the lobby.
#include <filesystem>

#include "account/game_player.h"
#include "app/client.h"
#include "content/assets/bundle_manager.h"
#include "content/assets/context.h"
#include "content/assets/script_host.h"
#include "content/tables/global_tables.h"
#include "content/update/app_root.h"
#include "engine/engine.h"
#include "engine/screen.h"
#include "framework/core/sys_defines.h"
#include "framework/core/ui_types/award_ui.h"
#include "framework/core/ui_types/fishing_select_ui.h"
#include "framework/core/ui_types/loading_ui.h"
#include "framework/core/ui_types/login_ui.h"
#include "framework/core/ui_types/main_ui.h"
#include "framework/core/ui_types/message_box_ui.h"
#include "framework/core/ui_types/move_coin_ui.h"
#include "framework/core/ui_types/notice_ui.h"
#include "framework/core/ui_types/setting_ui.h"
#include "framework/core/ui_types/welfare_ui.h"
#include "framework/ui/common_module.h"
#include "framework/ui/game_controller.h"
#include "framework/ui/ui_manager.h"
#include "hall/hub/last_game_hub.h"
#include "net/protocol/platform/player.h"
#include "net/protocol/platform/shop.h"
#include "net/protocol/room/gate.h"
#include "platform/platform.h"
#include "sandbox/account.h"
#include "sandbox/sandbox.h"
#include "tests/harness/flow/flow_test.h"
#include "tests/support/test_log.h"

namespace coral {
namespace {

constexpr int32_t kTapGame = 1002;
constexpr int32_t kTapGameGroup = 2;
constexpr int32_t kJoin = 1;
constexpr int32_t kQuit = 2;
constexpr char kHallScreen[] = "Assets/Resources_HotUpdate/UIPrefab/SettingUI.prefab";

class InnerGame : public test::FlowTest {
 public:
  InnerGame() {
    // The games that ship with the app, as the build packs them.
    std::filesystem::copy(test::BuildFolder() / "packaged/TapGame",
                          GetClient().GetPlatform().PackagedFolder() / "TapGame",
                          std::filesystem::copy_options::recursive);
  }

  void ToHall() {
    Launch();
    AwaitScreen(enum_ui_type::LoginUI);
    Tap("btnStartGame");
    AwaitScreen(enum_ui_type::MainUI);
    Await("the loading screen to close", [&] { return !IsOpen(enum_ui_type::LoadingUI); });
  }

  // The guest's account has the tap game running, as a sign-in on another day left it.
  void LeaveTheTapGameRunning() {
    sandbox::Account& guest = Server().Player();
    guest.running_group = kTapGameGroup;
    guest.running_game_data = "taps 4";
  }

  // Signs in and waits for the game to come back without a tap on its card. The lobby asks for the last game as soon
  // as the loading screen opens it, so the game is entered under the loading screen's last strokes.
  void SignInToTheRunningGame() {
    Launch();
    AwaitScreen(enum_ui_type::LoginUI);
    Tap("btnStartGame");
    AwaitShown("btnTap");
    Await(
        "the loading screen and the coin transition to end",
        [&] { return !IsOpen(enum_ui_type::LoadingUI) && !IsOpen(enum_ui_type::MoveCoinUI); }, 5);
  }

  // Into the tap game from the lobby, until its screen takes taps.
  void EnterTheTapGame() {
    CloseAnnouncement();
    Tap("Unopen");
    AwaitShown("btnTap");
    Await(
        "the coin transition to end", [&] { return !IsOpen(enum_ui_type::MoveCoinUI); }, 5);
    ASSERT_TRUE(screen::IsPortrait());
  }

  // The lobby as a player finds it: upright and with its own archives to open screens from.
  void ExpectTheHall() {
    EXPECT_TRUE(IsOpen(enum_ui_type::MainUI));
    EXPECT_FALSE(screen::IsPortrait());
    EXPECT_FALSE(AppRoot::Get().IsInnerGameRunning());
    EXPECT_TRUE(Context::Hall().bundle_mgr->GetAssetBundleName(kHallScreen)) << "the hall's archives are mounted";
    Screenshot("HallAfterTheGame");
    // A screen of the hall's archives opens and can be closed again.
    CloseAnnouncement();
    Await(
        "the coin transition to end", [&] { return !IsOpen(enum_ui_type::MoveCoinUI); }, 5);
    Tap("btnSetting");
    AwaitScreen(enum_ui_type::SettingUI);
  }

  // The announcement greets the player in the hall, over the game cards.
  void CloseAnnouncement() {
    Pass(0.5);
    if (IsOpen(enum_ui_type::NoticeUI)) Tap("NoticeUI/btnRelease");
    // A close button holds every click back for a moment.
    Pass(1.2);
  }

  // Signs in with the tap game left running, and holds the question about it until the test lets it go.
  void ToHallWhileTheLastGameIsAskedAbout() {
    LeaveTheTapGameRunning();
    Server().Hold<kxproto::CLPFLastGameQueryReq>();
    ToHall();
    Await("the question about the last game",
          [&] { return !Server().Received<kxproto::CLPFLastGameQueryReq>().empty(); });
    Pass(1);
  }

  // The game that came back is upright alone on the screen, and its back button leads to the hall.
  void ExpectTheGameToHoldTheScreenAndLeadBackToTheHall(std::string_view picture) {
    Await(
        "the coin transition to end", [&] { return !UI().FindUIByUIType(enum_ui_type::MoveCoinUI); }, 5);
    Screenshot(picture);
    EXPECT_TRUE(screen::IsPortrait());
    EXPECT_EQ(UI().GetDicOpenUIs(), std::vector<UIType>{}) << "no screen of the hall is left over the game";
    ASSERT_TRUE(CanTap(Find("btnTap"))) << "the game's screen is on top";

    Tap("btnBack");
    AwaitScreen(enum_ui_type::MainUI);
    ExpectTheHall();
  }
};

// The portrait game at every shape of phone held upright, from a tablet's 3:4 to 9:21: it fills the screen, its buttons
// stay on it and take taps, and the hall comes back in landscape.
TEST_F(InnerGame, FillsEveryUprightShapeOfWindow) {
  ToHall();
  CloseAnnouncement();
  Tap("Unopen");
  AwaitShown("btnTap");
  Await(
      "the coin transition to end", [&] { return !IsOpen(enum_ui_type::MoveCoinUI); }, 5);
  LookAtEveryShape(Engine::Get().Root(), "TapGame", {.upright = true});
  EXPECT_EQ(screen::Size(), Vec2(1080, 1920));
  Tap("btnBack");
  AwaitScreen(enum_ui_type::MainUI);
  EXPECT_EQ(screen::Size(), Vec2(1920, 1080));
}

TEST_F(InnerGame, IsEnteredPlayedAndLeftTwice) {
  ToHall();
  for (int round = 1; round <= 2; ++round) {
    CloseAnnouncement();
    // The lobby's "more games" card is the door.
    Tap("Unopen");
    AwaitShown("btnTap");
    // The coin transition plays over the game's screen first.
    Await(
        "the coin transition to end", [&] { return !IsOpen(enum_ui_type::MoveCoinUI); }, 5);
    ASSERT_TRUE(CanTap(Find("btnTap")));
    EXPECT_TRUE(screen::IsPortrait());
    Tap("btnTap");
    Await("the server's answer", [&] { return Shown("txtScore") && Text("txtScore") == "得分：1"; });
    Screenshot("TapGame");
    Tap("btnBack");
    AwaitScreen(enum_ui_type::MainUI);
    EXPECT_FALSE(screen::IsPortrait());
    EXPECT_FALSE(Shown("btnTap"));
  }
}

// The game has taken its screen down and asked to leave, and the quit's answer never comes: the connection drops and
// comes back, or the gate sends the player back to the login screen, or the quit is refused and then the gate does so.
// Whatever comes next, the hall the player gets back is upright and whole.
enum class QuitLost { Dropped, Kicked, Refused };

class InnerGameQuitLost : public InnerGame, public testing::WithParamInterface<QuitLost> {};

TEST_P(InnerGameQuitLost, TheHallComesBackUprightWithItsArchives) {
  ToHall();
  EnterTheTapGame();
  const size_t requests = Server().Received<kxproto::CLGTAccessServiceReq>().size();
  if (GetParam() == QuitLost::Refused) {
    Server().Refuse<kxproto::CLGTAccessServiceReq>(1);
  } else {
    Server().Hold<kxproto::CLGTAccessServiceReq>();
  }
  Tap("btnBack");
  Await("the quit", [&] { return Server().Received<kxproto::CLGTAccessServiceReq>().size() > requests; });
  EXPECT_EQ(Server().Received<kxproto::CLGTAccessServiceReq>().back().action, kQuit);
  StepFrames(3);
  Screenshot("TapGameQuitLost");

  switch (GetParam()) {
    case QuitLost::Dropped:
      Server().Drop();
      AwaitScreen(enum_ui_type::MessageBoxUI);
      Server().Release<kxproto::CLGTAccessServiceReq>();
      Tap("MessageBoxUI/btnOnlyOK");
      break;
    case QuitLost::Kicked:
    case QuitLost::Refused:
      Server().Kick(3);
      AwaitScreen(enum_ui_type::MessageBoxUI);
      Server().Release<kxproto::CLGTAccessServiceReq>();
      Tap("MessageBoxUI/btnOnlyOK");
      AwaitScreen(enum_ui_type::LoginUI);
      Await("the loading screen to close", [&] { return !IsOpen(enum_ui_type::LoadingUI); });
      Screenshot("LoginAfterTheGame");
      EXPECT_FALSE(screen::IsPortrait()) << "the login screen is upright";
      Pass(3);
      Tap("btnStartGame");
      break;
  }
  AwaitScreen(enum_ui_type::MainUI);
  Await("the loading screen to close", [&] { return !IsOpen(enum_ui_type::LoadingUI); });
  ExpectTheHall();
  // The server has let the player go too, whichever way the last answer went.
  Await("the game's group to be left", [&] { return Server().Player().running_group == 0; });
  EXPECT_EQ(Server().Received<kxproto::CLGTAccessServiceReq>().back().action, kQuit);
}

INSTANTIATE_TEST_SUITE_P(Roads, InnerGameQuitLost,
                         testing::Values(QuitLost::Dropped, QuitLost::Kicked, QuitLost::Refused),
                         [](const testing::TestParamInfo<QuitLost>& info) {
                           switch (info.param) {
                             case QuitLost::Dropped:
                               return "Dropped";
                             case QuitLost::Kicked:
                               return "Kicked";
                             case QuitLost::Refused:
                               return "Refused";
                           }
                           return "";
                         });

// At a sign-in that finds a game left running, the lobby asks for it, and the answer is slow: meanwhile the player
// opens the welfare centre from the lobby. When the game comes back, the hall's screens go with the lobby: none is
// left over the game, turned to portrait and without the hall's archives to draw from.
TEST_F(InnerGame, AGameThatComesBackLateTakesTheHallsScreensDown) {
  ToHallWhileTheLastGameIsAskedAbout();
  Tap("btnWelfare");
  AwaitScreen(enum_ui_type::WelfareUI);
  Server().Release<kxproto::CLPFLastGameQueryReq>();
  AwaitShown("btnTap");
  EXPECT_FALSE(IsOpen(enum_ui_type::WelfareUI)) << "the welfare centre went with the lobby";
  ExpectTheGameToHoldTheScreenAndLeadBackToTheHall("TapGameBackLate");
}

// The lobby is on its way back from the room types, under the loading screen's curtain, when a game left running comes
// back: the lobby that the curtain was to open stays shut, and the game keeps the screen.
TEST_F(InnerGame, AGameThatComesBackUnderTheCurtainKeepsTheScreen) {
  ToHallWhileTheLastGameIsAskedAbout();
  Tap("Classics");
  AwaitScreen(enum_ui_type::FishingSelectUI);
  Pass(1);
  Tap("FishingSelectUI/btnRelease");
  Await("the curtain", [&] { return static_cast<bool>(UI().FindUIByUIType(enum_ui_type::LoadingUI)); });
  Server().Release<kxproto::CLPFLastGameQueryReq>();
  AwaitShown("btnTap");
  Await("the curtain to lift", [&] { return !UI().FindUIByUIType(enum_ui_type::LoadingUI); });
  ExpectTheGameToHoldTheScreenAndLeadBackToTheHall("TapGameBackUnderTheCurtain");
}

// Two rewards that the server grants while the player is inside the game, a payment that lands and then another: the
// hall's popup and its pictures are in the hall's archives, which are closed meanwhile, and the game keeps the screen
// to itself. Back in the lobby the player is shown both, one after the other, and nothing is lost on the way.
TEST_F(InnerGame, RewardsGrantedDuringTheGameAreShownBackInTheHall) {
  ToHall();
  EnterTheTapGame();
  constexpr int32_t kShopItem = 1;
  const std::vector<kxproto::CLPFItemInfo> gold = {{.item_id = 0, .item_sub_id = 2, .item_count = 60'000}};
  const std::vector<kxproto::CLPFItemInfo> locks = {{.item_id = 1, .item_sub_id = 1, .item_count = 10},
                                                    {.item_id = 1, .item_sub_id = 2, .item_count = 5}};
  Server().Push(
      kxproto::CLPFRechargeSuccessNtf{.content_type = kShopItem, .content_id = 101, .item_len = 1, .items = gold});
  Pass(1);
  Server().Push(
      kxproto::CLPFRechargeSuccessNtf{.content_type = kShopItem, .content_id = 101, .item_len = 2, .items = locks});
  Pass(1);
  EXPECT_FALSE(IsOpen(enum_ui_type::AwardUI));
  EXPECT_EQ(UI().GetDicOpenUIs(), std::vector<UIType>{}) << "no screen of the hall over the game";
  ASSERT_TRUE(CanTap(Find("btnTap")));
  Tap("btnTap");
  Await("the server's answer", [&] { return Text("txtScore") == "得分：1"; });

  Tap("btnBack");
  AwaitScreen(enum_ui_type::MainUI);
  for (const auto& granted : {gold, locks}) {
    AwaitScreen(enum_ui_type::AwardUI, 5);
    const std::vector<ItemInfo> shown = Common().GetShowItemList();
    ASSERT_EQ(shown.size(), granted.size());
    for (size_t i = 0; i < shown.size(); ++i) {
      EXPECT_EQ(shown[i].ItemID, granted[i].item_id);
      EXPECT_EQ(shown[i].ItemSubID, granted[i].item_sub_id);
      EXPECT_EQ(shown[i].ItemCount, granted[i].item_count);
    }
    Pass(1);
    EXPECT_EQ(Find("AwardUI/rectGoods").ChildCount(), static_cast<int>(granted.size()));
    Screenshot(Format("AwardUI_afterTheGame_{0}", granted.size()));
    Tap("AwardUI/btnRelease");
    Await("the popup to close", [&] { return !IsOpen(enum_ui_type::AwardUI); });
  }
  Pass(1);
  EXPECT_FALSE(IsOpen(enum_ui_type::AwardUI)) << "each reward is shown once";
}

TEST_F(InnerGame, WithNoGameListedTheCardSaysSo) {
  ToHall();
  CloseAnnouncement();
  RunHallScript("DestoryInnerGame()");
  Tap("Unopen");
  Pass(0.5);
  EXPECT_EQ(test::ToastsShown(), std::vector<std::string>{"暂未开放"});
  EXPECT_FALSE(Shown("btnTap"));
}

TEST_F(InnerGame, ARunningGameComesBackAtSignInAndIsLeftToTheLobby) {
  LeaveTheTapGameRunning();
  SignInToTheRunningGame();
  EXPECT_TRUE(AppRoot::Get().IsInnerGameRunning());
  EXPECT_EQ(AppRoot::Get().CurGameId(), kTapGame);
  EXPECT_TRUE(screen::IsPortrait());
  EXPECT_FALSE(IsOpen(enum_ui_type::MainUI));
  const auto joins = Server().Received<kxproto::CLGTAccessServiceReq>();
  ASSERT_FALSE(joins.empty());
  EXPECT_EQ(joins.back().group_id, kTapGameGroup);
  EXPECT_EQ(joins.back().action, kJoin);

  ASSERT_TRUE(CanTap(Find("btnTap")));
  Tap("btnTap");
  Await("the server's answer", [&] { return Shown("txtScore") && Text("txtScore") == "得分：1"; });
  Tap("btnBack");
  AwaitScreen(enum_ui_type::MainUI);
  EXPECT_FALSE(screen::IsPortrait());
  EXPECT_FALSE(Shown("btnTap"));
  // The lobby asks once more, hears that nothing runs, and stays.
  Await("the running game to be forgotten", [&] { return !Player().running_game_server; });
  EXPECT_EQ(Server().Player().running_group, 0);
  Pass(1);
  EXPECT_FALSE(AppRoot::Get().IsInnerGameRunning());
  EXPECT_TRUE(IsOpen(enum_ui_type::MainUI));
}

TEST_F(InnerGame, AGameThatEndedMeanwhileClosesItsScreensAndTheyOpenAgainInTheLobby) {
  LeaveTheTapGameRunning();
  SignInToTheRunningGame();
  // A box the game put up, which is still up when the game ends.
  UI().OpenMessageBoxUI({.content = "再来一局？"});
  AwaitScreen(enum_ui_type::MessageBoxUI);

  // The round ends on the server while the player is away; the next question about the last game says so.
  Server().Player().running_group = 0;
  LastGames().SendLastGameQueryReq();
  AwaitScreen(enum_ui_type::MainUI);
  EXPECT_FALSE(IsOpen(enum_ui_type::MessageBoxUI));
  EXPECT_FALSE(AppRoot::Get().IsInnerGameRunning());
  EXPECT_FALSE(screen::IsPortrait());
  EXPECT_FALSE(Player().running_game_server);

  CloseAnnouncement();
  Await(
      "the coin transition to end", [&] { return !IsOpen(enum_ui_type::MoveCoinUI); }, 5);
  // Closed through the screen manager, the box is no longer counted as open, so the lobby's next one shows.
  UI().OpenMessageBoxUI({.content = "确定返回登录界面"});
  AwaitScreen(enum_ui_type::MessageBoxUI);
  EXPECT_EQ(Text("MessageBoxUI/txtContent"), "确定返回登录界面");
  Tap("MessageBoxUI/btnOnlyOK");
  Await("the box to close", [&] { return !IsOpen(enum_ui_type::MessageBoxUI); });
  Tap("btnSetting");
  AwaitScreen(enum_ui_type::SettingUI);
}

TEST_F(InnerGame, AGameThatFailsToBootLeavesTheHallWorkingForAnother) {
  test::ExpectError("cannot start the game Sunken");
  // What its archive manager finds of it: nothing.
  for (const char* missing : {"No ab_file_list", "No AssetBundleManifest", "No AssetBundle_Build_List"}) {
    test::AllowError(missing);
  }
  ToHall();
  CloseAnnouncement();
  // A game whose content was never delivered: its boot script is nowhere.
  auto broken = std::make_shared<THotUpdate>(
      THotUpdate{.Id = 99, .GameId = 1099, .NameCN = "沉船寻宝", .NameEN = "Sunken", .GameGroupType = 2});
  AppRoot::Get().GoToGame(broken, false);
  // The join, and then the quit of the game's group once its boot has failed.
  Await("the game's group to be left", [&] { return Server().Received<kxproto::CLGTAccessServiceReq>().size() == 2; });
  StepFrames(5);
  EXPECT_FALSE(AppRoot::Get().IsInnerGameRunning());
  EXPECT_EQ(AppRoot::Get().CurGameId(), 0);
  EXPECT_FALSE(screen::IsPortrait());
  EXPECT_TRUE(IsOpen(enum_ui_type::MainUI)) << "the hall is as it was";

  AppRoot::Get().HallToGame(kTapGame);
  AwaitShown("btnTap");
  EXPECT_TRUE(AppRoot::Get().IsInnerGameRunning());
  EXPECT_TRUE(screen::IsPortrait());
}

}  // namespace
}  // namespace coral

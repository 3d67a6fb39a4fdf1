// The settings from the lobby, the level-up, the novice guide and the wait for a game's end.
#include "content/assets/audio_manager.h"
#include "engine/widgets/slider.h"
#include "framework/core/sys_defines.h"
#include "framework/core/ui_types/level_up_ui.h"
#include "framework/core/ui_types/loading_ui.h"
#include "framework/core/ui_types/login_ui.h"
#include "framework/core/ui_types/main_ui.h"
#include "framework/core/ui_types/message_box_ui.h"
#include "framework/core/ui_types/notice_ui.h"
#include "framework/core/ui_types/novice_guide_ui.h"
#include "framework/core/ui_types/register_ui.h"
#include "framework/core/ui_types/sail_gift_ui.h"
#include "framework/core/ui_types/setting_ui.h"
#include "framework/core/ui_types/wait_for_game_end_ui.h"
#include "framework/ui/ui_manager.h"
#include "hall/hub/guide_hub.h"
#include "net/protocol/platform/notices.h"
#include "net/protocol/platform/player.h"
#include "net/protocol/platform/tasks.h"
#include "net/protocol/platform/welfare.h"
#include "net/protocol/room/entry.h"
#include "net/protocol/room/fishing_hall.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "sandbox/features/profile.h"
#include "sandbox/features/tasks.h"
#include "sandbox/ledger.h"
#include "sandbox/roster.h"
#include "sandbox/sandbox.h"
#include "tests/hall/screens/hall_flow.h"

namespace coral {
namespace {

using namespace kxproto;

using HallScreens = test::HallFlow;

// Follows both volumes through the live audio manager, the preferences file and the reopened
// slider. The effects level is read once from the audio manager and later checks compare with that
// reading, so they need no exact figure.
TEST_F(HallScreens, TheVolumesActAtOnceAndAreKeptForTheNextStart) {
  ToLobby();
  Tap("btnSetting");
  AwaitScreen(enum_ui_type::SettingUI);
  EXPECT_EQ(Text("PlayerName"), "昵称：" + Player().nick_name + "\nID：" + std::to_string(Player().user_id));
  // Dragged to the far left and to the middle.
  Drag("SliderMusic", {-600, 0});
  Drag("SliderSound", {-100, 0});
  Pass(0.2);
  EXPECT_FLOAT_EQ(Audio().GetBGMVolumScale(), 0);
  const float effects = Audio().GetEFFVolumScale();
  // Where the drag ends on the scale depends on the track's width, so a range is checked; it
  // leaves out both 0 and 1, and a slider stuck at either end fails.
  EXPECT_GT(effects, 0.3f);
  EXPECT_LT(effects, 0.8f);
  Tap("MainSetting/btnSure");
  Await("the settings to close", [&] { return !IsOpen(enum_ui_type::SettingUI); });

  // What the next start reads.
  Platform::Get().Prefs().Save();
  // A second Preferences object reads the file from disk, so the live one's memory cannot satisfy
  // the checks. The fallback of 1 differs from both expected values, 0 and something under 0.8, so
  // a key that was not written fails the test.
  const Preferences next_start(Platform::Get().DataFolder() / "preferences.ini");
  EXPECT_FLOAT_EQ(next_start.GetFloat("bgmVolumScale", 1), 0);
  EXPECT_FLOAT_EQ(next_start.GetFloat("effVolumScale", 1), effects);

  // Reopened, the sliders stand where they were left.
  Tap("btnSetting");
  AwaitScreen(enum_ui_type::SettingUI);
  EXPECT_FLOAT_EQ(Find("SliderSound").Require<ui::Slider>().GetValue(), effects);
}

TEST_F(HallScreens, CancellingTheSwitchOfAccountKeepsThePlayerSignedIn) {
  ToLobby();
  Tap("btnSetting");
  AwaitScreen(enum_ui_type::SettingUI);
  Tap("SwitchID");
  AwaitScreen(enum_ui_type::MessageBoxUI);
  EXPECT_EQ(Text("MessageBoxUI/txtContent"), "确定返回登录界面");
  Tap("MessageBoxUI/btnRelease");
  // The second gives a logout request time to reach the sandbox; straight after the tap, an empty
  // list would prove little.
  Pass(1);
  EXPECT_TRUE(IsOpen(enum_ui_type::SettingUI));
  EXPECT_TRUE(Server().Received<CLPFLogoutReq>().empty());
}

TEST_F(HallScreens, ALevelUpShowsTheLevelAndItsRewards) {
  ToLobby();
  const int32_t level = Player().level;
  // The experience is added on the server's side and nothing is tapped, so the screen has to open
  // by itself.
  Server().GetLedger().AddLevelExp(Server().Player(), 1'000'000);
  AwaitScreen(enum_ui_type::LevelUpUI);
  EXPECT_GT(Player().level, level);
  EXPECT_EQ(Text("LevelUpUI/txtLevel"), std::to_string(Player().level));
  Tap("LevelUpUI/btnOk");
  Await("the level-up to close", [&] { return !IsOpen(enum_ui_type::LevelUpUI); });
}

TEST_F(HallScreens, TheGuideStartsTheBestRoomAndPagesThroughItsCards) {
  // The account is made to look new before the sign-in, because the lobby asks for the guide's
  // steps on its first opening.
  sandbox::Account& newcomer = Server().GetRoster().Newcomer();
  newcomer.State<sandbox::ProfileFeature::FirstPackage>().fetched = false;
  newcomer.State<sandbox::TasksFeature::Guide>().finished.clear();
  SignInAsGuest();
  // The lobby's first opening asks for the finished guide steps; a newcomer's answer makes it fetch the first
  // package, whose gift comes first, over the day's announcement; taking it starts the guide.
  Await("the loading screen to close", [&] { return !IsOpen(enum_ui_type::LoadingUI); });
  AwaitScreen(enum_ui_type::SailGiftUI);
  EXPECT_EQ(Server().Received<CLPFGuideDataQueryReq>().size(), 1u);
  ASSERT_EQ(Server().Received<CLPFFirstPackageFetchReq>().size(), 1u);
  Pass(1);
  Tap("SailGiftUI/btnRelease");
  AwaitScreen(enum_ui_type::NoviceGuideUI);
  EXPECT_TRUE(Shown("State_1"));
  EXPECT_FALSE(Shown("State_2"));
  // Past the lock that the gift's button set on every click.
  Pass(1);
  Tap("ButtonContinue1");
  Await("the site entry", [&] { return !Server().Received<CLFMEnterSiteReq>().empty(); });
  ASSERT_EQ(Server().Received<CLPFGuideDataActRpt>().size(), 1u);
  EXPECT_EQ(Server().Received<CLPFGuideDataActRpt>()[0].flag, 1);
  EXPECT_GT(Sys().room_config_id, 0);
  // The last ordinary room type that a newcomer's gun and gold open, the lost city; the server chooses the room and
  // the seat, and there is no password.
  Await("the room's entry", [&] { return !Server().Received<CLFREnterGameWithPasswordReq>().empty(); });
  const CLFREnterGameWithPasswordReq entry = Server().Received<CLFREnterGameWithPasswordReq>()[0];
  EXPECT_EQ(entry.config_id, 3);
  EXPECT_EQ(entry.room_id, -1);
  EXPECT_EQ(entry.seat_id, -1);
  EXPECT_EQ(entry.password, -1);
}

// The returning player switches accounts and registers a new one by phone in the same run: the newcomer is asked for
// the guide's steps too, and handed the first package.
TEST_F(HallScreens, ANewcomerSignedInAfterASwitchOfAccountIsHandedTheFirstPackage) {
  ToLobby();
  Await("the guide's flags", [&] { return Guides().GetFinishedGuideFlags().has_value(); });
  const int32_t returning = Player().user_id;
  Tap("btnSetting");
  AwaitScreen(enum_ui_type::SettingUI);
  Tap("SwitchID");
  AwaitScreen(enum_ui_type::MessageBoxUI);
  Tap("MessageBoxUI/btnOK");
  Await("the login screen", [&] { return IsOpen(enum_ui_type::LoginUI) && !IsOpen(enum_ui_type::LoadingUI); });
  // Past the lock that the sign-in buttons hold every click with.
  Pass(2);
  Tap("btnPhoneStart");
  AwaitScreen(enum_ui_type::RegisterUI);
  Pass(1);
  Tap("Login/BtnRegister");
  Type("Register/ID", "coral02");
  Tap("Register/BtnVerify");
  Await("the SMS code", [&] { return !Server().LastSmsCode().empty(); });
  Type("Register/Verify", Server().LastSmsCode());
  Type("Register/Password", "Pearl2024");
  Type("Register/AgainPassword", "Pearl2024");
  Tap("Register/BtnRegister");

  // Both players see the main screen, so its being open is not enough: the id must have changed
  // too, and the loading screen must be gone.
  Await("the hall", [&] {
    return Player().user_id != returning && IsOpen(enum_ui_type::MainUI) && !IsOpen(enum_ui_type::LoadingUI);
  });
  AwaitScreen(enum_ui_type::SailGiftUI);
  Pass(0.5);
  Screenshot("TheNewcomersGift");
  EXPECT_NE(Player().user_id, returning);
  // One query for each sign-in, but one fetch in the whole run: the returning player causes none,
  // so the single request is the newcomer's.
  EXPECT_EQ(Server().Received<CLPFGuideDataQueryReq>().size(), 2u);
  EXPECT_EQ(Server().Received<CLPFFirstPackageFetchReq>().size(), 1u);
}

TEST_F(HallScreens, AReturningPlayerMeetsNeitherTheGiftNorTheGuide) {
  ToLobby();
  Await("the guide's flags", [&] { return Guides().GetFinishedGuideFlags().has_value(); });
  // The flags show that the answer has come; two more seconds give a gift or guide time to open.
  // Without them the checks for absence could pass too early.
  Pass(2);
  EXPECT_EQ(Server().Received<CLPFGuideDataQueryReq>().size(), 1u);
  EXPECT_TRUE(Server().Received<CLPFFirstPackageFetchReq>().empty());
  EXPECT_FALSE(IsOpen(enum_ui_type::SailGiftUI));
  EXPECT_FALSE(IsOpen(enum_ui_type::NoviceGuideUI));
}

TEST_F(HallScreens, TheSecondStepReportsOnItsLastCardAndIgnoresLaterTaps) {
  ToLobby();
  // The parameter opens the guide straight at step 2, without a newcomer's sign-in. Of the three
  // taps below, the first turns Tip1 to Tip2, the second sends no report yet, and the third closes
  // the guide and reports flag 2.
  UI().OpenUI(enum_ui_type::NoviceGuideUI, {2});
  AwaitScreen(enum_ui_type::NoviceGuideUI);
  EXPECT_TRUE(Shown("State_2"));
  EXPECT_FALSE(Shown("State_1"));
  EXPECT_TRUE(Shown("Tip1"));
  Tap("ButtonContinue2");
  EXPECT_TRUE(Shown("Tip2"));
  EXPECT_FALSE(Shown("Tip1"));
  Tap("ButtonContinue2");
  EXPECT_TRUE(Server().Received<CLPFGuideDataActRpt>().empty());
  Tap("ButtonContinue2");
  Await("the guide to close", [&] { return !IsOpen(enum_ui_type::NoviceGuideUI); });
  // Leaves time for a second report to arrive, which the count of exactly one would then catch.
  Pass(0.5);
  ASSERT_EQ(Server().Received<CLPFGuideDataActRpt>().size(), 1u);
  EXPECT_EQ(Server().Received<CLPFGuideDataActRpt>()[0].flag, 2);
}

TEST_F(HallScreens, AGameTheHallCannotResumeIsWaitedOutWithCyclingDots) {
  constexpr int32_t kUnknownGroup = 4'321;
  Server().GetRoster().Newcomer().running_group = kUnknownGroup;
  SignInAsGuest();
  AwaitScreen(enum_ui_type::WaitForGameEndUI);
  const std::string tips = "当前游戏正在进行中，请稍候";
  EXPECT_EQ(Text("txtContent"), tips + ".");
  const size_t asked = Server().Received<CLPFLastGameQueryReq>().size();
  // The extra 0.05 s puts this check just after a change of the dots, and the whole seconds that
  // follow keep that distance: the checks fall at about 1.05, 2.05 and 3.05 s, and the last finds
  // three dots wrapped back to one.
  Pass(1.05);
  EXPECT_EQ(Text("txtContent"), tips + "..");
  Pass(1);
  EXPECT_EQ(Text("txtContent"), tips + "...");
  Screenshot("WaitForGameEndUI_dots");
  Pass(1);
  EXPECT_EQ(Text("txtContent"), tips + ".");
  Pass(0.2);
  // About 3.25 s have passed since the count was taken, with one query for each whole second.
  EXPECT_EQ(Server().Received<CLPFLastGameQueryReq>().size(), asked + 3);
  // The game ends on the server alone; the hall learns of it from a later query, and at one a
  // second the 3 s allowed are ample.
  Server().Player().running_group = 0;
  Await(
      "the wait to end", [&] { return !IsOpen(enum_ui_type::WaitForGameEndUI); }, 3);
  EXPECT_FALSE(Player().running_game_server);
}

}  // namespace
}  // namespace coral

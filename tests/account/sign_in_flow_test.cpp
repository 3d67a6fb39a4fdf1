// Signing in by real taps, from the launch to the hall, against the sandbox: as a guest, by phone and through WeChat,
// and what the player sees when the server refuses, kicks, drops or is not there.
#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <tuple>
#include <utility>

#include "account/game_player.h"
#include "account/login_module.h"
#include "account/login_services.h"
#include "account/net_controller.h"
#include "account/stored_keys.h"
#include "app/client.h"
#include "base/log.h"
#include "engine/scenes.h"
#include "engine/widgets/button.h"
#include "framework/core/message_center.h"
#include "framework/core/service.h"
#include "framework/core/sys_defines.h"
#include "framework/core/ui_types/fishing_common_ui.h"
#include "framework/core/ui_types/loading_ui.h"
#include "framework/core/ui_types/login_ui.h"
#include "framework/core/ui_types/main_ui.h"
#include "framework/core/ui_types/message_box_ui.h"
#include "framework/core/ui_types/notice_ui.h"
#include "framework/core/ui_types/register_ui.h"
#include "framework/core/ui_types/setting_ui.h"
#include "framework/core/ui_types/style_ui.h"
#include "framework/core/ui_types/terms_ui.h"
#include "framework/ui/client_events.h"
#include "framework/ui/controller_services.h"
#include "framework/ui/game_controller.h"
#include "framework/ui/touch_options.h"
#include "framework/ui/ui_manager.h"
#include "net/errcode_helper.h"
#include "net/net_interfaces.h"
#include "net/protocol/platform/player.h"
#include "net/protocol/room/gate.h"
#include "net/protocol/room/login_reply.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "platform/secret_store.h"
#include "sandbox/sandbox.h"
#include "tests/harness/flow/flow_test.h"
#include "tests/net/silent_port.h"

namespace coral {
namespace {

using namespace kxproto;

constexpr char kAccount[] = "coral01";
constexpr char kPassword[] = "Pearl2024";
constexpr char kSignInLost[] = "抱歉，与服务器连接被中断，请检查本地网络设置。";
constexpr char kCannotConnect[] = "连接服务器失败，请稍后再试！";
constexpr double kPhoneButtonLockSeconds = 1;
constexpr double kGuestButtonLockSeconds = 2;
// The connection's two loops: a keep-alive every 10 s while signed in, and after a loss a sign-in every 8 s.
constexpr double kKeepAliveSeconds = 10;
constexpr double kReconnectSeconds = 8;
// The first launch downloads the hall's content.
constexpr double kLaunchSeconds = 120;

class SignIn : public test::FlowTest {
 protected:
  Platform& Device() const { return GetClient().GetPlatform(); }

  void ToLoginScreen() {
    Launch();
    AwaitLoginScreen(kLaunchSeconds);
  }

  // The login screen, with the loading screen that may lead to it gone.
  void AwaitLoginScreen(double timeout_seconds = 30) {
    Await(
        "the login screen", [&] { return IsOpen(enum_ui_type::LoginUI) && !IsOpen(enum_ui_type::LoadingUI); },
        timeout_seconds);
    AwaitScreen(enum_ui_type::LoginUI);
  }

  // The same, and whether a screen of that type was open in any frame on the way.
  bool AwaitLoginScreenSeeing(UIType type) {
    bool seen = false;
    Await("the login screen", [&] {
      seen = seen || IsOpen(type);
      return IsOpen(enum_ui_type::LoginUI) && !IsOpen(enum_ui_type::LoadingUI);
    });
    AwaitScreen(enum_ui_type::LoginUI);
    return seen;
  }

  void AsGuest() {
    ToLoginScreen();
    Tap("btnStartGame");
    AwaitHall();
  }

  // The hall's scene is loaded for a signed-in player, and the lobby is open; what it shows is the hall's to test.
  void AwaitHall() {
    Await("the hall", [&] {
      return scenes::ActiveName() == "MainScene" && !scenes::IsLoading() && !IsOpen(enum_ui_type::LoadingUI) &&
             Controller().player;
    });
    AwaitScreen(enum_ui_type::MainUI);
  }

  // The sign-in buttons hold every click for a moment, as a player would wait for the screen.
  void ToPhoneScreen() {
    Tap("btnPhoneStart");
    AwaitScreen(enum_ui_type::RegisterUI);
    Pass(kPhoneButtonLockSeconds);
  }

  std::string Toast() const { return Text("popupTipsUI(Clone)/TipsFont"); }
  void AwaitToast(const std::string& text) {
    Await(text, [&] { return Shown("popupTipsUI(Clone)/TipsFont") && Toast() == text; });
  }

  // The sign-in buttons are back and no banner hides them.
  void ExpectButtons() {
    AwaitShown("btnStartGame");
    EXPECT_FALSE(Shown("BtnAutoLogin"));
  }

  void RequestCode(const std::string& page) {
    const std::string before = Server().LastSmsCode();
    Type(page + "/ID", kAccount);
    // The cooldown of an earlier code is shared by every page, and the button counts it down.
    Await(
        "the get-code button", [&] { return Text(page + "/Font") == "获取"; }, SysDefines::kVerifyWait + 1);
    Tap(page + "/BtnVerify");
    Screenshot("RegisterUI_" + page);
    Await("the SMS code", [&] { return Server().LastSmsCode() != before && !Server().LastSmsCode().empty(); });
  }

  void FillNewPassword(const std::string& page, const std::string& password) {
    Type(page + "/Verify", Server().LastSmsCode());
    Type(page + "/Password", password);
    Type(page + "/AgainPassword", password);
  }

  // A new account for the phone number, from the login screen to the hall.
  void RegisterByPhone() {
    ToLoginScreen();
    ToPhoneScreen();
    Tap("Login/BtnRegister");
    RequestCode("Register");
    FillNewPassword("Register", kPassword);
    Tap("Register/BtnRegister");
    AwaitHall();
  }

  void SignInByPhone(const std::string& password) {
    Type("Login/ID", kAccount);
    Type("Login/Password", password);
    Tap("Login/BtnLogin");
  }
};

TEST_F(SignIn, AsAGuestReachesTheHallWithAPlayer) {
  AsGuest();
  EXPECT_GE(Player().user_id, 1'000'000);
  EXPECT_EQ(Device().Prefs().GetInt(kLastLoginTypeKey), 1);
  EXPECT_FALSE(Sys().is_disconnect);
}

TEST_F(SignIn, ByPhoneRegistersSignsInAndResetsThePassword) {
  RegisterByPhone();
  EXPECT_EQ(Player().phone, kAccount);
  const int32_t user_id = Player().user_id;
  EXPECT_EQ(Device().Prefs().GetString(kPhoneAccountKey), kAccount);

  // Back at the login screen, the number is filled in; a reset and a sign-in with the new password.
  Controller().ReturnToLogin();
  AwaitLoginScreen();
  ToPhoneScreen();
  EXPECT_EQ(Text("Login/ID"), kAccount);
  EXPECT_EQ(Text("Login/Password"), kPassword);
  Tap("Login/BtnPassword");
  RequestCode("RetrievePassword");
  FillNewPassword("RetrievePassword", "Coral2025");
  Tap("RetrievePassword/BtnRegister");
  AwaitShown("Login/BtnLogin");

  SignInByPhone(kPassword);
  AwaitToast("账号或密码错误");
  SignInByPhone("Coral2025");
  AwaitHall();
  EXPECT_EQ(Player().user_id, user_id);
}

TEST_F(SignIn, WithoutTheAgreementOnlyTheTermsAndTheStyleOpen) {
  ToLoginScreen();
  const auto greyed = [&](const char* button) { return !Find(button).Require<ui::Button>().Interactable(); };
  for (const char* button : {"btnStartGame", "btnPhoneStart", "btnWeiXinStart"}) EXPECT_FALSE(greyed(button));
  Tap("agreeToggle");
  // Unticked, the sign-in buttons grey: they are not to be tapped, and a tap does nothing.
  for (const char* button : {"btnStartGame", "btnPhoneStart", "btnWeiXinStart"}) EXPECT_TRUE(greyed(button)) << button;
  Screenshot("LoginUI_unagreed");
  Tap("btnStartGame");
  Pass(kGuestButtonLockSeconds);
  EXPECT_TRUE(Server().Web().Received("client.get.gate.connection").empty()) << "a sign-in began unagreed";

  for (const UIType terms : {enum_ui_type::UserAgreementUI, enum_ui_type::PrivacyGuidelinesUI}) {
    Tap(terms == enum_ui_type::UserAgreementUI ? "btnAgreement" : "btnPrivacy");
    AwaitScreen(terms);
    Tap(std::string(NameOf(terms)) + "/btnRelease");
    Await("the terms to close", [&] { return !IsOpen(terms); });
    Pass(kClickLockSeconds);  // which a close button holds every click for
  }

  // Two lobby styles; the choice is kept for the next launch.
  Tap("btnStyle");
  AwaitScreen(enum_ui_type::StyleUI);
  EXPECT_TRUE(IsOn("StyleUI/togStyle0"));
  Tap("StyleUI/togStyle1");
  EXPECT_FALSE(IsOn("StyleUI/togStyle0"));
  Tap("StyleUI/btnSure");
  Await("the style screen to close", [&] { return !IsOpen(enum_ui_type::StyleUI); });
  EXPECT_EQ(Sys().hall_style, 1);
  EXPECT_EQ(Device().Prefs().GetInt(kHallStyleKey), 1);
}

// The style screen shows the style kept from before, and the first where the kept one has no toggle.
TEST_F(SignIn, TheStyleScreenShowsTheKeptStyleOrTheFirst) {
  ToLoginScreen();
  for (const auto& [kept, shown] : {std::pair{1, 1}, {0, 0}, {-1, 0}, {2, 0}, {9, 0}}) {
    SCOPED_TRACE(testing::Message() << "kept " << kept);
    Device().Prefs().SetInt(kHallStyleKey, kept);
    Tap("btnStyle");
    AwaitScreen(enum_ui_type::StyleUI);
    EXPECT_EQ(IsOn("StyleUI/togStyle0"), shown == 0);
    EXPECT_EQ(IsOn("StyleUI/togStyle1"), shown == 1);
    Tap("StyleUI/btnSure");
    Await("the style screen to close", [&] { return !IsOpen(enum_ui_type::StyleUI); });
    EXPECT_EQ(Device().Prefs().GetInt(kHallStyleKey), shown);
    Pass(kClickLockSeconds);
  }
}

// The phone's screen: each page its title and panel, a cancel back to the sign-in page with the kept account filled in
// again, and what is typed checked before anything is asked of the server.
TEST_F(SignIn, ThePhoneScreenTurnsItsPagesAndAsksNothingOfWhatItRefuses) {
  Server().GetIdentities().SetPassword(kAccount, kPassword);
  Device().Prefs().SetString(kPhoneAccountKey, kAccount);
  Device().Secrets().Set(kPhonePasswordKey, kPassword);
  ToLoginScreen();
  ToPhoneScreen();
  const auto expect_page = [&](std::string_view title, float height) {
    EXPECT_EQ(Text("RegisterUI/txtTitle"), title);
    EXPECT_EQ(Find("RegisterUI/panel").Size(), Vec2(1040, height));
  };
  const auto asked = [&](const std::string& api) { return Server().Web().Received(api).size(); };
  EXPECT_EQ(Text("Login/Password"), kPassword);
  for (const auto& [button, page, title] : {std::tuple{"Login/BtnRegister", "Register", "注册账号"},
                                            {"Login/BtnPassword", "RetrievePassword", "找回密码"}}) {
    SCOPED_TRACE(page);
    Tap(button);
    expect_page(title, 780);
    EXPECT_EQ(Text(std::string(page) + "/ID"), "");
    Tap(std::string(page) + "/BtnCancel");
    expect_page("账号登录", 640);
    EXPECT_EQ(Text("Login/ID"), kAccount);
    EXPECT_EQ(Text("Login/Password"), kPassword);
  }

  // A password the rule refuses is not sent, however good the account.
  const size_t logins = asked("client.account.login");
  Type("Login/Password", "abc");
  Tap("Login/BtnLogin");
  Pass(1);
  EXPECT_EQ(asked("client.account.login"), logins);

  // Two passwords that differ are told and not sent.
  Tap("Login/BtnRegister");
  Type("Register/ID", "coral05");
  Type("Register/Verify", "123456");
  Type("Register/Password", kPassword);
  Type("Register/AgainPassword", "Pearl2025");
  Tap("Register/BtnRegister");
  AwaitToast("密码设置有误，请重新输入");
  EXPECT_TRUE(Server().Web().Received("client.account.register").empty());
  Tap("Register/BtnCancel");

  // The reset asks for a code only for an account that exists; while a code's wait counts down no second is asked.
  Tap("Login/BtnPassword");
  Type("RetrievePassword/ID", "coral09");
  Tap("RetrievePassword/BtnVerify");
  AwaitToast("该账号没有注册，请先注册");
  EXPECT_TRUE(Server().LastSmsCode().empty());
  RequestCode("RetrievePassword");
  const size_t checks = asked("client.account.check.exist");
  Tap("RetrievePassword/BtnVerify");
  Pass(1);
  EXPECT_EQ(asked("client.account.check.exist"), checks);
}

TEST_F(SignIn, ByPhoneOffersNoCodeForATakenNumber) {
  Server().GetIdentities().SetPassword(kAccount, kPassword);
  ToLoginScreen();
  ToPhoneScreen();
  Tap("Login/BtnRegister");
  Type("Register/ID", kAccount);
  Tap("Register/BtnVerify");
  AwaitToast("您的帐号已经注册过了");
  EXPECT_TRUE(Server().LastSmsCode().empty());
}

TEST_F(SignIn, ThroughWechatByTheBridge) {
  ToLoginScreen();
  Tap("btnWeiXinStart");
  Await("the app id", [&] { return !Server().Web().Received("client.wx.login.get.app.info").empty(); });
  // The phone asks the player and answers with an authorisation code.
  StepFrames(5);
  Device().Phone().wechat_authorised.Raise("auth-code-7");
  AwaitHall();
  const std::string open_id = sandbox::Identities::OpenIdFor("auth-code-7");
  EXPECT_EQ(Device().Secrets().Get(kWechatOpenIdKey), open_id);
  EXPECT_EQ(Device().Prefs().GetInt(kLastLoginTypeKey), 4);
}

TEST_F(SignIn, AutomaticallyAsTheLastTypeAtTheNextLaunch) {
  // What an earlier guest sign-in left behind.
  Device().Prefs().SetInt(kLastLoginTypeKey, 1);
  Launch();
  AwaitScreen(enum_ui_type::LoginUI, kLaunchSeconds);
  EXPECT_TRUE(Shown("BtnAutoLogin"));
  EXPECT_FALSE(Shown("btnStartGame"));
  AwaitHall();
  EXPECT_EQ(Server().Received<CLGTLoginReq>().size(), 1u);
}

// At the next launch the banner names the last way in and, two seconds on, signs in by it: a guest and a known WeChat
// user connect, the phone opens its account screen, and a tap on the banner gives the buttons back instead. A last
// way that the screen does not know asks for the lobby's style.
TEST_F(SignIn, TheNextLaunchResumesTheLastWayInAfterItsBanner) {
  Device().Prefs().SetString(kPhoneAccountKey, kAccount);
  Device().Secrets().Set(kWechatOpenIdKey, sandbox::Identities::OpenIdFor("auth-code-3"));
  enum class Then { Connects, OpensThePhoneScreen, GivesTheButtonsBack, AsksTheStyle };
  struct Case {
    int last;
    std::string_view banner;
    Then then;
  };
  const Case cases[] = {
      {kGuestLogin, "正在游客登录中,请稍后...", Then::Connects},
      {kWechatLogin, "正在微信登录中,请稍后...", Then::Connects},
      {kPhoneLogin, "正在使用手机账号coral01登录中,请稍后...", Then::OpensThePhoneScreen},
      {kGuestLogin, "正在游客登录中,请稍后...", Then::GivesTheButtonsBack},
      {9, "", Then::AsksTheStyle},
  };
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "last " << c.last << ", case " << static_cast<int>(c.then));
    if (!std::exchange(first, false)) Restart();
    Device().Prefs().SetInt(kLastLoginTypeKey, c.last);
    Launch();
    AwaitScreen(enum_ui_type::LoginUI, kLaunchSeconds);
    EXPECT_EQ(Text("txtVersion"), Format("Ver:1.0.0.{0}", SysDefines::kVersion));
    const auto connects = [&] { return Server().Web().Received("client.get.gate.connection").size(); };
    const size_t connected = connects();
    if (c.then == Then::AsksTheStyle) {
      AwaitScreen(enum_ui_type::StyleUI);
      EXPECT_FALSE(Shown("BtnAutoLogin"));
      Pass(3);
      EXPECT_EQ(connects(), connected);
      continue;
    }
    EXPECT_TRUE(Shown("BtnAutoLogin"));
    EXPECT_TRUE(Shown("LoadingIcon"));
    EXPECT_EQ(Text("BtnAutoLogin/txtBanner"), c.banner);
    EXPECT_FALSE(Shown("btnStartGame"));
    if (c.then == Then::GivesTheButtonsBack) {
      Tap("BtnAutoLogin");
      ExpectButtons();
      EXPECT_FALSE(Shown("LoadingIcon"));
      Pass(3);
      EXPECT_EQ(connects(), connected);
      continue;
    }
    Pass(1.5);
    EXPECT_EQ(connects(), connected) << "signed in before the banner's time";
    EXPECT_FALSE(IsOpen(enum_ui_type::RegisterUI));
    Pass(1);
    if (c.then == Then::OpensThePhoneScreen) {
      EXPECT_TRUE(IsOpen(enum_ui_type::RegisterUI));
      EXPECT_EQ(connects(), connected);
    } else {
      EXPECT_GT(connects(), connected) << "not signed in after the banner's time";
      AwaitHall();
    }
  }
  // The known WeChat user was not asked to authorise the game again.
  EXPECT_TRUE(Server().Web().Received("client.wx.login.get.app.info").empty());
}

TEST_F(SignIn, ARefusedLoginSaysWhyAndUntilWhen) {
  Server().Answer<CLGTLoginReq>(CLGTLoginAck{.errcode = 2, .extra_params = R"({"time_string":"2025-07-01 12:00"})"});
  ToLoginScreen();
  Tap("btnStartGame");
  AwaitToast("您的账号已被封停，将于2025-07-01 12:00解封");
  EXPECT_FALSE(Controller().player);
  EXPECT_TRUE(IsOpen(enum_ui_type::LoginUI));

  // A service not open yet says when it opens; another refusal has no date to give.
  for (const auto& [code, until] : {std::pair<int8_t, std::string_view>{5, "，将于2025-07-01 12:00开放"}, {3, ""}}) {
    Pass(kGuestButtonLockSeconds);
    Server().Answer<CLGTLoginReq>(
        CLGTLoginAck{.errcode = code, .extra_params = R"({"time_string":"2025-07-01 12:00"})"});
    Tap("btnStartGame");
    AwaitToast(errcode_helper::GetText<CLGTLoginAck>(code) + std::string(until));
    EXPECT_FALSE(Controller().player);
  }

  Pass(kGuestButtonLockSeconds);
  Tap("btnStartGame");
  AwaitHall();
}

TEST_F(SignIn, AKickShowsItsReasonAndReturnsToTheLoginScreen) {
  AsGuest();
  Server().Kick(3);
  AwaitScreen(enum_ui_type::MessageBoxUI);
  EXPECT_EQ(Text("MessageBoxUI/txtContent"), "您已被管理员请出游戏，如有疑问请联系客服。");
  Tap("MessageBoxUI/btnOnlyOK");
  AwaitLoginScreen();
  ExpectButtons();
}

TEST_F(SignIn, ALogoutEndsWithTheNoticeAndReturnsAtOnce) {
  AsGuest();
  Net().SendLogoutReq();
  EXPECT_FALSE(AwaitLoginScreenSeeing(enum_ui_type::MessageBoxUI)) << "a logout's end was told in a box";
}

// The player switches accounts and, while the server is slow to end the session, sets off for a room by quick play:
// the server's word that the session is over comes under the room's loading screen, and still takes the player to the
// login screen, where a sign-in works again.
TEST_F(SignIn, ALogoutThatEndsUnderALoadingScreenStillReturnsToTheLogin) {
  AsGuest();
  Pass(0.5);
  if (IsOpen(enum_ui_type::NoticeUI)) Tap("NoticeUI/btnRelease");
  Pass(1);
  Server().Hold<CLPFLogoutReq>();
  Tap("btnSetting");
  AwaitScreen(enum_ui_type::SettingUI);
  Tap("SwitchID");
  AwaitScreen(enum_ui_type::MessageBoxUI);
  Tap("MessageBoxUI/btnOK");
  Await("the logout", [&] { return !Server().Received<CLPFLogoutReq>().empty(); });
  Pass(1);
  Tap("SettingUI/btnRelease");
  Pass(1);
  Tap("btnQuickPlay");
  Await("the room's loading screen", [&] { return Sys().scene_type == EnumSceneType::FishScene; });
  ASSERT_TRUE(UI().FindUIByUIType(enum_ui_type::LoadingUI));
  Server().Release<CLPFLogoutReq>();
  // The return does not wait for the room: its screen never opens.
  EXPECT_FALSE(AwaitLoginScreenSeeing(enum_ui_type::FishingCommonUI)) << "the room opened before the return";
  EXPECT_EQ(Sys().scene_type, EnumSceneType::LoginScene);
  Screenshot("LoginAfterALogoutUnderTheLoadingScreen");

  Pass(3);
  Tap("btnStartGame");
  AwaitHall();
}

// A kick while the room's loading screen is up is told once the room stands, not under the loading screen: its box
// says why, and its button returns to the login screen.
TEST_F(SignIn, AKickUnderTheRoomsLoadingScreenIsToldInTheRoom) {
  AsGuest();
  Pass(0.5);
  if (IsOpen(enum_ui_type::NoticeUI)) Tap("NoticeUI/btnRelease");
  Pass(1);
  Tap("btnQuickPlay");
  Await("the room's loading screen", [&] { return Sys().scene_type == EnumSceneType::FishScene; });
  ASSERT_TRUE(UI().FindUIByUIType(enum_ui_type::LoadingUI));
  Server().Kick(3);
  bool told_while_loading = false;
  Await(
      "the box in the room",
      [&] {
        const bool loading = UI().FindUIByUIType(enum_ui_type::LoadingUI);
        told_while_loading = told_while_loading || (loading && IsOpen(enum_ui_type::MessageBoxUI));
        return !loading && IsOpen(enum_ui_type::MessageBoxUI);
      },
      60);
  EXPECT_FALSE(told_while_loading);
  EXPECT_EQ(Text("MessageBoxUI/txtContent"), "您已被管理员请出游戏，如有疑问请联系客服。");
  Screenshot("AKickUnderTheRoomsLoadingScreen");
  Tap("MessageBoxUI/btnOnlyOK");
  AwaitLoginScreen();
  ExpectButtons();
}

TEST_F(SignIn, ALossIsToldAndTheReconnectLoopTriesUntilTheServerIsBack) {
  AsGuest();
  const int32_t user_id = Player().user_id;
  Server().Drop();
  AwaitScreen(enum_ui_type::MessageBoxUI);
  EXPECT_EQ(Text("MessageBoxUI/txtContent"), kSignInLost);

  // The web API is away too: each attempt fails at the gate's address, and the loop tries again every 8 s.
  test::ExpectError("获取网关连接方式失败：");
  test::AllowError("web call client.get.gate.connection failed");
  Server().Http().SetDown(true);
  const size_t logins = Server().Received<CLGTLoginReq>().size();
  Tap("MessageBoxUI/btnOnlyOK");
  Pass(17);
  EXPECT_EQ(Server().Received<CLGTLoginReq>().size(), logins);

  Server().Http().SetDown(false);
  Await(
      "the new sign-in", [&] { return Server().Received<CLGTLoginReq>().size() > logins; }, 10);
  AwaitHall();
  EXPECT_EQ(Player().user_id, user_id);
  EXPECT_FALSE(Sys().is_disconnect);
}

TEST_F(SignIn, ALossBeforeTheLoginReplyOfAReconnectIsToldAgain) {
  AsGuest();
  Server().Drop();
  AwaitScreen(enum_ui_type::MessageBoxUI);
  Server().Hold<CLGTLoginReq>();
  const size_t logins = Server().Received<CLGTLoginReq>().size();
  Tap("MessageBoxUI/btnOnlyOK");
  Await("the reconnect's login", [&] { return Server().Received<CLGTLoginReq>().size() > logins; });
  // That connection drops too, before its reply: the player must hear of it, not sit in a dead hall.
  Server().Drop();
  AwaitScreen(enum_ui_type::MessageBoxUI);
  EXPECT_EQ(Text("MessageBoxUI/txtContent"), kSignInLost);
}

// A game's script may connect on its own, past the sign-in's connect: the login over that connection still clears the
// mark that the last loss left, so that the next loss is told.
TEST_F(SignIn, ALossAfterALoginOverAScriptsConnectionIsTold) {
  ToLoginScreen();
  Server().Hold<CLGTLoginReq>();
  size_t logins = Server().Received<CLGTLoginReq>().size();
  Tap("btnStartGame");
  Await("the login", [&] { return Server().Received<CLGTLoginReq>().size() > logins; });
  Server().Drop();
  AwaitToast(kSignInLost);
  Server().Release<CLGTLoginReq>();

  logins = Server().Received<CLGTLoginReq>().size();
  Service<INetComponent>::Get().ConnectWithTimeout(Sys().ip, static_cast<int32_t>(Sys().port), 5'000);
  Await("the script's login", [&] { return Server().Received<CLGTLoginReq>().size() > logins; });
  AwaitHall();
  Server().Drop();
  AwaitScreen(enum_ui_type::MessageBoxUI);
  EXPECT_EQ(Text("MessageBoxUI/txtContent"), kSignInLost);
}

// The server refuses the login of a reconnect, as for an account blocked meanwhile: the player, in a hall that no
// longer has a session and where nothing would answer, is told why and taken back to the login screen.
TEST_F(SignIn, AReconnectWhoseLoginIsRefusedSaysWhyAndReturnsToTheLoginScreen) {
  AsGuest();
  Server().Drop();
  AwaitScreen(enum_ui_type::MessageBoxUI);
  Server().Answer<CLGTLoginReq>(CLGTLoginAck{.errcode = 2, .extra_params = R"({"time_string":"2025-07-01 12:00"})"});
  const size_t logins = Server().Received<CLGTLoginReq>().size();
  Tap("MessageBoxUI/btnOnlyOK");
  Await("the reconnect's login", [&] { return Server().Received<CLGTLoginReq>().size() > logins; });
  Await("the refusal's box",
        [&] { return IsOpen(enum_ui_type::MessageBoxUI) && Text("MessageBoxUI/txtContent") != kSignInLost; });
  EXPECT_EQ(Text("MessageBoxUI/txtContent"), "您的账号已被封停，将于2025-07-01 12:00解封");
  Screenshot("TheRefusedReconnect");
  Tap("MessageBoxUI/btnOnlyOK");
  AwaitLoginScreen();
  ExpectButtons();
}

// The gate ends the connection as its login reply goes out, while the login screen is still up under the loading
// screen that the reply opens: the player is told in the hall, and goes on from there by the way that the end gives,
// the reconnect loop after a loss and the login screen after a kick.
TEST_F(SignIn, AnEndJustAfterTheLoginReplyIsToldInTheHall) {
  struct Case {
    const char* name;
    std::function<void()> end;
    std::string text;
  };
  const Case cases[] = {
      {"a kick", [&] { Server().Kick(3); }, "您已被管理员请出游戏，如有疑问请联系客服。"},
      {"a loss", [&] { Server().Drop(); }, kSignInLost},
  };
  ToLoginScreen();
  for (const Case& end : cases) {
    SCOPED_TRACE(end.name);
    Server().Hold<CLGTLoginReq>();
    const size_t logins = Server().Received<CLGTLoginReq>().size();
    Tap("btnStartGame");
    Await("the login", [&] { return Server().Received<CLGTLoginReq>().size() > logins; });
    Server().Release<CLGTLoginReq>();
    end.end();
    Await("the box in the hall", [&] {
      return IsOpen(enum_ui_type::MessageBoxUI) && IsOpen(enum_ui_type::MainUI) && !IsOpen(enum_ui_type::LoadingUI);
    });
    EXPECT_EQ(Text("MessageBoxUI/txtContent"), end.text);
    Screenshot(Format("EndJustAfterTheLoginReply_{0}", &end - cases));
    const size_t before_ok = Server().Received<CLGTLoginReq>().size();
    Tap("MessageBoxUI/btnOnlyOK");
    if (&end == &cases[0]) {
      AwaitLoginScreen();
      Pass(3);
    } else {
      Await("the reconnect's login", [&] { return Server().Received<CLGTLoginReq>().size() > before_ok; });
      AwaitHall();
    }
  }
  EXPECT_FALSE(Sys().is_disconnect);
}

TEST_F(SignIn, TheGateDownAtLaunchGivesTheButtonsBack) {
  Server().StopListening();
  ToLoginScreen();
  Tap("btnStartGame");
  AwaitToast(kCannotConnect);
  ExpectButtons();

  Server().Listen();
  StepFrames(150);
  Tap("btnStartGame");
  AwaitHall();
}

// An automatic sign-in that cannot connect takes its banner away and gives the buttons back, whether the gate is
// away or names a port that no connection can have.
TEST_F(SignIn, AnAutomaticSignInThatCannotConnectGivesTheButtonsBack) {
  struct Case {
    const char* name;
    std::function<void()> away;
    std::string toast;
  };
  const Case cases[] = {
      {"the gate away", [&] { Server().StopListening(); }, kCannotConnect},
      {"a port out of range", [&] { Server().Web().SetGatePort(70'000); }, "连接服务器出了点问题，请重新连接"},
  };
  for (const Case& failure : cases) {
    SCOPED_TRACE(failure.name);
    Device().Prefs().SetInt(kLastLoginTypeKey, 1);
    failure.away();
    Launch();
    AwaitScreen(enum_ui_type::LoginUI, kLaunchSeconds);
    EXPECT_TRUE(Shown("BtnAutoLogin"));
    AwaitToast(failure.toast);
    ExpectButtons();
    EXPECT_FALSE(Controller().player);
    Server().Listen();
    Restart();
  }
}

TEST_F(SignIn, TheWebApiDownAtSignInGivesTheButtonsBack) {
  ToLoginScreen();
  test::ExpectError("获取网关连接方式失败：");
  test::ExpectError("web call client.get.gate.connection failed");
  Server().Http().SetDown(true);
  Tap("btnStartGame");
  AwaitToast(kCannotConnect);
  ExpectButtons();
}

TEST_F(SignIn, NoPasswordTokenOrDeviceIdReachesTheLogOrThePreferences) {
  log::SetLevel(log::Level::Debug);
  RegisterByPhone();
  const std::string token = Sys().login_token;
  ASSERT_FALSE(token.empty());

  std::ifstream file(Device().DataFolder() / "preferences.ini");
  std::ostringstream prefs;
  prefs << file.rdbuf();
  const std::string log = test::LoggedText();
  for (const std::string& secret : {std::string(kPassword), token, Device().DeviceId()}) {
    EXPECT_EQ(log.find(secret), std::string::npos) << "the log holds a secret";
    EXPECT_EQ(prefs.str().find(secret), std::string::npos) << "the preferences hold a secret";
  }
  EXPECT_NE(log.find("CLGTLoginReq"), std::string::npos) << "the messages were logged, masked";
}

// A gate that takes no connection: the sign-in gives up five seconds after its connect began, to the millisecond of
// the game's clock, with the toast and the buttons back.
TEST_F(SignIn, AGateThatNeverAnswersIsGivenUpAfterFiveSeconds) {
  const test::SilentPort gate;
  ToLoginScreen();
  Server().Web().SetGatePort(gate.number);
  // What the end of an earlier connection leaves, and the connect clears in the frame that it begins.
  Sys().is_disconnect = true;
  Tap("btnStartGame");
  Await("the connect", [&] { return !Sys().is_disconnect; });
  const int64_t began = TestClock().MonotonicMs();
  // Frames as usual up to a few frames before, then frames of a millisecond until the clock reads that time.
  const auto until = [&](int64_t ms) {
    while (TestClock().MonotonicMs() + 50 < began + ms) Step();
    while (TestClock().MonotonicMs() < began + ms) Step(0.001f);
  };
  const auto given_up = [] {
    const std::vector<std::string> toasts = test::ToastsShown();
    return std::find(toasts.begin(), toasts.end(), kCannotConnect) != toasts.end();
  };
  until(4'999);
  EXPECT_FALSE(given_up()) << "given up before 5 s";
  until(5'000);
  EXPECT_TRUE(given_up()) << "still connecting at 5 s";
  ExpectButtons();
}

// After a loss in the hall the notice closes itself when its ten seconds are counted, and its closing starts the
// reconnect loop as the button would. The lost connection's keep-alive stops with it, so that the new connection says
// nothing before its login; once the new connection stands the loop stops, and the keep-alive goes on after the login.
TEST_F(SignIn, TheLossNoticeClosesItselfAfterTenSecondsAndTheNewConnectionAloneKeepsAlive) {
  AsGuest();
  const auto keep_alives = [&] { return Server().Received<CLGTKeepAlive>().size(); };
  const auto logins = [&] { return Server().Received<CLGTLoginReq>().size(); };
  size_t alive = keep_alives();
  Pass(kKeepAliveSeconds + 0.5);
  EXPECT_EQ(keep_alives(), alive + 1) << "signed in";

  Server().Hold<CLGTLoginReq>();
  const size_t before = logins();
  Server().Drop();
  AwaitScreen(enum_ui_type::MessageBoxUI);
  EXPECT_EQ(Text("MessageBoxUI/txtCountdown"), "(10秒过后自动关闭)");
  Pass(9.5);
  EXPECT_TRUE(IsOpen(enum_ui_type::MessageBoxUI)) << "closed before its ten seconds";
  EXPECT_EQ(logins(), before);
  Pass(1);
  EXPECT_FALSE(IsOpen(enum_ui_type::MessageBoxUI)) << "still open after its ten seconds";
  Await("the reconnect's login", [&] { return logins() > before; });

  // The login waits: the connection stands, so the loop tries no other, and the lost one's keep-alive is not heard.
  alive = keep_alives();
  Pass(kReconnectSeconds + kKeepAliveSeconds);
  EXPECT_EQ(logins(), before + 1) << "the loop went on with a connection standing";
  EXPECT_EQ(keep_alives(), alive) << "a keep-alive before the login";

  Server().Release<CLGTLoginReq>();
  AwaitHall();
  alive = keep_alives();
  Pass(kKeepAliveSeconds + 0.5);
  EXPECT_EQ(keep_alives(), alive + 1) << "signed in again";
  EXPECT_EQ(logins(), before + 1);
}

// A join sets the site to its group and hands on the data with which a game resumes; a leave changes neither, and its
// callback gets nothing whatever the server sent.
TEST_F(SignIn, AJoinSetsTheSiteAndHandsOnTheGamesDataAndALeaveDoesNeither) {
  struct Listener : Object {
    std::vector<std::string> resumed;
  } listener;
  Bus().AddListener(msg_type::CLIENT_GAME_RECONNECTED, listener,
                    [&](const Message& event) { listener.resumed.push_back(event.content.AsString()); });
  AsGuest();
  const int site = Sys().site_id;
  struct Case {
    EnumAccessServiceType action;
    int32_t group;
    std::string data;
    int site;
    std::string handed;
  };
  const Case cases[] = {
      {EnumAccessServiceType::JoinGame, 7'001, "", 7'001, ""},
      {EnumAccessServiceType::QuitGame, 7'002, "seat 3", 7'001, ""},
      {EnumAccessServiceType::JoinGame, 7'003, "seat 3", 7'003, "seat 3"},
  };
  for (const Case& step : cases) {
    SCOPED_TRACE(Format("group {0}", step.group));
    Server().Answer<CLGTAccessServiceReq>(CLGTAccessServiceAck{.game_data = step.data});
    std::optional<std::string> handed;
    listener.resumed.clear();
    Login().AccessServiceReq(step.group, step.action, [&](const std::string& data) { handed = data; });
    Await("the answer", [&] { return handed.has_value(); });
    const CLGTAccessServiceReq asked = Server().Received<CLGTAccessServiceReq>().back();
    EXPECT_EQ(asked.group_id, step.group);
    EXPECT_EQ(asked.action, static_cast<int32_t>(step.action));
    EXPECT_EQ(Sys().site_id, step.site) << "from " << site;
    EXPECT_EQ(*handed, step.handed);
    EXPECT_EQ(listener.resumed, step.handed.empty() ? std::vector<std::string>{} : std::vector{step.handed});
  }
  Bus().RemoveListeners(listener);
}

// What a login goes on to: in the game's editor the join of the editor's group and then the content, in the hall the
// loading screen that leads to the hall, and back into a running inner game the question of the last game, which the
// hub answers by rejoining or leaving it.
TEST_F(SignIn, ALoginGoesOnToTheEditorsGameTheHallOrTheRunningInnerGame) {
  struct Starter final : ContentStarter {
    void StartContent() override { ++started; }
    int started = 0;
  };
  struct InGame final : InnerGameState {
    bool IsInnerGameRunning() const override { return running; }
    int CurrentGameId() const override { return running ? 2'001 : 0; }
    void DropForLogin() override {}
    bool running = false;
  };
  const auto starter = std::make_shared<Starter>();
  const auto game = std::make_shared<InGame>();
  ToLoginScreen();
  Service<ContentStarter>::Connect(starter);
  Service<InnerGameState>::Connect(game);

  const auto reconnect = [&] {
    Server().Drop();
    AwaitScreen(enum_ui_type::MessageBoxUI);
    const size_t logins = Server().Received<CLGTLoginReq>().size();
    Tap("MessageBoxUI/btnOnlyOK");
    Await("the reconnect's login", [&] { return Server().Received<CLGTLoginReq>().size() > logins; });
  };
  const auto queries = [&] { return Server().Received<CLPFLastGameQueryReq>().size(); };

  // The hall, with an inner game that is not running: the loading screen.
  Tap("btnStartGame");
  AwaitHall();
  reconnect();
  Await("the loading screen", [&] { return IsOpen(enum_ui_type::LoadingUI); });
  AwaitHall();
  EXPECT_EQ(queries(), 0u);
  EXPECT_EQ(starter->started, 0);

  // Back into a running inner game: the question, and no loading screen.
  game->running = true;
  reconnect();
  Await("the question of the last game", [&] { return queries() == 1; });
  Pass(1);
  EXPECT_FALSE(IsOpen(enum_ui_type::LoadingUI));
  EXPECT_TRUE(Server().Received<CLGTAccessServiceReq>().empty());

  // In the editor: the editor's group is joined, and its content starts once the join is answered.
  game->running = false;
  Sys().is_game_editor = true;
  Sys().game_group_id = 3'004;
  reconnect();
  Await("the content", [&] { return starter->started == 1; });
  ASSERT_EQ(Server().Received<CLGTAccessServiceReq>().size(), 1u);
  EXPECT_EQ(Server().Received<CLGTAccessServiceReq>()[0].group_id, 3'004);
  EXPECT_EQ(Server().Received<CLGTAccessServiceReq>()[0].action, static_cast<int32_t>(EnumAccessServiceType::JoinGame));
  EXPECT_EQ(Sys().site_id, 3'004);
  EXPECT_EQ(queries(), 1u);
  EXPECT_FALSE(IsOpen(enum_ui_type::LoadingUI));
}

}  // namespace
}  // namespace coral

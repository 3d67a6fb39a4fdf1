/*
 * Runs the first screen. OnStart wires the controls, shows the buttons that the zone's
 * server-control row allows and, on the first start of a launch, repeats the last sign-in type
 * after a short banner. Taps and that automatic path both go through SignIn, which checks the
 * agreement toggle and then connects or opens the phone page. WeChat may need a detour:
 * authorisation is asked for here and comes back as an event. The layout is worked out from the
 * screen's width and bottom inset, and OnUpdate redoes it when either changes.
 */
#include "account/screens/login_ui.h"

#include <algorithm>
#include <utility>

#include "account/login_module.h"
#include "account/login_services.h"
#include "account/net_controller.h"
#include "account/screens/sign_in_row.h"
#include "account/stored_keys.h"
#include "account/third_data_module.h"
#include "content/tables/global_tables.h"
#include "engine/screen.h"
#include "framework/core/service.h"
#include "framework/core/ui_types/register_ui.h"
#include "framework/core/ui_types/style_ui.h"
#include "framework/core/ui_types/terms_ui.h"
#include "framework/ui/client_events.h"
#include "framework/ui/screen_kit.h"
#include "platform/platform.h"

namespace coral {
namespace {

struct SignInButton {
  const char* name;
  // What the server-control table calls it.
  int32_t code;
  uint8_t login_type;
  float click_lock_seconds;
};

// From left to right.
constexpr SignInButton kButtons[] = {
    {"btnWeiXinStart", 1, kWechatLogin, 2}, {"btnPhoneStart", 2, kPhoneLogin, 1}, {"btnStartGame", 3, kGuestLogin, 2}};

constexpr float kButtonRowY = -292;
constexpr float kStepBetweenTwo = 600;
constexpr float kStepBetweenThree = 520;
// The row keeps this far from the screen's sides.
constexpr float kRowMargin = 40;
// Where the row is narrower than its steps, the buttons come closer down to this gap, and past it they shrink whole.
constexpr float kNarrowestGap = 20;
constexpr double kBannerSeconds = 2;

std::string BannerText(uint8_t login_type) {
  if (login_type == kWechatLogin) return "正在微信登录中,请稍后...";
  if (login_type == kGuestLogin) return "正在游客登录中,请稍后...";
  return "正在使用手机账号" + Platform::Get().Prefs().GetString(kPhoneAccountKey) + "登录中,请稍后...";
}

void ConnectAsWechatUser(const std::string& open_id) {
  // SendNetConnect is passed the type alone, so the token has to be in Sys() before it.
  Sys().login_token = open_id;
  Login().SendNetConnect(kWechatLogin);
}

}  // namespace

void LoginUI::OnStart() {
  for (const SignInButton& button : kButtons) {
    // Holding the button by reference outlives the loop because kButtons is a constant of the
    // whole program.
    OnClick(button.name, [this, &button] { SignIn(button.login_type); }, {.lock_all = button.click_lock_seconds});
  }
  OnClick("btnAgreement", [] { UI().OpenUI(enum_ui_type::UserAgreementUI); });
  OnClick("btnPrivacy", [] { UI().OpenUI(enum_ui_type::PrivacyGuidelinesUI); });
  OnClick("btnStyle", [] { UI().OpenUI(enum_ui_type::StyleUI); });
  OnClick("BtnAutoLogin", &LoginUI::ShowButtons);
  OnToggle("agreeToggle", &LoginUI::ShowAgreement);
  // Applies the toggle's starting state by hand, so the buttons match it before the player touches
  // it.
  ShowAgreement(Toggle("agreeToggle").IsOn());
  Listen(msg_type::CLIENT_CANCEL_AUTO_LOGIN, &LoginUI::ShowButtons);
  Listen<Authorized>(&LoginUI::OnAuthorised);

  SetText("txtVersion", Format("Ver:1.0.0.{0}", SysDefines::kVersion));
  PlayMusic("main");
  if (auto* hub = Service<VaultPasswordKeeper>::Find()) hub->ForgetVaultPassword();

  // Has to come before the resume: it stops automatic_sign_in_ and hides the banner, so the other
  // way round it would cancel the sign-in just started.
  ShowButtons();
  if (std::exchange(Sys().first_login, 1) == 0) ResumeLastSignIn();
}

void LoginUI::OnBtnRelease() { Controller().QuitGame(); }

void LoginUI::ResumeLastSignIn() {
  const int last_type = Platform::Get().Prefs().GetInt(kLastLoginTypeKey);
  // Compared as an int before it is narrowed, or a stored 257 would pass for 1. Zero does nothing,
  // and any other unknown type opens the style page.
  if (last_type == kGuestLogin || last_type == kPhoneLogin || last_type == kWechatLogin) {
    automatic_sign_in_ = StartTask(SignInAfterBanner(static_cast<uint8_t>(last_type)));
  } else if (last_type != 0) {
    UI().OpenUI(enum_ui_type::StyleUI);
  }
}

Task LoginUI::SignInAfterBanner(uint8_t login_type) {
  for (const SignInButton& button : kButtons) Hide(button.name);
  SetText(Child("BtnAutoLogin").ChildAt(0), BannerText(login_type));
  Show("BtnAutoLogin");
  Show("LoadingIcon");
  // During this wait a tap on BtnAutoLogin, or CLIENT_CANCEL_AUTO_LOGIN, reaches ShowButtons,
  // which stops the task before it signs in.
  co_await Seconds(kBannerSeconds);
  SignIn(login_type);
}

void LoginUI::ShowButtons() {
  automatic_sign_in_.Stop();
  Hide("BtnAutoLogin");
  Hide("LoadingIcon");
  // Holds the table's codes, to be matched with SignInButton::code and not with login_type.
  const auto allowed = TServerControlHelper::RequireRow(SysDefines::kZoneId)->LoginType;
  for (const SignInButton& button : kButtons) {
    if (std::ranges::count(allowed, button.code) > 0) Child(button.name).SetActive(true);
  }
  PlaceButtons();
}

void LoginUI::PlaceButtons() {
  const auto allowed = TServerControlHelper::RequireRow(SysDefines::kZoneId)->LoginType;
  std::vector<Node*> row;
  for (const SignInButton& button : kButtons) {
    if (std::ranges::count(allowed, button.code) > 0) row.push_back(&Child(button.name));
  }
  placed_for_width_ = RowWidth();
  // It keeps its distance from the agreement below it, which holds to the bottom edge and rises with its inset.
  placed_for_lift_ = screen::SafeArea().y;
  if (row.empty()) return;
  // The first button's width stands for all of them, and the margin comes off both sides.
  const SignInRow fitted = FitSignInRow(row.size(), row.front()->Size().x, placed_for_width_ - 2 * kRowMargin,
                                        row.size() == 2 ? kStepBetweenTwo : kStepBetweenThree, kNarrowestGap);
  // Centres the row on x = 0: three buttons 520 apart stand at -520, 0 and 520, two that are 600
  // apart at -300 and 300.
  float x = fitted.step * (1 - static_cast<float>(row.size())) / 2;
  for (Node* button : row) {
    button->SetLocalScale(fitted.fit);
    button->SetLocalPosition(Vec2(x, kButtonRowY + placed_for_lift_));
    x += fitted.step;
  }
}

// The row stands in the middle of the screen, so it keeps as far from both sides as the larger inset asks.
float LoginUI::RowWidth() const {
  const float width = GetNode().Size().x;
  const Rect safe = screen::SafeArea();
  // On a screen 2400 wide with a safe area from 100 to 2360, the insets are 100 and 40, so the row
  // gets 2400 - 2 * 100 = 2200.
  return width - 2 * std::max(safe.x, width - safe.x - safe.width);
}

void LoginUI::OnUpdate(float /*seconds*/) {
  // The width is 0 until the first placing, which keeps this idle before then. Exact comparison
  // works because unchanged inputs give the same floats again.
  if (placed_for_width_ > 0 && (RowWidth() != placed_for_width_ || screen::SafeArea().y != placed_for_lift_)) {
    PlaceButtons();
  }
}

// Unagreed, the sign-in buttons do nothing; greyed, they say so before they are tapped.
void LoginUI::ShowAgreement(bool agreed) {
  for (const SignInButton& button : kButtons) Button(button.name).SetInteractable(agreed);
}

void LoginUI::SignIn(uint8_t login_type) {
  // Checked here as well as by greying the buttons, since the automatic sign-in arrives without a
  // tap.
  if (!Toggle("agreeToggle").IsOn()) return;
  if (login_type == kWechatLogin) return SignInByWechat();
  if (login_type == kPhoneLogin) return UI().OpenUI(enum_ui_type::RegisterUI);
  Login().SendNetConnect(kGuestLogin);
}

void LoginUI::SignInByWechat() {
  const std::string open_id = Platform::Get().Secrets().Get(kWechatOpenIdKey);
  // With no stored id this call ends without connecting; the sign-in goes on in OnAuthorised when
  // the event comes.
  if (open_id.empty()) return RequestWechatAuthorisation(*this);
  ConnectAsWechatUser(open_id);
}

void LoginUI::OnAuthorised(const Authorized& event) {
  if (event.platform != kWechatPlatform) return;
  // The event brings a code, which is first traded for the open id that serves as the token.
  Net().GetWechatOpenId(event.code, WhileAlive(*this, ConnectAsWechatUser));
}

}  // namespace coral

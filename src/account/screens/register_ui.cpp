/*
 * Runs the phone account's pages inside one panel. page_ names the page on show and Field looks
 * names up there, so registering and resetting can share their handlers. Signing in and
 * registering both end in the callback from ConnectAs, which stores the account and connects,
 * while a reset leads back to the login page. A code is requested after the server has said
 * whether the account exists, under the cooldown that Sms() keeps.
 */
#include "account/screens/register_ui.h"

#include <array>

#include "account/input_rule.h"
#include "account/login_module.h"
#include "account/net_controller.h"
#include "account/sms_kit_manager.h"
#include "account/stored_keys.h"
#include "framework/ui/screen_kit.h"
#include "platform/platform.h"

namespace coral {
namespace {

constexpr std::string_view kLoginPage = "Login";
constexpr std::string_view kRegisterPage = "Register";
constexpr std::string_view kResetPage = "RetrievePassword";

struct PageLook {
  std::string_view page;
  std::string_view title;
  float panel_height;
};
constexpr float kPanelWidth = 1040;
constexpr std::array kPageLooks = {
    PageLook{kLoginPage, "账号登录", 640},
    PageLook{kRegisterPage, "注册账号", 780},
    PageLook{kResetPage, "找回密码", 780},
};

}  // namespace

void RegisterUI::OnStart() {
  const Node& login = Child(kLoginPage);
  OnClick(login.Child("BtnLogin"), &RegisterUI::SignIn);
  OnClick(login.Child("BtnRegister"), [this] { TurnTo(kRegisterPage); });
  OnClick(login.Child("BtnPassword"), [this] { TurnTo(kResetPage); });
  for (const std::string_view page : {kRegisterPage, kResetPage}) {
    OnClick(Child(page).Child("BtnVerify"), &RegisterUI::RequestCode);
    OnClick(Child(page).Child("BtnRegister"),
            page == kRegisterPage ? &RegisterUI::Register : &RegisterUI::ResetPassword);
    OnClick(Child(page).Child("BtnCancel"), [this] {
      // Turn first, then fill: Field writes to the page that page_ names, so the other order would
      // fill the page being left, and TurnTo would then empty it.
      TurnTo(kLoginPage);
      FillWithLocalAccount();
    });
  }
  // Set without TurnTo, which needs a page to leave. It must precede the fill, which finds its
  // fields through page_.
  page_ = kLoginPage;
  FillWithLocalAccount();
}

void RegisterUI::OnUpdate(float) {
  // Both pages are refreshed, shown or not, so the countdown is right as soon as one is turned to.
  for (const std::string_view page : {kRegisterPage, kResetPage})
    SetText(Child(page).Child("Font"), Sms().ButtonText());
}

void RegisterUI::TurnTo(std::string_view page) {
  // page_ still names the old page here; it may change only after the fields are emptied and the
  // page is hidden.
  for (const auto& field : Child(page_).GetInChildren<ui::InputField>()) field->SetText("");
  Hide(page_);
  page_ = page;
  Show(page_);
  for (const PageLook& look : kPageLooks) {
    if (look.page != page) continue;
    SetText("txtTitle", look.title);
    Child("panel").SetSize({kPanelWidth, look.panel_height});
  }
}

void RegisterUI::FillWithLocalAccount() {
  const std::string account = Platform::Get().Prefs().GetString(kPhoneAccountKey);
  if (account.empty()) return;
  Field("ID").SetText(account);
  Field("Password").SetText(Platform::Get().Secrets().Get(kPhonePasswordKey));
}

ui::InputField& RegisterUI::Field(std::string_view name) const { return InputField(Child(page_).Child(name)); }

std::optional<std::string> RegisterUI::NewPassword() const {
  const std::string password = Field("Password").Text();
  if (!kPasswordRule.Accepts(password)) return std::nullopt;
  // The rule was tested first, so the toast below is for two entries that differ.
  if (password == Field("AgainPassword").Text()) return password;
  Toast("密码设置有误，请重新输入");
  return std::nullopt;
}

void RegisterUI::SignIn() {
  const std::string account = Field("ID").Text();
  const std::string password = Field("Password").Text();
  if (!kAccountRule.Accepts(account) || !kPasswordRule.Accepts(password)) return;
  Net().SendAccountLoginRequest(account, password, ConnectAs(account, password));
}

void RegisterUI::RequestCode() {
  const std::string account = Field("ID").Text();
  if (Sms().IsCoolingDown() || !kAccountRule.Accepts(account)) return;
  // Which page asked is captured by value, so the answer is judged by it even if the player has
  // turned the page since. The callback uses nothing of this screen.
  Net().CheckAccountExist(account, [account, registering = page_ == kRegisterPage](int64_t exists) {
    if (registering && exists == 1) return Toast("您的帐号已经注册过了");
    // Registering stops at 1 and resetting at 0; other answers go on to the message.
    if (!registering && exists == 0) return Toast("该账号没有注册，请先注册");
    // A second tap may have come before the first one's answer.
    if (!Sms().IsCoolingDown()) Sms().ReqShortMessage(account);
  });
}

void RegisterUI::Register() {
  const auto password = NewPassword();
  if (!password) return;
  const std::string account = Field("ID").Text();
  Net().SendAccountRegisterRequest(account, *password, SmsKitManager::AppKey(), SmsKitManager::kSMSZone,
                                   Field("Verify").Text(), ConnectAs(account, *password));
}

void RegisterUI::ResetPassword() {
  const auto password = NewPassword();
  if (!password) return;
  // A reset stores nothing and signs no one in. The login page appears with the fields emptied
  // when it was left, for the new password to be typed.
  Net().SendAccountFindPassword(Field("ID").Text(), *password, SmsKitManager::AppKey(), SmsKitManager::kSMSZone,
                                Field("Verify").Text(), WhileAlive(*this, [this] { TurnTo(kLoginPage); }));
}

std::function<void(const std::string&)> RegisterUI::ConnectAs(std::string account, std::string password) const {
  // The callback owns copies of what was sent, so later edits to the fields cannot change what is
  // stored. Nothing is remembered until a token arrives.
  return WhileAlive(*this, [account = std::move(account), password = std::move(password)](const std::string& token) {
    Platform::Get().Prefs().SetString(kPhoneAccountKey, account);
    Platform::Get().Secrets().Set(kPhonePasswordKey, password);
    Sys().login_token = token;
    Login().SendNetConnect(kPhoneLogin);
  });
}

}  // namespace coral

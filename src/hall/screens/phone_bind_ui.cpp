/*
 * Holds two pages, of which cur_page_ picks one at the start. The change page at once opens the
 * verification popup; its code goes out in the first change request, and the new number follows
 * with its own code in the second. The screen closes on the event for the bind or for the second
 * change.
 */
#include "hall/screens/phone_bind_ui.h"

#include "account/events/account_events.h"
#include "account/game_player.h"
#include "account/input_rule.h"
#include "account/sms_kit_manager.h"
#include "framework/core/ui_types/phone_verify_ui.h"
#include "framework/ui/screen_kit.h"
#include "hall/hub/account_hub.h"
#include "hall/screens/phone_verify_ui.h"
#include "hall/screens/sms_rules.h"

namespace coral {
namespace {

constexpr int kBindPage = 0;
constexpr int kChangePage = 1;
constexpr std::string_view kBind = "BindingTel";
constexpr std::string_view kChange = "BindingNewTel";

}  // namespace

void PhoneBindUI::OnStart() {
  Node& bind = Child(kBind);
  Node& change = Child(kChange);
  // The handlers keep references to the page nodes, not to locals of OnStart, so they stay usable
  // after it returns.
  OnClick(bind.Child("btnGain"), [this, &bind] { RequestCode(bind); });
  OnClick(bind.Child("btnOnlyOK"), &PhoneBindUI::ConfirmBind, kLockSelfClick);
  OnClick(change.Child("btnGain"), [this, &change] { RequestCode(change); });
  OnClick(change.Child("btnOnlyOK"), &PhoneBindUI::ConfirmChange, kLockSelfClick);
  OnClick(change.Child("btnRelease"), [this] { CloseUI(); });
  Listen(msg_type::CLIENT_ACCOUNT_PHONE_BIND_ACK, [this] { CloseUI(); });
  Listen(msg_type::CLIENT_ACCOUNT_PHONE_CHANGE1_ACK, [] {});
  Listen(msg_type::CLIENT_ACCOUNT_PHONE_CHANGE2_ACK, [this] { CloseUI(); });
  // A page other than 0 and 1 would show neither node, under the bind title.
  Show(bind, cur_page_ == kBindPage);
  Show(change, cur_page_ == kChangePage);
  SetText("txtTitle", cur_page_ == kChangePage ? "更换手机" : "绑定手机");
  // Fills the button captions now, without waiting for the first tick.
  OnUpdate(0);
  if (cur_page_ == kChangePage) ProveOldPhone();
}

void PhoneBindUI::OnUpdate(float) {
  const std::string caption = Sms().ButtonText();
  // Both pages get the same caption because the cool-down belongs to Sms(), not to a page. The
  // verification popup uses it too, so a code requested there also holds back the buttons here.
  for (const std::string_view page : {kBind, kChange}) SetText(Child(page).Child("btnGain").Child("Text"), caption);
}

void PhoneBindUI::ProveOldPhone() {
  const PhoneVerifyUI::CodeCallback proved = WhileAlive(*this, [this](const std::string& code) {
    // Cancelling the popup closes this screen as well, since the new number may not be entered
    // without proof of the old one.
    if (code.empty()) return CloseUI();
    Accounts().SendAccountPhoneChange1Req(Controller().player->phone, SmsKitManager::AppKey(), SmsKitManager::kSMSZone,
                                          code);
  });
  UI().OpenUI(enum_ui_type::PhoneVerifyUI, {ValueMap{{"Callback", Value::Of(proved)}}});
}

void PhoneBindUI::RequestCode(Node& page) {
  if (Sms().IsCoolingDown()) return;
  const std::string phone = InputField(page.Child("InputPhone")).Text();
  if (sms_rules::AcceptsPhone(phone)) Sms().ReqShortMessage(phone);
}

void PhoneBindUI::ConfirmBind() {
  Node& page = Child(kBind);
  const std::string code = InputField(page.Child("InputCode")).Text();
  const std::string password = InputField(page.Child("InputPassword")).Text();
  // The code is judged first, and a refused one ends the check before the password rule runs. The
  // repeated password is compared last, so a mismatch is reported only for a password that passed
  // the rule.
  if (!sms_rules::AcceptsCode(code) || !kPasswordRule.Accepts(password)) return;
  if (InputField(page.Child("InputPasswordConfirm")).Text() != password) return Toast("密码设置有误，请重新输入");
  Accounts().SendAccountPhoneBindReq(InputField(page.Child("InputPhone")).Text(), SmsKitManager::AppKey(),
                                     SmsKitManager::kSMSZone, code, vorn_helper::CA3Encode(password));
}

void PhoneBindUI::ConfirmChange() {
  Node& page = Child(kChange);
  const std::string code = InputField(page.Child("InputCode")).Text();
  if (!sms_rules::AcceptsCode(code)) return;
  Accounts().SendAccountPhoneChange2Req(InputField(page.Child("InputPhone")).Text(), SmsKitManager::AppKey(),
                                        SmsKitManager::kSMSZone, code);
}

}  // namespace coral

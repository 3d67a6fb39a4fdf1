/*
 * Shows one of three pages in front of the vault and sends the matching password request. SetView
 * picks the first page from the player's password flag, and OnForget switches between entering a
 * password and resetting it. Passwords are checked and compared as typed and scrambled only for
 * the request. The screen then waits, since only an answer from the server runs Enter.
 */
#include "commerce/vault_register_ui.h"

#include "account/events/vault_events.h"
#include "account/game_player.h"
#include "account/input_rule.h"
#include "account/sms_kit_manager.h"
#include "commerce/vault_password.h"
#include "framework/core/ui_types/vault_ui.h"
#include "framework/ui/screen_kit.h"
#include "hall/hub/vault_hub.h"

namespace coral {
namespace {

constexpr std::string_view kRegister = "Register";
constexpr std::string_view kForget = "ForgetPassword";
constexpr std::string_view kSet = "SetPassword";

}  // namespace

void VaultRegisterUI::OnStart() {
  for (const auto name : {msg_type::CLIENT_BANK_PASSWORD_INIT_ACK, msg_type::CLIENT_BANK_PASSWORD_VERIFY_ACK,
                          msg_type::CLIENT_BANK_PASSWORD_RESET_ACK}) {
    // Verifying, setting and resetting share one handler because each of them leads straight into
    // the vault.
    Listen(name, &VaultRegisterUI::Enter);
  }
  OnClick(Child(kRegister).Child("btnOK"), &VaultRegisterUI::OnRegConfirm, kLockSelfClick);
  OnClick(Child(kRegister).Child("btnForget"), [this] { OnForget(true); });
  OnClick(Child(kForget).Child("btnOK"), &VaultRegisterUI::OnForgetConfirm, kLockSelfClick);
  OnClick(Child(kForget).Child("btnCancel"), [this] { OnForget(false); });
  OnClick(Child(kForget).Child("btnGain"), &VaultRegisterUI::OnSendCode);
  OnClick(Child(kSet).Child("btnOK"), &VaultRegisterUI::OnSetConfirm, kLockSelfClick);
  OnClick(Child(kSet).Child("btnRelease"), [this] { CloseUI(); });
  SetView();
  // Fills in the code button's caption now instead of leaving it to the first update.
  OnUpdate(0);
}

// The caption is fetched on every update, so it follows the SMS manager's state without an event
// of its own.
void VaultRegisterUI::OnUpdate(float) { SetText(Child(kForget).Child("btnGain").Child("Text"), Sms().ButtonText()); }

void VaultRegisterUI::SetView() {
  // A flag of 0 means that no password is set yet, so the player starts on the page that sets one.
  const bool has_password = Player().bank_password_flag != 0;
  Show(kRegister, has_password);
  Show(kSet, !has_password);
  Hide(kForget);
}

void VaultRegisterUI::OnRegConfirm() {
  const std::string password = InputField(Child(kRegister).Child("Input")).Text();
  if (!vault_password::Accepts(password, vault_password::kWrongLength)) return;
  Vaults().SendBankPasswordVerifyReq(vault_password::Scrambled(password));
}

// Only visibility changes here, so whatever was typed on either page stays in its fields.
void VaultRegisterUI::OnForget(bool forgotten) {
  Show(kRegister, !forgotten);
  Show(kForget, forgotten);
}

void VaultRegisterUI::OnSendCode() {
  // Taps during the cooldown end here, before the account is read, and request no further message.
  if (Sms().IsCoolingDown()) return;
  const std::string account = InputField(Child(kForget).Child("InputIDField")).Text();
  if (kAccountRule.Accepts(account)) Sms().ReqShortMessage(account);
}

void VaultRegisterUI::OnForgetConfirm() {
  const Node& page = Child(kForget);
  const std::string password = InputField(page.Child("InputPasswordField")).Text();
  if (!vault_password::Accepts(password, vault_password::kWrongLength)) return;
  // The form was checked first, so a short password gets the complaint about its length and not
  // the one about a mismatch.
  if (InputField(page.Child("InputAffirmField")).Text() != password) return Toast(vault_password::kMismatch);
  Vaults().SendBankPasswordResetReq(InputField(page.Child("InputIDField")).Text(), SmsKitManager::AppKey(),
                                    SmsKitManager::kSMSZone, InputField(page.Child("InputCodeField")).Text(),
                                    vault_password::Scrambled(password));
}

void VaultRegisterUI::OnSetConfirm() {
  const Node& page = Child(kSet);
  const std::string password = InputField(page.Child("InputPasswordField")).Text();
  if (!vault_password::Accepts(password, vault_password::kWrongLength)) return;
  if (InputField(page.Child("InputAffirmField")).Text() != password) return Toast(vault_password::kMismatch);
  Vaults().SendBankPasswordInitReq(vault_password::Scrambled(password));
}

void VaultRegisterUI::Enter() {
  UI().OpenUI(enum_ui_type::VaultUI);
  CloseUI();
}

}  // namespace coral

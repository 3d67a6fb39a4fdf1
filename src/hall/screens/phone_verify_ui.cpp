/*
 * Takes a code for the player's present phone and hands the opener one answer: the code once it's
 * accepted, or an empty string if the screen is released without one.
 */
#include "hall/screens/phone_verify_ui.h"

#include <algorithm>

#include "account/game_player.h"
#include "account/sms_kit_manager.h"
#include "framework/ui/screen_kit.h"
#include "hall/screens/sms_rules.h"

namespace coral {
namespace {

constexpr size_t kMaskStart = 3;
constexpr size_t kMaskLength = 6;

}  // namespace

std::string PhoneVerifyUI::MaskPhone(std::string_view phone) {
  std::string masked(phone);
  if (masked.size() <= kMaskStart) return masked;
  // Limits the mask to what the number has left after three characters: 12345678901 becomes
  // 123******01, and 12345 becomes 123**.
  const size_t hidden = std::min(kMaskLength, masked.size() - kMaskStart);
  masked.replace(kMaskStart, hidden, hidden, '*');
  return masked;
}

void PhoneVerifyUI::SetUI(const Value& params) {
  if (const auto callback = params.At(0)["Callback"].AsShared<const CodeCallback>()) callback_ = *callback;
}

void PhoneVerifyUI::OnStart() {
  OnClick("btnGain", [] {
    if (!Sms().IsCoolingDown()) Sms().ReqShortMessage(Controller().player->phone);
  });
  OnClick("btnOnlyOK", &PhoneVerifyUI::Confirm, kLockSelfClick);
  OnClick("btnClose", [this] { CloseUI(); });
  SetText("PhoneNumber", MaskPhone(Controller().player->phone));
  OnUpdate(0);
}

void PhoneVerifyUI::OnUpdate(float) {
  SetText(Child("btnGain").Child("Text"), Sms().IsCoolingDown() ? Sms().ButtonText() : "获取验证码");
}

void PhoneVerifyUI::Confirm() {
  const std::string code = InputField("InputField").Text();
  if (!sms_rules::AcceptsCode(code)) return;
  // Must come before closing: the release answers with an empty string, which would otherwise
  // reach the opener first and count as a cancel.
  Answer(code);
  CloseUI();
}

// Closing without a code, whichever way, cancels.
void PhoneVerifyUI::OnRelease() { Answer(""); }

void PhoneVerifyUI::Answer(const std::string& code) {
  // The flag is set before the callback runs, so later calls are dropped.
  if (std::exchange(answered_, true) || !callback_) return;
  callback_(code);
}

}  // namespace coral

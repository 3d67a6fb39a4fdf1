/*
 * Collects digits from ten buttons and calls the opener's callback as soon as the sixth is in,
 * without a confirm button. The typed text is the state that the buttons share, and a change to it
 * is followed by ResetTextNumber, which redraws the cells. Setting a password then closes the
 * keypad; entering one leaves it open with the digits standing, so they can be deleted and typed
 * again.
 */
#include "hall/screens/room_password_ui.h"

#include "framework/ui/screen_kit.h"

namespace coral {
namespace {

constexpr int kButtons = 10;

}  // namespace

void RoomPasswordUI::SetUI(const Value& params) {
  const Value& options = params.At(0);
  cur_type_ = options["Type"].IsNull() ? 0 : options["Type"].AsInt();
  // Without a callback the digits are still taken and shown, but the number goes nowhere.
  if (const auto callback = options["Callback"].AsShared<const Callback>()) confirm_callback_ = *callback;
  SetText("TextTitle", cur_type_ == kSetPassword ? "设置密码" : "输入密码");
}

void RoomPasswordUI::OnStart() {
  for (int digit = 0; digit < kButtons; ++digit) {
    OnClick(Child("RoomNoInput").Child(Format("Btn{0}", digit)), [this, digit] { OnBtnNumberInput(digit); });
  }
  OnClick("BtnReset", &RoomPasswordUI::OnBtnReset);
  OnClick("BtnDelete", &RoomPasswordUI::OnBtnDelete);
  ResetTextNumber();
}

void RoomPasswordUI::OnBtnNumberInput(int digit) {
  // A seventh tap must end here: AddDigit would return the same six digits, and the callback would
  // run again.
  if (cur_input_number_.size() >= kDigits) return;
  cur_input_number_ = room_choice_rules::AddDigit(std::move(cur_input_number_), digit);
  ResetTextNumber();
  const std::optional<int32_t> password = room_choice_rules::PasswordOf(cur_input_number_);
  if (!password) return;
  if (confirm_callback_) confirm_callback_(*password);
  if (cur_type_ == kSetPassword) CloseUI();
}

void RoomPasswordUI::ResetTextNumber() {
  Node& cells = Child("RoomNoShow");
  for (int i = 0; i < cells.ChildCount() && i < static_cast<int>(kDigits); ++i) {
    Node& cell = cells.ChildAt(i);
    if (cell.ChildCount() == 0) continue;
    // Cells beyond the typed length are blanked, which is how a deleted digit disappears.
    SetText(cell.ChildAt(0), i < static_cast<int>(cur_input_number_.size()) ? cur_input_number_.substr(i, 1) : "");
  }
}

void RoomPasswordUI::OnBtnReset() {
  cur_input_number_.clear();
  ResetTextNumber();
}

void RoomPasswordUI::OnBtnDelete() {
  if (cur_input_number_.empty()) return;
  cur_input_number_.pop_back();
  ResetTextNumber();
}

}  // namespace coral

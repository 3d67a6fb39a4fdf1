#include "hall/screens/room_password_ui.h"

#include "framework/ui/screen_kit.h"

namespace coral {
namespace {

constexpr int kButtons = 10;

}  // namespace

void RoomPasswordUI::SetUI(const Value& params) {
  const Value& options = params.At(0);
  curType_ = options["Type"].IsNull() ? 0 : options["Type"].AsInt();
  if (const auto callback = options["Callback"].AsShared<const Callback>()) confirmCallback_ = *callback;
  SetText("TextTitle", curType_ == kSetPassword ? "设置密码" : "输入密码");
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
  if (curInputNumber_.size() >= kDigits) return;
  curInputNumber_ = room_choice_rules::AddDigit(std::move(curInputNumber_), digit);
  ResetTextNumber();
  const std::optional<int32_t> password = room_choice_rules::PasswordOf(curInputNumber_);
  if (!password) return;
  if (confirmCallback_) confirmCallback_(*password);
  if (curType_ == kSetPassword) CloseUI();
}

void RoomPasswordUI::ResetTextNumber() {
  Node& cells = Child("RoomNoShow");
  for (int i = 0; i < cells.ChildCount() && i < static_cast<int>(kDigits); ++i) {
    Node& cell = cells.ChildAt(i);
    if (cell.ChildCount() == 0) continue;
    SetText(cell.ChildAt(0), i < static_cast<int>(curInputNumber_.size()) ? curInputNumber_.substr(i, 1) : "");
  }
}

void RoomPasswordUI::OnBtnReset() {
  curInputNumber_.clear();
  ResetTextNumber();
}

void RoomPasswordUI::OnBtnDelete() {
  if (curInputNumber_.empty()) return;
  curInputNumber_.pop_back();
  ResetTextNumber();
}

}  // namespace coral

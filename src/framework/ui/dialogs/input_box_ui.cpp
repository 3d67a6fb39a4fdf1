/*
 * Asks for a count of one item and hands it to the caller's action. The buttons and the input
 * field both end in SetCount, which keeps count_ and the shown text equal; OnBtnSure checks that
 * count once more before it runs the action and closes the box.
 */
#include "framework/ui/dialogs/input_box_ui.h"

#include "framework/core/ui_types/input_box_ui.h"
#include "framework/ui/game_controller.h"
#include "framework/ui/items/item_views.h"
#include "framework/ui/ui_manager.h"

namespace coral {

void InputBoxUI::Open(InputBoxInfo info) { UI().OpenUI(enum_ui_type::InputBoxUI, {Value::Of(std::move(info))}); }

void InputBoxUI::SetUI(const Value& params) {
  const auto info = params.At(0).AsShared<const InputBoxInfo>();
  if (!info) {
    CloseUI();
    return;
  }
  info_ = *info;
  SetText("txtTitle", info_.title);
  SetText("txtContent", Format(info_.content, ItemName(info_.data.Key())));
  SetText("txtTips", info_.tips);
  SetText("txtSure", info_.sure);
  SetText("txtCancle", info_.cancle);
  // The box starts at 0, which OnBtnSure refuses, so the player has to choose a count first.
  SetCount(0);

  OnClick("btnSure", &InputBoxUI::OnBtnSure, kLockSelfClick);
  OnClick("btnCancle", &InputBoxUI::OnBtnCancle);
  OnClick("btnLess", [this] { SetCount(WithinBounds(count_ - Step())); });
  OnClick("btnAdd", [this] { SetCount(WithinBounds(count_ + Step())); });
  OnEditEnded("inputNumber", &InputBoxUI::OnTyped);
}

void InputBoxUI::SetCount(int64_t count) {
  count_ = count;
  InputField("inputNumber").SetText(std::to_string(count));
}

// With a step of 10 and 35 carried, 5 becomes 10 and 45 becomes 30, the largest whole number of
// steps. With 5 carried, 10 becomes 0.
int64_t InputBoxUI::WithinBounds(int64_t count) const {
  if (count < Step()) return Step();
  return count > Carried() ? Carried() / Step() * Step() : count;
}

void InputBoxUI::OnTyped(const std::string& text) {
  // What is no number gives way to the count that OK would confirm.
  const auto typed = ParseInt64(text);
  // Typed counts are not rounded to steps: with a step of 10 and 35 carried, 25 stays, 3 becomes
  // 10 and 50 becomes 35.
  SetCount(!typed ? count_ : *typed > Carried() ? Carried() : std::max(*typed, Step()));
}

void InputBoxUI::OnBtnSure() {
  if (count_ == 0) {
    Toast("请输入物品数量");
  } else if (count_ > Carried()) {
    Toast("携带的物品数量不足");
  } else {
    if (info_.sure_action) info_.sure_action(ItemInfo::Of(info_.data.Key(), count_));
    CloseUI();
  }
}

void InputBoxUI::OnBtnCancle() {
  if (info_.cancle_action) info_.cancle_action();
  CloseUI();
}

}  // namespace coral

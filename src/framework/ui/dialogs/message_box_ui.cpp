/*
 * Draws the request that the module holds and reports how the box was closed. The buttons and the
 * count-down all end in CloseUI, and OnRelease then passes is_confirm_ on to the module.
 */
#include "framework/ui/dialogs/message_box_ui.h"

#include "framework/core/module_manager.h"
#include "framework/ui/count_down.h"
#include "framework/ui/dialogs/message_box_module.h"

namespace coral {
namespace {

MessageBoxModule& Module() { return Modules().LoadModule<MessageBoxModule>(); }

}  // namespace

void MessageBoxUI::OnStart() {
  OnClick("btnOK", &MessageBoxUI::OnBtnOK);
  OnClick("btnOnlyOK", &MessageBoxUI::OnBtnOK);
  OnClick("btnRelease", &BaseUI::CloseUI);
}

void MessageBoxUI::Redraw() {
  const MessageBoxRequest& request = Module().request;
  SetText("txtTitle", request.title);
  SetText("txtContent", request.content);

  const bool two_buttons = request.message_type == EnumMessageBoxType::OkCancel;
  Show("btnOK", two_buttons);
  Show("btnRelease", two_buttons);
  Show("btnOnlyOK", !two_buttons);

  // Redraw can run again for another request, and the old count-down would go on writing its text
  // and close the new box.
  count_down_.Stop();
  Show("txtCountdown", request.count_time > 0);
  if (request.count_time <= 0) return;
  count_down_ = StartTask(CountDown(
      request.count_time, [this](int left) { SetText("txtCountdown", Format("({0}秒过后自动关闭)", left)); },
      [this] { CloseUI(); }));
}

void MessageBoxUI::OnBtnOK() {
  is_confirm_ = true;
  CloseUI();
}

// A count-down that runs out leaves is_confirm_ false, so a box with two buttons runs its release
// action.
void MessageBoxUI::OnRelease() { Module().Send(is_confirm_); }

}  // namespace coral

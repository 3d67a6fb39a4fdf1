// The message box, with one button or two and perhaps a count-down. Ask for it through UIManager::OpenMessageBoxUI.
#pragma once

#include "framework/ui/base_ui.h"

namespace coral {

class MessageBoxUI final : public BaseUI {
 public:
  // Shows the module's request.
  void Redraw();

 private:
  void SetUI(const Value& /*params*/) override { Redraw(); }
  void OnStart() override;
  void OnRelease() override;
  void OnBtnOK();

  TaskHandle count_down_;
  bool is_confirm_ = false;
};

}  // namespace coral

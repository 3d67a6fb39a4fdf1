// The welfare centre's sign-in tab: a cell for each day of the cycle with its reward, the days signed ticked, today's
// day marked, and the button that signs today.
#pragma once

#include "engine/task.h"
#include "framework/ui/panel.h"

namespace coral {

class SignItem;

class SignPanelCtrl final : public Panel {
 public:
  // The cells are drawn once in the panel's life: on the first call, one a frame.
  void InitView();

 private:
  void OnStart() override;
  void OnEnable() override;
  Task FillList();
  void MarkToday(SignItem& cell);
  void OnSignitemClick();
  void OnSignedShow();

  Ref<SignItem> m_sign_item_;
  bool is_first_init_ = true;
  bool filled_ = false;
};

}  // namespace coral

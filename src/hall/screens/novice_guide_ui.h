// The novice guide: step 1 offers the hall a quick start into the best ordinary room the player can afford; step 2
// pages through the explanation cards in the first room. Each finished step is reported. Parameter: the step.
#pragma once

#include "framework/ui/base_ui.h"

namespace coral {

class NoviceGuideUI final : public BaseUI {
  void SetUI(const Value& params) override;
  void OnStart() override;
  void OnBtnContinue();

  int cur_step_ = 0;
  int tips_show_index_ = 0;
  bool is_close_ = false;
};

}  // namespace coral

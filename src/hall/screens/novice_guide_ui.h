// The novice guide: step 1 offers the hall a quick start into the best ordinary room the player can afford; step 2
// pages through the explanation cards in the first room. Each finished step is reported. Parameter: the step.
#pragma once

#include "framework/ui/base_ui.h"

namespace coral {

class NoviceGuideUI final : public BaseUI {
  void SetUI(const Value& params) override;
  void OnStart() override;
  void OnBtnContinue();

  int curStep_ = 0;
  int tipsShowIndex_ = 0;
  bool isClose_ = false;
};

}  // namespace coral

// The one-time first-recharge package: its price, its rewards appearing one by one, and the button that buys it
// through the pay chooser, or with the pay item in item mode. It closes once the first recharge is done.
#pragma once

#include "engine/task.h"
#include "framework/ui/base_ui.h"

namespace coral {

class FirstChargeUI final : public BaseUI {
  void OnStart() override;
  void OnBuy();
  Task FillRewards();
};

}  // namespace coral

// The month card: bought for 30 days through the pay chooser (or with the pay item in item mode), then a reward to
// fetch by hand each day; once today's is fetched, the same button buys 30 days more.
#pragma once

#include "engine/task.h"
#include "framework/ui/base_ui.h"

namespace coral {

class MonthCardUI final : public BaseUI {
  void OnStart() override;
  void InitView();
  void OnBuy();
  void SendItemRecharge();
  Task FillRewards();
};

}  // namespace coral

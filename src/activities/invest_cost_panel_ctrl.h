// The spend insurance: one contract, paid with money or, in item mode, with an item; once it is signed, a reward for
// each step of gold spent.
#pragma once

#include <vector>

#include "content/tables/shop_tables.h"
#include "framework/ui/panel.h"

namespace coral {

struct InvestCostInfo;

class InvestCostPanelCtrl final : public Panel {
 private:
  void OnAwake() override;
  void RefButton();
  void RefAwards();
  void OnContract();
  static const InvestCostInfo& Info();

  std::vector<TInvestCostRewardHelper::Row> invest_cost_reward_list_;
};

}  // namespace coral

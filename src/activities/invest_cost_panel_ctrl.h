// The spend insurance: one contract, paid with money or, in item mode, with an item; once it is signed, a reward for
// each step of gold spent.
#pragma once

#include <vector>

#include "content/tables/shop_tables.h"
#include "framework/ui/panel.h"

namespace coral {

struct InvestCostInfo;

class InvestCostPanelCtrl final : public Panel {
 public:
  // The bar's stops, one more than the steps.
  static constexpr float kFillStops[] = {0, 0.07f, 0.2f, 0.33f, 0.47f, 0.6f, 0.73f, 1};

  // How far the bar is filled for that much spent, over steps with ids 1, 2, ... in order.
  static float FillOf(const std::vector<TInvestCostRewardHelper::Row>& steps, int64_t spent);

 private:
  void OnAwake() override;
  void RefButton();
  void RefAwards();
  void OnContract();
  static const InvestCostInfo& Info();

  std::vector<TInvestCostRewardHelper::Row> investCostRewardList;
};

}  // namespace coral

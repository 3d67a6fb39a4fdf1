// The cannon investment: two tiers to buy, and a row of rewards, one for each cannon value, that open once a tier is
// bought and the player's highest cannon value reaches them.
#pragma once

#include <vector>

#include "content/tables/shop_tables.h"
#include "framework/ui/panel.h"

namespace coral {

class BoxInfoItem;
struct InvestGunInfo;

class InvestGunPanelCtrl final : public Panel {
 public:
  // Where the rewards of a box show, from its slot: boxes from the sixth on show theirs to the left.
  static constexpr int kLastBoxWithPopupAbove = 5;

 private:
  void OnAwake() override;
  void RefButtons();
  void RefBoxes();
  void OnBox(int box_id);
  static const InvestGunInfo& Info();

  std::vector<TInvestGunRechargeHelper::Row> invest_gun_recharge_list_;
  std::vector<TInvestGunRewardHelper::Row> invest_gun_reward_list_;
  std::vector<Ref<BoxInfoItem>> boxes_;  // by reward row; none for a plain slot
  Ref<Node> item_contain_pop_;
};

}  // namespace coral

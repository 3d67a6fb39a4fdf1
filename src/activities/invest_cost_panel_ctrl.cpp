/*
 * Draws the insurance contract and its steps from the hub's model, and sends the player's buy and
 * fetch requests. OnAwake loads the step rows, subscribes to the hub's messages, fills in what
 * comes from the tables, then calls RefButton and RefAwards. The click handlers only send; those
 * two methods redraw once the hub's message arrives. Steps are matched to the children of
 * AwardRoot by position, so the order of the table and of the scene must agree.
 */
#include "activities/invest_cost_panel_ctrl.h"

#include <algorithm>

#include "account/events/shop_events.h"
#include "activities/invest_rules.h"
#include "content/tables/global_tables.h"
#include "framework/ui/screen_kit.h"
#include "hall/hub/global_row.h"
#include "hall/hub/invest_cost_hub.h"
#include "hall/hub/recharge_hub.h"
namespace coral {
namespace {

constexpr int32_t kPayByItem = 14;
constexpr int32_t kCostInvestment = 6;
constexpr int kEffectChild = 0;
constexpr int kLabelChild = 2;
constexpr int kFetchedChild = 3;

}  // namespace

// Until the hub holds an answer this returns a shared default model, so callers need no null test.
// Otherwise the reference points into the hub's own model, so fetch it anew for each draw rather
// than keeping it.
const InvestCostInfo& InvestCostPanelCtrl::Info() {
  static const InvestCostInfo kNotYet;
  const auto& info = InvestCosts().GetInvestCostInfo();
  return info ? *info : kNotYet;
}

void InvestCostPanelCtrl::OnAwake() {
  invest_cost_reward_list_ = TInvestCostRewardHelper::Rows();
  Listen(msg_type::CLIENT_INVEST_COST_BUY_NTF, [this] {
    RefButton();
    RefAwards();
  });
  Listen(msg_type::CLIENT_INVEST_COST_QUERY_ACK, [this] {
    RefButton();
    RefAwards();
  });
  Listen(msg_type::CLIENT_INVEST_COST_FETCH_ACK, &InvestCostPanelCtrl::RefAwards);
  OnClick("ButtonGet", &InvestCostPanelCtrl::OnContract, kLockSelfClick);
  FillItems(Child("itemLayout"), HallGlobal().InvestCostRechargeRewards);

  const InvestCostInfo& info = Info();
  SetText("txtTotalCurrencyCost", info.total_cost);
  // The full amount is read from the last row, which takes the rows to be in rising order of cost;
  // an empty table gives 0 instead of calling back() on nothing.
  const int64_t top = invest_cost_reward_list_.empty() ? 0 : invest_cost_reward_list_.back()->NeedCurrencyCost;
  SetText("txtCostPercent",
          vorn_helper::NumberFormat(info.total_cost, 2, false) + "/" + vorn_helper::NumberFormat(top, 2, false));
  Image("fillCostPercent").SetFillAmount(invest_rules::FillOf(invest_cost_reward_list_, info.total_cost));

  const auto buttons = Child("AwardRoot").Children();
  for (int index = 0; index < std::ssize(invest_cost_reward_list_) && index < std::ssize(buttons); ++index) {
    Node& button = *buttons[index];
    if (button.ChildCount() <= kLabelChild) continue;
    const int64_t count = invest_cost_reward_list_[index]->Rewards.ItemCount;
    Label(button.ChildAt(kLabelChild)).SetText(invest_rules::StepRewardText(index, count));
  }
  RefButton();
  RefAwards();
}

void InvestCostPanelCtrl::RefButton() {
  const bool signed_up = Info().is_recharged == 1;
  const TGlobal& global = HallGlobal();
  if (Sys().run_mode == 0) {
    Hide("IconPrice");
    return SetText("TextGet", invest_rules::ContractText(signed_up, global.InvestCostRechargePrice));
  }
  if (signed_up) {
    SetText("TextGet", "已签约");
    Child("TextGet").SetLocalPosition(Vec2(0, 0));
    return Hide("IconPrice");
  }
  // Only the first entry pays, and its ItemCount is what one item is worth, the divisor below.
  // Without a positive worth the button keeps the text it had.
  if (global.RechargeByItemConfig.empty() || global.RechargeByItemConfig.at(0).ItemCount <= 0) {
    return log::Error("以物代款的配置缺失");
  }
  const ItemInfo& payment = global.RechargeByItemConfig.at(0);
  SetText("TextGet", Format("{0} x ", invest_rules::ItemsForPrice(global.InvestCostRechargePrice, payment.ItemCount)));
  Show("IconPrice");
  ShowItemIcon(Image("IconPrice"), payment.Key());
}

void InvestCostPanelCtrl::RefAwards() {
  const InvestCostInfo& info = Info();
  const auto buttons = Child("AwardRoot").Children();
  for (int index = 0; index < std::ssize(invest_cost_reward_list_) && index < std::ssize(buttons); ++index) {
    const auto& row = invest_cost_reward_list_[index];
    Node& button = *buttons[index];
    const invest_rules::Award award = invest_rules::StepOf(info, row->Id, row->NeedCurrencyCost);
    const bool fetched = award == invest_rules::Award::Fetched;
    const bool claimable = award == invest_rules::Award::Claimable;
    // Handlers are set again on each redraw, because a step goes from locked to claimable to
    // fetched while the panel lives. The id is captured by value, as the handler outlives this
    // loop.
    if (claimable) {
      OnClick(
          button, [id = row->Id] { InvestCosts().SendInvestCostFetchRewardReq(id); }, kLockSelfClick);
    } else {
      OnClick(button, [] {});
    }
    if (button.ChildCount() > kEffectChild) button.ChildAt(kEffectChild).SetActive(claimable);
    if (button.ChildCount() > kFetchedChild) button.ChildAt(kFetchedChild).SetActive(fetched);
  }
}

void InvestCostPanelCtrl::OnContract() {
  if (Info().is_recharged != 0) return;
  if (Sys().run_mode == 0) return InvestCosts().SendInvestCostBuyReq();
  // In item mode the contract goes through the recharge hub, marked as kCostInvestment, rather
  // than through the insurance's own buy request.
  Recharges().SendRechargeReq(kPayByItem, 0, kCostInvestment);
}

}  // namespace coral

#include "activities/invest_cost_panel_ctrl.h"

#include <algorithm>

#include "account/events/shop_events.h"
#include "content/tables/global_tables.h"
#include "framework/ui/screen_kit.h"
#include "hall/hub/global_row.h"
#include "hall/hub/invest_cost_hub.h"
#include "hall/hub/recharge_hub.h"
namespace coral {
namespace {

constexpr int kFenPerYuan = 100;
constexpr double kTenThousandth = 0.0001;
constexpr int kPlainCountRow = 6;  // the seventh reward is counted, not in ten thousands
constexpr int32_t kPayByItem = 14;
constexpr int32_t kCostInvestment = 6;
constexpr int kEffectChild = 0;
constexpr int kLabelChild = 2;
constexpr int kFetchedChild = 3;
constexpr int kStops = static_cast<int>(std::size(InvestCostPanelCtrl::kFillStops));

bool Contains(const std::vector<int32_t>& list, int32_t id) { return std::ranges::find(list, id) != list.end(); }

}  // namespace

const InvestCostInfo& InvestCostPanelCtrl::Info() {
  static const InvestCostInfo kNotYet;
  const auto& info = InvestCosts().GetInvestCostInfo();
  return info ? *info : kNotYet;
}

float InvestCostPanelCtrl::FillOf(const std::vector<TInvestCostRewardHelper::Row>& steps, int64_t spent) {
  int reached = 0;
  int64_t passed = 0;
  for (const auto& step : steps) {
    if (step->NeedCurrencyCost <= spent) {
      reached = step->Id;
      passed = step->NeedCurrencyCost;
    }
  }
  if (reached < 0 || reached >= kStops) return 1;
  float fill = kFillStops[reached];
  if (steps.empty() || reached >= steps.back()->Id || reached >= std::ssize(steps) || reached + 1 >= kStops) {
    return fill;
  }
  const int64_t next = steps[reached]->NeedCurrencyCost;
  if (next <= passed) return fill;
  const float part = static_cast<float>(spent - passed) / static_cast<float>(next - passed);
  return fill + part * (kFillStops[reached + 1] - kFillStops[reached]);
}

void InvestCostPanelCtrl::OnAwake() {
  investCostRewardList = TInvestCostRewardHelper::Rows();
  Listen(MsgType::CLIENT_INVEST_COST_BUY_NTF, [this] {
    RefButton();
    RefAwards();
  });
  Listen(MsgType::CLIENT_INVEST_COST_QUERY_ACK, [this] {
    RefButton();
    RefAwards();
  });
  Listen(MsgType::CLIENT_INVEST_COST_FETCH_ACK, &InvestCostPanelCtrl::RefAwards);
  OnClick("ButtonGet", &InvestCostPanelCtrl::OnContract, kLockSelfClick);
  FillItems(Child("itemLayout"), HallGlobal().InvestCostRechargeRewards);

  const InvestCostInfo& info = Info();
  SetText("txtTotalCurrencyCost", info.TotalCost);
  const int64_t top = investCostRewardList.empty() ? 0 : investCostRewardList.back()->NeedCurrencyCost;
  SetText("txtCostPercent",
          VornHelper::NumberFormat(info.TotalCost, 2, false) + "/" + VornHelper::NumberFormat(top, 2, false));
  Image("fillCostPercent").SetFillAmount(FillOf(investCostRewardList, info.TotalCost));

  const auto buttons = Child("AwardRoot").Children();
  for (int index = 0; index < std::ssize(investCostRewardList) && index < std::ssize(buttons); ++index) {
    Node& button = *buttons[index];
    if (button.ChildCount() <= kLabelChild) continue;
    const int64_t count = investCostRewardList[index]->Rewards.ItemCount;
    Label(button.ChildAt(kLabelChild))
        .SetText(index == kPlainCountRow
                     ? Format("x{0}<size=26></size>", count)
                     : Format("x{0}<size=26>万</size>", static_cast<double>(count) * kTenThousandth));
  }
  RefButton();
  RefAwards();
}

void InvestCostPanelCtrl::RefButton() {
  const bool signed_up = Info().IsRecharged == 1;
  const TGlobal& global = HallGlobal();
  if (Sys().RunMode == 0) {
    Hide("IconPrice");
    return SetText("TextGet", signed_up ? std::string("已签约")
                                        : Format("签约 ￥{0}", global.InvestCostRechargePrice / kFenPerYuan));
  }
  if (signed_up) {
    SetText("TextGet", "已签约");
    Child("TextGet").SetLocalPosition(Vec2(0, 0));
    return Hide("IconPrice");
  }
  if (global.RechargeByItemConfig.empty() || global.RechargeByItemConfig[0].ItemCount <= 0) {
    return Log::Error("以物代款的配置缺失");
  }
  const ItemInfo& payment = global.RechargeByItemConfig[0];
  SetText("TextGet", Format("{0} x ", global.InvestCostRechargePrice / payment.ItemCount));
  Show("IconPrice");
  ShowItemIcon(Image("IconPrice"), payment.Key());
}

void InvestCostPanelCtrl::RefAwards() {
  const InvestCostInfo& info = Info();
  const auto buttons = Child("AwardRoot").Children();
  for (int index = 0; index < std::ssize(investCostRewardList) && index < std::ssize(buttons); ++index) {
    const auto& row = investCostRewardList[index];
    Node& button = *buttons[index];
    const bool reached = info.IsRecharged != 0 && info.TotalCost >= row->NeedCurrencyCost;
    const bool fetched = reached && Contains(info.FinishedList, row->Id);
    const bool claimable = reached && !fetched;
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
  if (Info().IsRecharged != 0) return;
  if (Sys().RunMode == 0) return InvestCosts().SendInvestCostBuyReq();
  Payments().SendRechargeReq(kPayByItem, 0, kCostInvestment);
}

}  // namespace coral

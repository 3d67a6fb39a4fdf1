/*
 * Pure functions that turn the hub's models and table values into a bar fill, a reward state or a
 * button's text. They keep no state and touch no screen, so the two panels can call them on every
 * redraw. FillOf relies on the order and ids of its rows, while StepOf and BoxOf share one
 * pattern: test the lock first, then look in the finished list.
 */
#include "activities/invest_rules.h"

#include <algorithm>

#include "base/format.h"

namespace coral::invest_rules {
namespace {

constexpr int kStops = static_cast<int>(std::size(kFillStops));
constexpr int kPlainCountRow = 6;
constexpr double kTenThousandth = 0.0001;
constexpr int64_t kFenPerYuan = 100;
constexpr int32_t kSecondTier = 2;

bool Contains(const std::vector<int32_t>& list, int32_t id) { return std::ranges::find(list, id) != list.end(); }

}  // namespace

// With steps needing 100 and 300 and 200 spent, step 1 is reached and passed is 100. The fill
// starts at stop 0.07, the way to 300 is half done, and the next stop is 0.2, so the result is
// 0.07 + 0.5 * 0.13 = 0.135.
float FillOf(const std::vector<TInvestCostRewardHelper::Row>& steps, int64_t spent) {
  int reached = 0;
  int64_t passed = 0;
  for (const auto& step : steps) {
    // The loop doesn't break, so the last row that matches wins; this needs rows in rising order
    // of cost.
    if (step->NeedCurrencyCost <= spent) {
      reached = step->Id;
      passed = step->NeedCurrencyCost;
    }
  }
  if (reached < 0 || reached >= kStops) return 1;
  const float fill = kFillStops[reached];
  // Past the last step, or the bar's last stop, the bar stands at the stop reached.
  if (reached >= std::ssize(steps) || reached + 1 >= kStops) return fill;
  // Ids count from 1 and indexes from 0, so steps[reached] is the step after the one reached.
  const int64_t next = steps[reached]->NeedCurrencyCost;
  // Two steps of equal or falling cost would make the divisor below zero or negative.
  if (next <= passed) return fill;
  const float part = static_cast<float>(spent - passed) / static_cast<float>(next - passed);
  return fill + part * (kFillStops[reached + 1] - kFillStops[reached]);
}

Award StepOf(const InvestCostInfo& info, int32_t step_id, int64_t needed) {
  // The lock is tested first, so a step listed as finished still reads as locked when the contract
  // or the spending is lacking.
  if (info.is_recharged == 0 || info.total_cost < needed) return Award::Locked;
  return Contains(info.finished_list, step_id) ? Award::Fetched : Award::Claimable;
}

Award BoxOf(const InvestGunInfo& info, int32_t gun_value) {
  if (info.max_recharge_id <= 0 || info.max_gun_value < gun_value) return Award::Locked;
  return Contains(info.finished_list, gun_value) ? Award::Fetched : Award::Claimable;
}

std::string StepRewardText(int index, int64_t count) {
  if (index == kPlainCountRow) return Format("x{0}<size=26></size>", count);
  return Format("x{0}<size=26>万</size>", static_cast<double>(count) * kTenThousandth);
}

std::string TenThousandsText(int64_t count) {
  return Format("x{0}<size=20>万</size>", static_cast<double>(count) * kTenThousandth);
}

// Integer division drops the rest: 1999 fen read as 19 yuan.
int64_t Yuan(int64_t fen) { return fen / kFenPerYuan; }

std::string ContractText(bool signed_up, int64_t price_fen) {
  return signed_up ? std::string("已签约") : Format("签约 ￥{0}", Yuan(price_fen));
}

int64_t ItemsForPrice(int64_t price, int64_t item_worth) { return item_worth > 0 ? price / item_worth : 0; }

std::string FirstTierText(int32_t max_recharge_id) { return max_recharge_id > 0 ? "已投资" : "立即投资"; }

std::string SecondTierText(int32_t max_recharge_id, int64_t price_fen) {
  return max_recharge_id >= kSecondTier ? std::string("已投资") : Format("追加 ￥{0}", Yuan(price_fen));
}

}  // namespace coral::invest_rules

/*
 * Decides the red dots from the records and table rows handed in, and neither stores nor changes
 * anything. The two investment checks compare what was reached with a list of what was fetched,
 * the lucky-number checks read state flags, and the task checks walk the nested task table.
 */
#include "hall/hub/red_dots.h"

#include <algorithm>

namespace coral {

namespace {

bool Contains(const std::vector<int32_t>& list, int32_t id) { return std::ranges::count(list, id) > 0; }

}  // namespace

bool InvestGunDot(const InvestGunInfo& info, std::optional<int32_t> last_tier, std::span<const int32_t> reward_values) {
  // Without a last tier this test is skipped and the rewards alone decide.
  if (last_tier && *last_tier != info.max_recharge_id) return true;
  return std::ranges::any_of(reward_values, [&](int32_t value) {
    // Reaching a value exactly is enough: with max_gun_value 100 and 50 already in finished_list,
    // the values 50, 100 and 200 give a dot for 100 alone.
    return value <= info.max_gun_value && !Contains(info.finished_list, value);
  });
}

bool InvestCostDot(const InvestCostInfo& info, std::span<const CostReward> rewards) {
  if (info.is_recharged == 0) return true;
  return std::ranges::any_of(rewards, [&](const CostReward& reward) {
    return reward.need <= info.total_cost && !Contains(info.finished_list, reward.id);
  });
}

bool LuckyNumberDot(const ShakeNumberInfo& info) {
  if (info.act_flag == 0) return true;
  if (std::ranges::count(info.box_state_list, ShakeNumberInfo::kBoxOpenable) > 0) return true;
  return info.fetched_flag == ShakeNumberInfo::kFinalFetchable;
}

bool LuckyNumberUnfinished(const ShakeNumberInfo& info) {
  // An empty box list gives false here, so the final reward then decides.
  if (std::ranges::any_of(info.box_state_list, [](int32_t state) { return state != ShakeNumberInfo::kBoxOpened; })) {
    return true;
  }
  return info.fetched_flag != ShakeNumberInfo::kFinalFetched;
}

std::vector<int32_t> TypesWithRewards(const TaskTable& table) {
  std::vector<int32_t> types;
  for (const auto& [type, tasks] : table) {
    if (std::ranges::any_of(tasks, [](const auto& entry) { return entry.second.RewardWaits(); })) {
      types.push_back(type);
    }
  }
  return types;
}

// Progress is not looked at, unlike in TypesWithRewards: a task at 0 of 10 counts as unfetched
// too. An empty table gives false.
bool AnyUnfetched(const TaskTable& table) {
  return std::ranges::any_of(table, [](const auto& kind) {
    return std::ranges::any_of(kind.second, [](const auto& entry) { return !entry.second.complete_flag; });
  });
}

}  // namespace coral

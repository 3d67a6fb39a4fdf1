#include "hall/hub/red_dots.h"

#include <algorithm>

namespace coral {

namespace {

bool Contains(const std::vector<int32_t>& list, int32_t id) { return std::ranges::count(list, id) > 0; }

}  // namespace

bool InvestGunDot(const InvestGunInfo& info, std::optional<int32_t> last_tier, std::span<const int32_t> reward_values) {
  if (last_tier && *last_tier != info.MaxRechargeId) return true;
  return std::ranges::any_of(
      reward_values, [&](int32_t value) { return value <= info.MaxGunValue && !Contains(info.FinishedList, value); });
}

bool InvestCostDot(const InvestCostInfo& info, std::span<const CostReward> rewards) {
  if (info.IsRecharged == 0) return true;
  return std::ranges::any_of(rewards, [&](const CostReward& reward) {
    return reward.need <= info.TotalCost && !Contains(info.FinishedList, reward.id);
  });
}

bool LuckyNumberDot(const ShakeNumberInfo& info) {
  if (info.ActFlag == 0) return true;
  if (std::ranges::count(info.BoxStateList, ShakeNumberInfo::kBoxOpenable) > 0) return true;
  return info.FetchedFlag == ShakeNumberInfo::kFinalFetchable;
}

bool LuckyNumberUnfinished(const ShakeNumberInfo& info) {
  if (std::ranges::any_of(info.BoxStateList, [](int32_t state) { return state != ShakeNumberInfo::kBoxOpened; })) {
    return true;
  }
  return info.FetchedFlag != ShakeNumberInfo::kFinalFetched;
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

bool AnyUnfetched(const TaskTable& table) {
  return std::ranges::any_of(table, [](const auto& kind) {
    return std::ranges::any_of(kind.second, [](const auto& entry) { return !entry.second.CompleteFlag; });
  });
}

}  // namespace coral

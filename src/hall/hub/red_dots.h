// Whether a feature of the hall holds something for the player to take, which the lobby and the welfare centre mark
// with a red dot, decided from what the hub keeps and the rows of the feature's table.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "hall/hub/hall_models.h"

namespace coral {

// A reward of the spending insurance: its id and the gold that must have been spent.
struct CostReward {
  int32_t id = 0;
  int64_t need = 0;
};

// A tier is left to buy (`last_tier`, the table's last tier, is not the one bought), or a reward whose gun value is
// reached is not fetched.
bool InvestGunDot(const InvestGunInfo& info, std::optional<int32_t> last_tier, std::span<const int32_t> reward_values);
// The insurance is not bought, or a reward whose spending is reached is not fetched.
bool InvestCostDot(const InvestCostInfo& info, std::span<const CostReward> rewards);

// Today's digit is not drawn, a box can be opened, or the final reward can be fetched.
bool LuckyNumberDot(const ShakeNumberInfo& info);
// A box is not opened yet or the final reward not fetched: the lucky number has something left to do.
bool LuckyNumberUnfinished(const ShakeNumberInfo& info);

// The types (or kinds) in their order that hold a task whose progress is reached and whose reward is not fetched.
std::vector<int32_t> TypesWithRewards(const TaskTable& table);
// Some achievement's reward is not fetched.
bool AnyUnfetched(const TaskTable& table);

}  // namespace coral

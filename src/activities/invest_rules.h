// What the two investments decide: how far the insurance's bar is filled and which of its steps and of the cannon
// tiers' boxes may be claimed, and the prices and counts as they are written.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/tables/shop_tables.h"
#include "hall/hub/hall_models.h"

namespace coral::invest_rules {

// The insurance bar's stops, one more than the steps.
inline constexpr float kFillStops[] = {0, 0.07f, 0.2f, 0.33f, 0.47f, 0.6f, 0.73f, 1};
// How far the bar is filled for that much spent, over steps with ids 1, 2, ... in order.
float FillOf(const std::vector<TInvestCostRewardHelper::Row>& steps, int64_t spent);

// A reward of either investment.
enum class Award { Locked, Claimable, Fetched };
// An insurance step: reached once the contract is signed and that much is spent, then fetched once.
Award StepOf(const InvestCostInfo& info, int32_t step_id, int64_t needed);
// A cannon box: open once a tier is bought and the player's highest cannon value reaches it, then fetched once.
Award BoxOf(const InvestGunInfo& info, int32_t gun_value);

// The seventh insurance reward is a plain count; the others read in ten thousands ("x1.5<size=26>万</size>").
std::string StepRewardText(int index, int64_t count);
// Ten thousands as the cannon tier's second reward reads them.
std::string TenThousandsText(int64_t count);
// A price in fen as whole yuan, the fen dropped.
int64_t Yuan(int64_t fen);
// The insurance's button: signed, or the price in yuan.
std::string ContractText(bool signed_up, int64_t price_fen);
// The count of the paying item that buys the contract; 0 for an item of no worth.
int64_t ItemsForPrice(int64_t price, int64_t item_worth);
// The cannon tiers' buttons: the first bought or to buy; the second bought, or what it adds, in yuan.
std::string FirstTierText(int32_t max_recharge_id);
std::string SecondTierText(int32_t max_recharge_id, int64_t price_fen);

}  // namespace coral::invest_rules

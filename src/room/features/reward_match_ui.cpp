/*
 * Sets up the shared match info screen for the prize match and fills in what is particular to it.
 * The constructor hands the base its match type, card template and scroll settings, and DrawOwn
 * writes the texts from the room's row, the hall module and the global table.
 */
#include "room/features/reward_match_ui.h"

#include "content/tables/item_table.h"
#include "framework/ui/screen_kit.h"
#include "room/features/match_rules.h"
#include "room/model/fishing_main_module.h"

namespace coral {
namespace {

// The row may scroll until its last card alone is at the left edge.
constexpr int32_t kRewardCardsKept = 1;

}  // namespace

// The settings are designated initializers, which C++ requires in the order in which the struct
// declares its fields.
RewardMatchUI::RewardMatchUI()
    : MatchInfoUI({.match_type = match_rules::kPrizeMatch,
                   .card_template = "UIControl/rewardMatchItem",
                   .scroll = "rectRankScroll",
                   .rule_key = "RewardMatchRule_{0:d2}",
                   .cards_kept = kRewardCardsKept}) {}

void RewardMatchUI::DrawOwn(const TFishRoom& room, const FishingMainModule& hall) {
  SetText("txtTips", Format("每日首次积分超过{0}赠  <color=#ffe10c>{1}</color>  ",
                            room.extraParams.daily_reward_integral, room.extraParams.daily_reward));
  // Server time keeps the date shown independent of the device's clock.
  const DateTime today = time_helper::GetServerDateTime();
  SetText("txtDayTime", Format("{0}月{1}日", today.Month(), today.Day()));
  SetText("txtWeekIntegral", hall.top_week_integral);
  SetText("txtWeekPlayerName", hall.top_week_nickname);
  SetText("txtWeekScore", hall.reward_my_week_integral);
  SetText("txtDayScore", hall.reward_my_day_integral);
  // A rank of 0 or less means no place and is put into words; from 1 up the number itself is
  // shown.
  if (hall.reward_my_day_rank <= 0) {
    SetText("txtDayRank", "暂未入榜");
  } else {
    SetText("txtDayRank", hall.reward_my_day_rank);
  }
  // Drawn last, so that a missing global row costs only the champion's reward, with the scores and
  // the rank already in place.
  const auto global = TFishGlobalHelper::GetRow(1);
  if (!global) return;
  const ItemInfo& champion = global->MatchTopWeekReward;
  ShowItemIcon(Image("imgChampionReward"), {champion.ItemID, champion.ItemSubID});
  SetText("txtChampionRewardName", ItemName({champion.ItemID, champion.ItemSubID}));
  SetText("txtChampionRewardAmount", champion.ItemCount);
}

}  // namespace coral

/*
 * Supplies the free match's settings to the shared info screen and draws the player's own result.
 * The base fills rule_key with 1 to 4, so the first rule text is FreeMatchRule_01.
 */
#include "room/features/free_match_ui.h"

#include "room/features/match_rules.h"
#include "room/model/fishing_main_module.h"

namespace coral {
namespace {

constexpr int32_t kCardsKept = 3;

}  // namespace

FreeMatchUI::FreeMatchUI()
    : MatchInfoUI({.match_type = match_rules::kFreeMatch,
                   .card_template = "UIControl/freeMatchItem",
                   .scroll = "Scroll View",
                   .rule_key = "FreeMatchRule_{0:d2}",
                   .cards_kept = kCardsKept}) {}

// A rank is shown only when both the score and the rank are above 0; otherwise the player is shown
// as unranked.
void FreeMatchUI::DrawOwn(const TFishRoom& /*room*/, const FishingMainModule& hall) {
  SetText("txtTodayScore", hall.free_my_day_integral);
  if (hall.free_my_day_integral <= 0 || hall.free_my_day_rank <= 0) {
    SetText("txtTodayRank", "暂未入榜");
  } else {
    SetText("txtTodayRank", hall.free_my_day_rank);
  }
}

}  // namespace coral

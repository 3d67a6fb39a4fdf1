#include "room/features/register.h"

#include "engine/component.h"
#include "room/features/arena_ui.h"
#include "room/features/fishing_match_room_ui.h"
#include "room/features/fishing_match_rule.h"
#include "room/features/free_match_ui.h"
#include "room/features/match_rank_item.h"
#include "room/features/match_result_ui.h"
#include "room/features/reward_match_ui.h"

namespace coral {

void RegisterRoomFeatures() {
  RegisterComponents<ArenaUI, FreeMatchUI, RewardMatchUI, MatchRankItem, FishingMatchRule, FishingFreeMatchUI,
                     FishingRewardMatchUI, FishingFreeMatchResultUI, FishingRewardMatchResultUI>();
}

}  // namespace coral

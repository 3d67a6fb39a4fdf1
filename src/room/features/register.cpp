/*
 * Registers the screens, list items and game components of the room's features with the component
 * system in one call.
 */
#include "room/features/register.h"

#include "engine/component.h"
#include "room/features/agate_bullet.h"
#include "room/features/agate_enemy.h"
#include "room/features/agate_main_ui.h"
#include "room/features/agate_site_ctrl.h"
#include "room/features/arena_ui.h"
#include "room/features/fish_free_draw_item.h"
#include "room/features/fish_free_draw_ui.h"
#include "room/features/fishing_match_room_ui.h"
#include "room/features/fishing_match_rule.h"
#include "room/features/free_match_ui.h"
#include "room/features/match_rank_item.h"
#include "room/features/match_result_ui.h"
#include "room/features/nuclear_bomb_count_ui.h"
#include "room/features/nuclear_bomb_ui.h"
#include "room/features/reward_match_ui.h"
#include "room/features/world_boss_order_ui.h"
#include "room/features/world_boss_rank_item_ctrl.h"
#include "room/features/world_boss_rank_ui.h"
#include "room/features/world_boss_result_ui.h"

namespace coral {

// The classes are passed as template arguments, so a new component needs its header included above
// as well as an entry here. MatchResultUI is not listed because it is abstract; its two final
// subclasses are. TreasureGameDoor and WorldBossKillLinks are not listed either, being panels that
// the room's screen attaches.
void RegisterRoomFeatures() {
  RegisterComponents<ArenaUI, FreeMatchUI, RewardMatchUI, MatchRankItem, FishingMatchRule, FishingFreeMatchUI,
                     FishingRewardMatchUI, FishingFreeMatchResultUI, FishingRewardMatchResultUI, NuclearBombCountUI,
                     NuclearBombUI, FishFreeDrawUI, FishFreeDrawItem, AgateMainUI, AgateSiteCtrl, AgateBullet,
                     AgateEnemy, WorldBossOrderUI, WorldBossRankUI, WorldBossRankItemCtrl, WorldBossResultUI>();
}

}  // namespace coral

// Which screens over the room hold the own cannon's automatic fire.
#include "room/model/fire_rules.h"

#include <gtest/gtest.h>

#include "framework/core/ui_types/change_gun_ui.h"
#include "framework/core/ui_types/fishing_common_ui.h"
#include "framework/core/ui_types/fishing_match_room_ui.h"
#include "framework/core/ui_types/message_box_ui.h"
#include "framework/core/ui_types/message_leave_fish_ui.h"
#include "framework/core/ui_types/system_notice_ui.h"
#include "framework/core/ui_types/world_boss_order_ui.h"
#include "framework/core/ui_types/world_boss_rank_ui.h"
#include "framework/core/ui_types/world_boss_result_ui.h"

namespace coral::fire_rules {
namespace {

using namespace enum_ui_type;

// Runs AutomaticFireHeld over lists of open screens, then asks HoldsAutomaticFire about a single
// type. One holding screen is enough wherever it stands in the list, as the case with
// WorldBossRankUI between two harmless ones shows. An empty list holds nothing.
TEST(AutomaticFire, AnyScreenOverTheRoomHoldsItButTheRoomsOwnAndTheMarquee) {
  struct Case {
    std::vector<UIType> open;
    bool held;
  };
  const Case cases[] = {
      {{}, false},
      {{FishingCommonUI}, false},
      {{FishingFreeMatchUI, SystemNoticeUI}, false},
      {{FishingRewardMatchUI}, false},
      {{FishingCommonUI, WorldBossResultUI}, true},
      {{FishingCommonUI, WorldBossRankUI, SystemNoticeUI}, true},
      {{FishingCommonUI, WorldBossOrderUI}, true},
      {{FishingCommonUI, ChangeGunUI}, true},
      {{FishingCommonUI, MessageLeaveFishUI}, true},
      {{FishingCommonUI, MessageBoxUI}, true},
  };
  // The names of the open screens are joined only to label a failure, since the list itself would
  // not say which case broke.
  for (const Case& c : cases) {
    std::string names;
    for (const UIType type : c.open) names += std::string(NameOf(type)) + " ";
    EXPECT_EQ(AutomaticFireHeld(c.open), c.held) << names;
  }
  // None, the value for no screen, must not count as a screen over the room.
  EXPECT_FALSE(HoldsAutomaticFire(None));
}

}  // namespace
}  // namespace coral::fire_rules

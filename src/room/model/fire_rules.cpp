/*
 * Decides from the open screens whether automatic fire must wait.
 */
#include "room/model/fire_rules.h"

#include <algorithm>

#include "framework/core/ui_types/fishing_common_ui.h"
#include "framework/core/ui_types/fishing_match_room_ui.h"
#include "framework/core/ui_types/system_notice_ui.h"

namespace coral::fire_rules {

bool HoldsAutomaticFire(UIType screen) {
  using namespace enum_ui_type;
  // This lists the exceptions, so a new screen type holds fire until it is named here.
  return screen != None && screen != FishingCommonUI && screen != FishingFreeMatchUI &&
         screen != FishingRewardMatchUI && screen != SystemNoticeUI;
}

bool AutomaticFireHeld(const std::vector<UIType>& open_screens) {
  // With no screen open, nothing holds.
  return std::ranges::any_of(open_screens, HoldsAutomaticFire);
}

}  // namespace coral::fire_rules

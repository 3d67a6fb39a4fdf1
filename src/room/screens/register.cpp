#include "room/screens/register.h"

#include "engine/component.h"
#include "room/screens/change_gun_item_ctrl.h"
#include "room/screens/change_gun_ui.h"
#include "room/screens/fish_room_players_property.h"
#include "room/screens/fishing_common_ui.h"
#include "room/screens/message_leave_fish_ui.h"

namespace coral {

void RegisterRoomScreens() {
  RegisterComponents<ChangeGunUI, ChangeGunItemCtrl, FishingCommonUI, FishRoomPlayersProperty, MessageLeaveFishUI>();
}

}  // namespace coral

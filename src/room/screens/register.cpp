#include "room/screens/register.h"

#include "engine/component.h"
#include "room/screens/fish_room_players_property.h"
#include "room/screens/fishing_common_ui.h"
#include "room/screens/message_leave_fish_ui.h"
#include "room/screens/wheels/register_wheels.h"

namespace coral {

void RegisterRoomScreens() {
  RegisterComponents<FishingCommonUI, FishRoomPlayersProperty, MessageLeaveFishUI>();
  RegisterRewardWheels();
}

}  // namespace coral

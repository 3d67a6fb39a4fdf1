// Where the scene finds the room: its handlers, and the module they hold; both null outside a room.
#pragma once

#include "room/model/register.h"

namespace coral {

class FishingRoomModule;

FishingRoomModule* RoomModuleOrNull();

}  // namespace coral

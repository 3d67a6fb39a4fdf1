// Where the scene finds the room: its module and its handlers, both null outside a room.
#pragma once

namespace coral {

class FishingRoomController;
class FishingRoomModule;

FishingRoomController* FindRoomController();
FishingRoomModule* RoomModuleOrNull();

}  // namespace coral

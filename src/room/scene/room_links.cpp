/*
 * Asks the controller for its module first, and FindRoomModule only without a controller.
 */
#include "room/scene/room_links.h"

#include "room/model/fishing_room_controller.h"

namespace coral {

FishingRoomModule* RoomModuleOrNull() {
  if (FishingRoomController* controller = FindRoomController()) return &controller->GetRoomModule();
  return FindRoomModule();
}

}  // namespace coral

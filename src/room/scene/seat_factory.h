// Puts a seated player's seat object at its place in the fishing scene, and takes it away again.
#pragma once

#include "room/model/room_player.h"

namespace coral {

class FishingSiteCtrl;

namespace seat_factory {

// The own seat, or another player's, turned when it is across the table. Null, logged, outside the fishing scene.
FishingSiteCtrl* CreateSeat(const RoomPlayerPtr& player);
void RemoveSeat(const RoomPlayerPtr& player);

}  // namespace seat_factory
}  // namespace coral

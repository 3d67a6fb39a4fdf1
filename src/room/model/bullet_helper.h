// Makes the room's bullets from a shot's description, for the own shots and the shots the other seats report, and
// offers the small lookups that go with them.
#pragma once

#include <cstdint>

#include "base/geometry.h"
#include "room/model/room_bullet.h"
#include "room/model/room_fish.h"

namespace coral {

class FishingRoomModule;

// One shot as the handlers know it.
struct BulletInfo {
  // The shooter's server seat.
  int32_t seat_id = 0;
  // Negative for an own shot until its reply.
  int32_t bullet_id = 0;
  // Degrees, in the shooter's own view (its side at the bottom), as on the wire.
  int32_t angle = 0;
  // 0 for none, a fish id, or minus a part of the world boss.
  int32_t lock_fish_id = 0;
  // Which cannon of the seat fires: 0 the main one, 1 and on the clones of a multi-shot.
  int32_t bullet_index = 0;
  bool penetrate = false;
};

class BulletHelper {
 public:
  // Null outside the fishing scene, and when the seat has no player, no seat on screen or no such cannon; the
  // caller adds the bullet to the room.
  static RoomBulletPtr CreateBullet(const BulletInfo& bullet_info, const FishingRoomModule& room);

  // The anticlockwise angle in degrees, in [0, 360), of the vector from `from` to `to`.
  static float VectorAngle(Vec2 from, Vec2 to);

  // Where a live fish of the room is, or null.
  static const FishSnapshotInfo* GetFishSnapshotInfo(int32_t fish_id);
};

}  // namespace coral

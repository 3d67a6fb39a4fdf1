/*
 * Builds a bullet from a shot by combining three sources: the scene for the firing point, the
 * room's player for user, gun value and cannon, and the seat layout for the angle. Each lookup
 * that fails ends the work with null before a bullet exists. The other helpers answer geometry and
 * fish lookups and keep no state.
 */
#include "room/model/bullet_helper.h"

#include <cmath>
#include <numbers>

#include "framework/core/sys_defines.h"
#include "framework/core/time_helper.h"
#include "room/model/fishing_room_module.h"
#include "room/model/heading.h"
#include "room/model/room_player.h"
#include "room/model/room_scene.h"

namespace coral {

RoomBulletPtr BulletHelper::CreateBullet(const BulletInfo& bullet_info, const FishingRoomModule& room) {
  if (Sys().scene_type != EnumSceneType::FishScene) return nullptr;
  RoomScene* scene = FindRoomScene();
  if (!scene) return nullptr;
  const RoomPlayerPtr player = room.GetPlayerBySeatId(bullet_info.seat_id);
  if (!player) return nullptr;
  const auto start = scene->FirePoint(bullet_info.seat_id, bullet_info.bullet_index);
  if (!start) return nullptr;
  // Angles on the wire are the shooter's own; a shooter across the table fires the other way here.
  const bool shooter_far = bullet_info.seat_id == 2 || bullet_info.seat_id == 3;
  // The half turn applies when just one of the two holds: a far shooter or a negative own seat.
  // Seat 2 firing at 30 gives 210 with a non-negative own seat and stays 30 with a negative one.
  const float turn = shooter_far != room.Seats().IsServerSeatNegative() ? kHalfTurnDegrees : 0.0f;
  const uint64_t now = time_helper::GetServerTimestamp();
  auto bullet = std::make_shared<RoomBullet>(RoomBullet::Launch{.bullet_id = bullet_info.bullet_id,
                                                                .seat_id = bullet_info.seat_id,
                                                                .user_id = player->user_id,
                                                                .gun_value = player->gun_value,
                                                                .start = *start,
                                                                .angle = static_cast<float>(bullet_info.angle) + turn,
                                                                .lock_fish_id = bullet_info.lock_fish_id,
                                                                .is_penetrate = bullet_info.penetrate,
                                                                .now = now});
  // The snapshot uses the same timestamp as the launch, so the two cannot disagree about the
  // starting moment.
  bullet->UpdateSnapshotInfo(now);
  bullet->cannon_id = player->canno_id;
  return bullet;
}

float BulletHelper::VectorAngle(Vec2 from, Vec2 to) {
  // atan2 answers from -180 to 180, so the lower half is lifted by a full turn: straight down is
  // -90 and becomes 270.
  const float degrees = std::atan2(to.y - from.y, to.x - from.x) * kHalfTurnDegrees / std::numbers::pi_v<float>;
  return degrees < 0 ? degrees + kFullTurnDegrees : degrees;
}

const FishSnapshotInfo* BulletHelper::GetFishSnapshotInfo(int32_t fish_id) {
  FishingRoomModule* module = FindRoomModule();
  if (!module) return nullptr;
  const RoomFishPtr fish = module->GetFishById(fish_id);
  // The pointer does not keep the fish alive, and the local handle ends here; use it at once and
  // don't store it.
  return fish ? &fish->SnapshotInfo() : nullptr;
}

}  // namespace coral

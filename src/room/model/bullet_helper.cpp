#include "room/model/bullet_helper.h"

#include <cmath>
#include <numbers>

#include "framework/core/sys_defines.h"
#include "framework/core/time_helper.h"
#include "room/model/fishing_room_module.h"
#include "room/model/room_player.h"
#include "room/model/room_scene.h"
#include "room/model/seat_helper.h"

namespace coral {

namespace {

constexpr float kHalfTurn = 180;
constexpr float kFullTurn = 360;

}  // namespace

RoomBulletPtr BulletHelper::createBullet(const BulletInfo& bulletInfo, const FishingRoomModule& room) {
  if (Sys().SceneType != EnumSceneType::FishScene) return nullptr;
  RoomScene* scene = FindRoomScene();
  if (!scene) return nullptr;
  const RoomPlayerPtr player = room.GetPlayerBySeatId(bulletInfo.SeatId);
  if (!player) return nullptr;
  const auto start = scene->FirePoint(bulletInfo.SeatId, bulletInfo.BulletIndex);
  if (!start) return nullptr;
  // Angles on the wire are the shooter's own; a shooter across the table fires the other way here.
  const bool shooter_far = bulletInfo.SeatId == 2 || bulletInfo.SeatId == 3;
  const float turn = shooter_far != SeatHelper::IsServerSeatNegative() ? kHalfTurn : 0.0f;
  const uint64_t now = TimeHelper::GetServerTimestamp();
  auto bullet = std::make_shared<RoomBullet>(RoomBullet::Launch{.bullet_id = bulletInfo.BulletId,
                                                                .seat_id = bulletInfo.SeatId,
                                                                .user_id = player->UserID,
                                                                .gun_value = player->GunValue,
                                                                .start = *start,
                                                                .angle = static_cast<float>(bulletInfo.Angle) + turn,
                                                                .lock_fish_id = bulletInfo.LockFishId,
                                                                .is_penetrate = bulletInfo.Penetrate,
                                                                .now = now});
  bullet->UpdateSnapshotInfo(now);
  bullet->CannonId = player->CannoId;
  return bullet;
}

float BulletHelper::VectorAngle(Vec2 from, Vec2 to) {
  const float degrees = std::atan2(to.y - from.y, to.x - from.x) * kHalfTurn / std::numbers::pi_v<float>;
  return degrees < 0 ? degrees + kFullTurn : degrees;
}

const FishSnapshotInfo* BulletHelper::GetFishSnapshotInfo(int32_t fishId) {
  FishingRoomModule* module = FindRoomModule();
  if (!module) return nullptr;
  const RoomFishPtr fish = module->GetFishById(fishId);
  return fish ? &fish->SnapshotInfo() : nullptr;
}

}  // namespace coral

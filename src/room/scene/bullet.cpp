#include "room/scene/bullet.h"

#include <algorithm>

#include "content/assets/object_pool_manager.h"
#include "engine/screen.h"
#include "engine/trigger.h"
#include "room/model/fishing_room_controller.h"
#include "room/scene/fish_collider_binder.h"
#include "room/scene/fish_spawn.h"
#include "room/scene/fish_world_boss.h"
#include "room/scene/room_links.h"

namespace coral {
namespace {

// A bullet locked on a fish passes every other fish on its way, so that test comes first, and it reads only what
// each of the bullet's contacts shares: the bullet, its fish's object and that object's triggers, where the tests
// below read the other trigger's node and components, in lines of their own for each fish passed.
bool PassesBy(const RoomBullet& bullet, const Trigger& other) {
  const int32_t lock = bullet.LockFishId();
  if (lock <= 0) return false;
  const FishSpawn* spawner = FishSpawn::Instance();
  const Ref<FishBase> locked = spawner ? spawner->FindFishById(lock) : Ref<FishBase>();
  if (!locked) return true;
  return std::ranges::none_of(locked->Colliders(),
                              [&](const Ref<Trigger>& collider) { return collider.Get() == &other; });
}

}  // namespace

void Bullet::Update() {
  if (!isDead) RefreshPosition();
}

void Bullet::RefreshPosition() {
  FishingRoomModule* module = RoomModuleOrNull();
  const RoomBulletPtr bullet = module ? module->GetBulletById(BulletID) : nullptr;
  if (!bullet) return;
  const BulletSnapshotInfo& snapshot = bullet->SnapshotInfo();
  const Vec2 canvas = Screen::Size();
  GetNode().SetLocalPosition(Vec3((snapshot.x - 0.5f) * canvas.x, (snapshot.y - 0.5f) * canvas.y, kDepth));
  GetNode().SetLocalAngle(snapshot.rotation - kRestAngle);
}

void Bullet::RemoveBullet() {
  isDead = true;
  Pools().Unspawn(&GetNode());
}

bool Bullet::CheckOutOfScreen() const {
  const Vec3 world = GetNode().Position();
  return Screen::Contains(Screen::FromWorld({world.x, world.y}));
}

void Bullet::OnTriggerEnter(Trigger& other) {
  if (isDead) return;
  FishingRoomController* controller = FindRoomController();
  const RoomBulletPtr bullet = controller ? controller->GetRoomModule().GetBulletById(BulletID) : nullptr;
  if (!bullet || PassesBy(*bullet, other)) return;
  if (other.GetNode().Tag() != "fish") return;
  const Ref<FishColliderBinder> binder = other.GetNode().Get<FishColliderBinder>();
  if (!binder) return;
  const Ref<FishBase> target = binder->GetTarget();
  if (!target || !target->IsValid()) return;
  const int32_t lock = bullet->LockFishId();
  switch (target->FishScriptType) {
    case EnumFishScriptType::WorldBoss: {
      const int32_t part = binder->GetPartIndex();
      if (lock != 0 && lock + part != 0) return;
      target->Hit(bullet->SnapshotInfo().IsPlayerself());
      controller->ProcessHitLogic(BulletID, -part);
      break;
    }
    case EnumFishScriptType::Normal:
      if (lock != 0 && lock != target->FishID) return;
      target->Hit(bullet->SnapshotInfo().IsPlayerself());
      controller->ProcessHitLogic(BulletID, target->FishID);
      break;
    default:
      break;
  }
}

}  // namespace coral

#include "room/scene/bullet.h"

#include <algorithm>
#include <span>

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

void Bullet::OnEnable() {
  is_dead_ = false;
  // Taken again from the pool, the bullet may be locked on another fish, or on none.
  heard_lock_ = 0;
  heard_fish_ = {};
  if (const Ref<Trigger> trigger = GetNode().Get<Trigger>()) trigger->HearAll();
}

// A locked bullet's trigger hears only its fish's triggers, so that the contacts with the other fish that it flies
// through are never told to it; the test when one is told stays the rule. Where that test would hear a contact, the
// trigger hears it too: locked on a fish without an object, a lock that the room's step soon drops, it hears them all.
void Bullet::FollowLock() {
  if (is_dead_) return;
  const FishingRoomModule* module = RoomModuleOrNull();
  const RoomBulletPtr* bullet = module ? module->RoomBulletMap().Find(bullet_id_) : nullptr;
  const FishSpawn* spawner = FishSpawn::Instance();
  // Locked on a world boss's part, or on nothing, the bullet's test hears every contact.
  const int32_t lock = bullet && spawner && (*bullet)->LockFishId() > 0 ? (*bullet)->LockFishId() : 0;
  const Ref<FishBase> fish = lock > 0 ? spawner->FindFishById(lock) : Ref<FishBase>();
  if (lock == heard_lock_ && fish == heard_fish_) return;
  const Ref<Trigger> trigger = GetNode().Get<Trigger>();
  if (!trigger) return;
  heard_lock_ = lock;
  heard_fish_ = fish;
  if (fish) {
    trigger->HearOnly(fish->Colliders());
  } else {
    trigger->HearAll();
  }
}

void Bullet::Update() {
  if (!is_dead_) RefreshPosition();
}

void Bullet::RefreshPosition() {
  FishingRoomModule* module = RoomModuleOrNull();
  const RoomBulletPtr bullet = module ? module->GetBulletById(bullet_id_) : nullptr;
  if (!bullet) return;
  const BulletSnapshotInfo& snapshot = bullet->SnapshotInfo();
  const Vec2 canvas = screen::Size();
  GetNode().SetLocalPosition(Vec3((snapshot.x - 0.5f) * canvas.x, (snapshot.y - 0.5f) * canvas.y, kDepth));
  GetNode().SetLocalAngle(snapshot.rotation - kRestAngle);
}

void Bullet::RemoveBullet() {
  is_dead_ = true;
  Pools().Unspawn(&GetNode());
}

bool Bullet::CheckOutOfScreen() const {
  const Vec3 world = GetNode().Position();
  return screen::Contains(screen::FromWorld({world.x, world.y}));
}

void Bullet::OnTriggerEnter(Trigger& other) {
  if (is_dead_) return;
  FishingRoomController* controller = FindRoomController();
  const RoomBulletPtr bullet = controller ? controller->GetRoomModule().GetBulletById(bullet_id_) : nullptr;
  if (!bullet || PassesBy(*bullet, other)) return;
  if (other.GetNode().Tag() != "fish") return;
  const Ref<FishColliderBinder> binder = other.GetNode().Get<FishColliderBinder>();
  if (!binder) return;
  const Ref<FishBase> target = binder->GetTarget();
  if (!target || !target->IsValid()) return;
  const int32_t lock = bullet->LockFishId();
  switch (target->fish_script_type) {
    case EnumFishScriptType::WorldBoss: {
      const int32_t part = binder->GetPartIndex();
      if (lock != 0 && lock + part != 0) return;
      target->Hit(bullet->SnapshotInfo().IsPlayerself());
      controller->ProcessHitLogic(bullet_id_, -part);
      break;
    }
    case EnumFishScriptType::Normal:
      if (lock != 0 && lock != target->fish_id) return;
      target->Hit(bullet->SnapshotInfo().IsPlayerself());
      controller->ProcessHitLogic(bullet_id_, target->fish_id);
      break;
    default:
      break;
  }
}

}  // namespace coral

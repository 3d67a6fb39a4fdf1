#include "room/scene/fish_world_boss.h"

#include "engine/screen.h"
#include "room/model/fishing_room_module.h"
#include "room/model/sea_stage.h"

namespace coral {
namespace {

constexpr int32_t kBehaviourMove = 1;
constexpr int32_t kBehaviourIdle = 2;

}  // namespace

void FishWorldBoss::InitFish() {
  FishBase::InitFish();
  FishScriptType = EnumFishScriptType::WorldBoss;
  fishConfig = TFishBossHelper::GetRow(ConfigID);
  if (fishConfig) SetAnimatorSpeed(static_cast<float>(fishConfig->AnimationSpeed > 0 ? fishConfig->AnimationSpeed : 1));
  isPathFirstInit = false;
  isIdlePlaying = false;
}

void FishWorldBoss::RefreshPosition() {
  FishingRoomModule* module = RoomModule();
  const RoomBossPtr boss = module ? module->GetBoss() : nullptr;
  if (!boss) return;
  const BossSnapshotInfo& snapshot = boss->SnapshotInfo();
  if (fishConfig && fishConfig->PathType == kClipPath) {
    if (!isPathFirstInit) {
      isPathFirstInit = true;
      for (const auto& player : animators) {
        if (player && player->HasClip("Swim")) player->Play("Swim", {}, snapshot.circlePercent);
      }
    }
    return;
  }
  const float z = fishConfig ? static_cast<float>(fishConfig->Zposition) : 0;
  GetNode().SetLocalPosition(sea::OnCanvas(Vec3(snapshot.x, snapshot.y, z), Screen::Size()));
  ApplyBodyRotation(Quat(snapshot.qW, snapshot.qX, snapshot.qY, snapshot.qZ));
  if (snapshot.behaviour == kBehaviourIdle && !isIdlePlaying) {
    isIdlePlaying = true;
    PlayClip("idle");
  } else if (snapshot.behaviour == kBehaviourMove) {
    isIdlePlaying = false;
  }
}

std::vector<int32_t> FishWorldBoss::GetVisibleParts() const {
  std::vector<int32_t> parts;
  for (size_t i = 0; i < colliders_.size(); ++i) {
    if (!colliders_[i]) continue;
    const Vec3 world = colliders_[i]->GetNode().Position();
    if (Screen::InSafeArea(Screen::FromWorld({world.x, world.y}))) parts.push_back(static_cast<int32_t>(i + 1));
  }
  return parts;
}

Ref<Node> FishWorldBoss::GetPart(int32_t index) const {
  if (index < 1 || static_cast<size_t>(index) > colliders_.size() || !colliders_[index - 1]) return {};
  return &colliders_[index - 1]->GetNode();
}

int32_t FishWorldBoss::GetPartIndex(const FishColliderBinder& binder) const {
  return binder.GetTarget().Get() == this ? binder.GetPartIndex() : 0;
}

}  // namespace coral

/*
 * Mirrors the room module's boss snapshot onto the boss's node: position, rotation and the idle
 * clip, or a single start of the swim clip for a boss that moves by its clip. Setting up the
 * object loads its table row and clears the two one-shot flags that the refresh relies on. The
 * part lookups number the colliders from 1, so 0 stays free to mean no part.
 */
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
  fish_script_type = EnumFishScriptType::WorldBoss;
  fish_config_ = TFishBossHelper::GetRow(config_id);
  if (fish_config_)
    SetAnimatorSpeed(static_cast<float>(fish_config_->AnimationSpeed > 0 ? fish_config_->AnimationSpeed : 1));
  // Cleared at each set-up, so that an object used again starts its swim clip or idle clip afresh.
  is_path_first_init_ = false;
  is_idle_playing_ = false;
}

void FishWorldBoss::RefreshPosition() {
  FishingRoomModule* module = RoomModule();
  const RoomBossPtr boss = module ? module->GetBoss() : nullptr;
  if (!boss) return;
  const BossSnapshotInfo& snapshot = boss->SnapshotInfo();
  if (fish_config_ && fish_config_->PathType == kClipPath) {
    // The clip is started once, at the snapshot's share of the circle, and then runs by itself;
    // the return below leaves position and rotation alone.
    if (!is_path_first_init_) {
      is_path_first_init_ = true;
      for (const auto& player : animators_) {
        if (player && player->HasClip("Swim")) player->Play("Swim", {}, snapshot.circle_percent);
      }
    }
    return;
  }
  const float z = fish_config_ ? static_cast<float>(fish_config_->Zposition) : 0;
  GetNode().SetLocalPosition(sea::OnCanvas(Vec3(snapshot.x, snapshot.y, z), screen::Size()));
  ApplyBodyRotation(Quat(snapshot.q_w, snapshot.q_x, snapshot.q_y, snapshot.q_z));
  // The flag lets the idle clip start only on entering idle, not at every refresh; a move snapshot
  // arms it again.
  if (snapshot.behaviour == kBehaviourIdle && !is_idle_playing_) {
    is_idle_playing_ = true;
    PlayClip("idle");
  } else if (snapshot.behaviour == kBehaviourMove) {
    is_idle_playing_ = false;
  }
}

std::vector<int32_t> FishWorldBoss::GetVisibleParts() const {
  std::vector<int32_t> parts;
  for (size_t i = 0; i < colliders_.size(); ++i) {
    if (!colliders_[i]) continue;
    const Vec3 world = colliders_[i]->GetNode().Position();
    // A missing collider is skipped but keeps its number: with the second of three gone, the parts
    // on screen can be 1 and 3.
    if (screen::InSafeArea(screen::FromWorld({world.x, world.y}))) parts.push_back(static_cast<int32_t>(i + 1));
  }
  return parts;
}

Ref<Node> FishWorldBoss::GetPart(int32_t index) const {
  // The test for less than 1 comes first, since a negative index would turn into a huge one in the
  // cast.
  if (index < 1 || static_cast<size_t>(index) > colliders_.size() || !colliders_[index - 1]) return {};
  return &colliders_[index - 1]->GetNode();
}

int32_t FishWorldBoss::GetPartIndex(const FishColliderBinder& binder) const {
  return binder.GetTarget().Get() == this ? binder.GetPartIndex() : 0;
}

}  // namespace coral

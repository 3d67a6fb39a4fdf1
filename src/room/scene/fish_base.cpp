#include "room/scene/fish_base.h"

#include "content/assets/object_pool_manager.h"
#include "engine/screen.h"
#include "room/model/fishing_room_module.h"
#include "room/scene/room_links.h"

namespace coral {

void FishBase::Configure(const Value& fields) {
  if (fields.Has("view")) view_ = static_cast<FishView>(fields["view"].AsInt());
}

void FishBase::Awake() {
  rotateT = GetNode().Find("rotate");
  materials = GetNode().GetInChildren<ui::Sprite>();
  animators = GetNode().GetInChildren<ClipPlayer>();
  colliders_ = GetNode().GetInChildren<Trigger>();
  for (size_t i = 0; i < colliders_.size(); ++i) {
    colliders_[i]->GetNode().GetOrAdd<FishColliderBinder>().Bind(*this, static_cast<int32_t>(i + 1));
  }
}

void FishBase::OnEnable() {
  GetNode().SetLocalScale(1);
  GetNode().SetAlpha(1);
  CancelInvokes();
  release_due_ = false;
  SetAnimatorSpeed(1);
  ResetMaterialColor();
}

void FishBase::ResetMaterialColor() {
  SetAllFloats(ui::Sprite::kHit, 0);
  SetAllFloats(ui::Sprite::kDissolve, ui::Sprite::kWhole);
  SetAllFloats(ui::Sprite::kIce, 0);
  SetAllFloats(ui::Sprite::kFrost, 0);
}

void FishBase::SetAllFloats(std::string_view name, float value) {
  for (const auto& sprite : materials) {
    if (sprite) sprite->SetFloat(name, value);
  }
}

void FishBase::PlayClip(std::string_view name) {
  for (const auto& player : animators) {
    if (player && player->HasClip(name)) player->Play(name);
  }
}

void FishBase::SetAnimatorSpeed(float speed) {
  for (const auto& player : animators) {
    if (player) player->SetSpeed(speed);
  }
}

void FishBase::ApplyBodyRotation(Quat body) {
  const FlatPose pose = FlatPoseOf(body, view_);
  GetNode().SetLocalAngle(pose.angle);
  if (rotateT) rotateT->SetLocalScale(Vec3(pose.mirrored ? -1 : 1, 1, 1));
}

void FishBase::InitFish() {
  isDead = false;
  isSuspended = false;
}

void FishBase::OnUpdate() {
  if (IsValid()) RefreshPosition();
}

bool FishBase::IsValid() const { return !isDead && !isSuspended && !GetNode().IsDoomed(); }

void FishBase::RemoveFish(bool play_anim, float delay, int32_t /*reason*/) {
  if (isSuspended) return;
  isDead = true;
  isSuspended = true;
  if (play_anim) PlayClip("die");
  UnspawnFish(delay);
}

bool FishBase::CheckOutOfScreen() const {
  if (!IsValid()) return false;
  const Vec3 world = GetNode().Position();
  return Screen::Contains(Screen::FromWorld({world.x, world.y}));
}

void FishBase::UnspawnFish(float delay) {
  Invoke(delay, [this] {
    if (listed_) {
      release_due_ = true;
    } else {
      Release();
    }
  });
}

void FishBase::SetListed(bool listed) {
  listed_ = listed;
  if (!listed_ && release_due_) Release();
}

void FishBase::Release() {
  release_due_ = false;
  Pools().Unspawn(&GetNode());
}

FishingRoomModule* FishBase::RoomModule() const { return RoomModuleOrNull(); }

}  // namespace coral

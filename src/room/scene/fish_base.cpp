/*
 * Runs the life cycle that the kinds of fish object share, while a derived class supplies the
 * refresh and the hit. Awake gathers sprites, clip players and triggers once; OnEnable wipes what
 * the last life left; InitFish then marks the object valid, so that OnUpdate refreshes it.
 * RemoveFish makes it invalid and starts a timer, and the node returns to the pool once that timer
 * has run out and the spawner no longer lists it, in whichever order those happen.
 */
#include "room/scene/fish_base.h"

#include "base/format.h"
#include "content/assets/object_pool_manager.h"
#include "content/tables/language_tables.h"
#include "engine/screen.h"
#include "framework/core/message_center.h"
#include "room/model/fishing_room_module.h"
#include "room/model/room_events.h"
#include "room/scene/fish_spawn.h"
#include "room/scene/room_links.h"

namespace coral {

void FishBase::Configure(const Value& fields) {
  // A number outside the enum is drawn as Side, the default case of FlatPoseOf.
  if (fields.Has("view")) view_ = static_cast<FishView>(fields["view"].AsInt());
}

void FishBase::Awake() {
  rotate_t_ = GetNode().Find("rotate");
  materials_ = GetNode().GetInChildren<ui::Sprite>();
  animators_ = GetNode().GetInChildren<ClipPlayer>();
  colliders_ = GetNode().GetInChildren<Trigger>();
  for (size_t i = 0; i < colliders_.size(); ++i) {
    colliders_[i]->GetNode().GetOrAdd<FishColliderBinder>().Bind(*this, static_cast<int32_t>(i + 1));
  }
}

void FishBase::OnEnable() {
  // The tweens stop first, or a death still running would write its scale, alpha and shake over
  // the values reset below.
  death_.Kill();
  wiggle_.Kill();
  GetNode().SetLocalScale(1);
  GetNode().SetAlpha(1);
  if (rotate_t_) rotate_t_->SetLocalAngle(0);
  shown_mirrored_ = false;
  shown_angle_ = 0;
  // Drops the timers of the last life, among them a pending return to the pool that would take the
  // object from its new fish.
  CancelInvokes();
  release_due_ = false;
  SetAnimatorSpeed(1);
  ResetMaterialColor();
}

// An object that goes while listed leaves a gone handle in the spawner's list, which sorts apart from its kind.
void FishBase::OnDestroy() {
  if (FishSpawn* spawner = listed_ ? FishSpawn::Instance() : nullptr) spawner->ForgetOrder();
}

void FishBase::ResetMaterialColor() {
  SetAllFloats(ui::Sprite::kHit, 0);
  SetAllFloats(ui::Sprite::kDissolve, ui::Sprite::kWhole);
  SetAllFloats(ui::Sprite::kIce, 0);
  SetAllFloats(ui::Sprite::kFrost, 0);
}

void FishBase::SetAllFloats(std::string_view name, float value) {
  for (const auto& sprite : materials_) {
    if (sprite) sprite->SetFloat(name, value);
  }
}

void FishBase::PlayClip(std::string_view name) {
  for (const auto& player : animators_) {
    // Players without the clip keep what they are playing.
    if (player && player->HasClip(name)) player->Play(name);
  }
}

void FishBase::SetAnimatorSpeed(float speed) {
  for (const auto& player : animators_) {
    if (player) player->SetSpeed(speed);
  }
}

// Only what changed is written: a pose write costs the picture a new transform.
void FishBase::ApplyBodyRotation(Quat body) {
  const FlatPose pose = FlatPoseOf(body, view_);
  if (pose.angle != shown_angle_) {
    GetNode().SetLocalAngle(pose.angle);
    shown_angle_ = pose.angle;
  }
  // The mirror is asked first: it seldom changes, and the handle's test reads a block of its own for every fish.
  if (pose.mirrored != shown_mirrored_ && rotate_t_) {
    rotate_t_->SetLocalScale(Vec3(pose.mirrored ? -1 : 1, 1, 1));
    shown_mirrored_ = pose.mirrored;
  }
}

// The death: the body shakes while the fish swells a little, then shrinks and fades for the last part of it.
void FishBase::PlayDeath(float seconds) {
  constexpr float kShake = 22;
  constexpr float kShakeSeconds = 0.12f;
  constexpr float kFadeShare = 0.35f;
  const float fade = seconds * kFadeShare;
  if (rotate_t_) {
    // Loops until OnEnable kills it, so the shake lasts however long the delay is.
    wiggle_ =
        Animate(*rotate_t_).Rotate(Vec3(0, 0, kShake), kShakeSeconds).SetLoops(kLoopForever, LoopType::Yoyo).Play();
  }
  const Vec3 scale = GetNode().LocalScale();
  // For 1.2 seconds the swelling takes 0.78 and the shrinking 0.42. Both targets come from the
  // scale at the start, so 1 goes to 1.12 and then to 0.6, not to 0.6 of the swollen size.
  death_ = Sequence()
               .Append(Animate().Scale(scale * 1.12f, seconds - fade))
               .Append(Animate().Scale(scale * 0.6f, fade))
               .Join(Animate().Fade(0, fade))
               .Play();
}

void FishBase::InitFish() {
  is_dead_ = false;
  is_suspended_ = false;
}

void FishBase::OnUpdate() {
  if (IsValid()) RefreshPosition();
}

bool FishBase::IsValid() const { return !is_dead_ && !is_suspended_ && !GetNode().IsDoomed(); }

void FishBase::RemoveFish(bool play_anim, float delay, int32_t /*reason*/) {
  if (is_suspended_) return;
  // These flags make IsValid false, so later updates skip RefreshPosition and cannot overwrite the
  // scale that the death animates.
  is_dead_ = true;
  is_suspended_ = true;
  if (play_anim) PlayDeath(delay);
  UnspawnFish(delay);
}

bool FishBase::CheckOutOfScreen() const {
  if (!IsValid()) return false;
  const Vec3 world = GetNode().Position();
  return screen::InSafeArea(screen::FromWorld({world.x, world.y}));
}

void FishBase::UnspawnFish(float delay) {
  Invoke(delay, [this] {
    // An object already unlisted goes straight back; one still listed leaves a mark that
    // SetListed(false) acts on.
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

void FishBase::CreateTalk(int32_t language_id, float seconds) {
  Bus().SendMessage(
      msg_type::ROOM_FISH_TALK, Value(this), {},
      {{"Fish", Value(&GetNode())}, {"Talk", LanguageText(Format("FishTalk_{0}", language_id))}, {"Time", seconds}});
}

}  // namespace coral

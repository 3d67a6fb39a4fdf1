/*
 * Aims one barrel for its seat and decides whether it may fire. Init comes first, as it supplies
 * the seat, the model and the parts found in it. OnUpdate then picks a target, the locked one if
 * it has an object, else the pointer, else the muzzle, turns the barrel to it and leaves the
 * outcome in is_fire and shoot_angle. OnUseItem and the seat set the flags and the lock that the
 * next OnUpdate goes by.
 */
#include "room/scene/cannon_ctrl.h"

#include "engine/input.h"
#include "engine/screen.h"
#include "framework/core/time_helper.h"
#include "framework/ui/vorn_helper.h"
#include "room/model/heading.h"
#include "room/scene/fish_spawn.h"
#include "room/scene/fish_world_boss.h"
#include "room/scene/fishing_site_ctrl.h"

namespace coral {
namespace {

constexpr float kRageClipSpeed = 2;

Vec2 ScreenOf(const Node& node) {
  const Vec3 world = node.Position();
  return screen::FromWorld({world.x, world.y});
}

}  // namespace

void CannonCtrl::Init(FishingSiteCtrl& seat, int place, bool is_player, Node& model) {
  owner_ = &seat;
  index = place;
  is_player_ = is_player;
  trans_ = &model;
  model.SetLocalPosition(Vec3(0, kRaise, 0));
  // The clip player is looked for on the model's first child; without one, firing plays no clip.
  if (model.ChildCount() > 0) anim_ = model.ChildAt(0).Get<ClipPlayer>();
  fire_locate_ = model.Find("Canno/FireLocate");
}

void CannonCtrl::SetPosition(Vec3 position) {
  if (trans_) trans_->SetLocalPosition(position);
}

double CannonCtrl::CalculateAngleDirection(Vec2 target) const {
  return CannonAim(trans_ ? ScreenOf(*trans_) : Vec2(0), target);
}

double CannonCtrl::RectifyCannonRotation(Vec2 target) {
  const double angle = CalculateAngleDirection(target);
  shoot_angle = angle;
  // A target straight above gives 90, which leaves the upward picture at 0.
  if (trans_) trans_->SetAngle(static_cast<float>(angle) - kRestAngle);
  return angle;
}

void CannonCtrl::DirectToFish(int32_t fish_id) {
  FishSpawn* spawner = FishSpawn::Instance();
  const Ref<FishBase> fish = spawner ? spawner->FindFishById(fish_id) : Ref<FishBase>();
  if (!fish || !trans_) return;
  const double angle = RectifyCannonRotation(ScreenOf(fish->GetNode()));
  // The same number again, now as the local angle, which replaces the one that
  // RectifyCannonRotation has just set.
  trans_->SetLocalAngle(static_cast<float>(angle) - kRestAngle);
}

bool CannonCtrl::LockTarget(Vec2& screen_point, Vec3& world) const {
  FishSpawn* spawner = FishSpawn::Instance();
  if (!spawner || lock_fish_id == 0) return false;
  Ref<Node> target;
  // The sign tells the kinds of target apart: -3 is part 3 of the world boss, 3 is the fish with
  // id 3, and 0 is no lock.
  if (lock_fish_id < 0) {
    if (const FishWorldBoss* world_boss = FishSpawn::WorldBoss()) target = world_boss->GetPart(-lock_fish_id);
  } else if (const Ref<FishBase> fish = spawner->FindFishById(lock_fish_id)) {
    target = &fish->GetNode();
  }
  if (!target) return false;
  world = target->Position();
  screen_point = ScreenOf(*target);
  return true;
}

void CannonCtrl::OnUpdate() {
  if (!trans_ || !trans_->ActiveInHierarchy()) {
    if (img_lock_ && img_lock_->ActiveSelf()) ShowImgLock(false);
    return;
  }
  is_fire = false;
  Vec2 target(0);
  Vec3 world(0);
  // A press that went up again within the frame is over before this looks, and it fires all the same.
  const bool held = (input::PointerHeld() || input::PointerWentDown()) && !vorn_helper::IsPointerOverUIObject();
  // A lock without an object falls through to the pointer and hides the marker, yet is_lock still
  // counts as a wish to fire below.
  if ((is_clone || is_lock) && LockTarget(target, world)) {
    if (img_lock_) {
      if (const Ref<Node> parent = img_lock_->Parent()) {
        // The marker hangs under another parent than the target, so the world position is
        // converted into that parent's space.
        img_lock_->SetLocalPosition(Vec3(parent->WorldToLocal({world.x, world.y}), 0));
      }
      if (!img_lock_->ActiveSelf()) ShowImgLock(true);
      if (img_lock_->ChildCount() >= 2) {
        // The first child marks a fish, the second a world boss's part.
        img_lock_->ChildAt(0).SetActive(lock_fish_id > 0);
        img_lock_->ChildAt(1).SetActive(lock_fish_id <= 0);
      }
    }
  } else {
    // With no press, the barrel aims at its own muzzle, which lies on its axis, so automatic fire
    // keeps the present direction.
    target = held ? input::PointerPosition() : (fire_locate_ ? ScreenOf(*fire_locate_) : ScreenOf(*trans_));
    if (img_lock_ && img_lock_->ActiveSelf()) ShowImgLock(false);
  }
  is_fire = held || is_clone || is_lock || is_auto;
  if (!is_fire) return;
  const double angle = RectifyCannonRotation(target);
  if (is_player_ && owner_) {
    const uint64_t now = time_helper::GetServerTimestamp();
    // With the last shot at 1000 and a cooldown of 200, 1199 still waits and 1200 fires. The
    // barrel turns either way, and this method does not move the timestamp on.
    is_fire = now >= owner_->last_fire_timestamp + owner_->bullet_shoot_cd;
    if (is_fire) shoot_angle = angle;
  }
}

void CannonCtrl::PlayFire() {
  if (!trans_ || !trans_->ActiveInHierarchy() || !anim_) return;
  const std::string suffix = trans_->Name().find("_S") != std::string::npos ? "_S" : "";
  // The pose is reset first, so the clip does not start from where an interrupted one left the
  // parts.
  CleanAnimation();
  anim_->Play("paotai_act" + suffix, false);
}

void CannonCtrl::CleanAnimation() {
  if (anim_) anim_->ResetPose();
}

void CannonCtrl::OnUseItem(const TItem& item, bool is_use) {
  switch (item.Effect) {
    case EnumItemEffectType::Lock:
      is_lock = is_use;
      break;
    case EnumItemEffectType::Rage:
      is_rage = is_use;
      if (anim_) anim_->SetSpeed(is_use ? kRageClipSpeed : 1);
      break;
    case EnumItemEffectType::Cloned:
      is_clone = is_use;
      // Cloned barrels already follow lock_fish_id and fire by themselves, so the plain lock is
      // dropped; ending the clones does not bring it back.
      if (is_use) is_lock = false;
      // Barrel 0 and the others take turns: while cloned, 0 is hidden and 1 and up are shown, and
      // afterwards the reverse.
      if (trans_) trans_->SetActive(index == 0 ? !is_clone : is_clone);
      break;
    default:
      break;
  }
}

void CannonCtrl::ShowImgLock(bool is_show) {
  if (!img_lock_) return;
  img_lock_->SetActive(is_show);
}

void CannonCtrl::AimStraightUp() {
  if (trans_) trans_->SetAngle(0);
  // The model's 0 and the shot's 90 are the same direction.
  shoot_angle = kRestAngle;
}

void CannonCtrl::SetCannoRotation(int32_t angle) {
  if (trans_) trans_->SetAngle(static_cast<float>(angle));
  shoot_angle = angle;
}

}  // namespace coral

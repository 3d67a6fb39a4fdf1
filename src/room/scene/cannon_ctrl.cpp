#include "room/scene/cannon_ctrl.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/input.h"
#include "engine/screen.h"
#include "framework/core/time_helper.h"
#include "framework/ui/vorn_helper.h"
#include "room/scene/fish_spawn.h"
#include "room/scene/fish_world_boss.h"
#include "room/scene/fishing_site_ctrl.h"

namespace coral {
namespace {

constexpr float kRestAngle = 90;
constexpr float kRageClipSpeed = 2;

Vec2 ScreenOf(const Node& node) {
  const Vec3 world = node.Position();
  return Screen::FromWorld({world.x, world.y});
}

}  // namespace

void CannonCtrl::Init(FishingSiteCtrl& seat, int place, bool is_player, Node& model) {
  owner = &seat;
  index = place;
  isPlayer = is_player;
  trans = &model;
  model.SetLocalPosition(Vec3(0, kRaise, 0));
  if (model.ChildCount() > 0) anim = model.ChildAt(0).Get<ClipPlayer>();
  fireLocate = model.Find("Canno/FireLocate");
}

void CannonCtrl::SetPosition(Vec3 position) {
  if (trans) trans->SetLocalPosition(position);
}

double CannonCtrl::calculateAngleDirection(Vec2 target) const {
  const Vec2 cannon = trans ? ScreenOf(*trans) : Vec2(0);
  double angle = std::atan2(static_cast<double>(target.y) - cannon.y, static_cast<double>(target.x) - cannon.x) * 180 /
                 std::numbers::pi;
  if (angle < 0) angle += 180;
  return std::clamp(angle, 0.0, 180.0);
}

double CannonCtrl::rectifyCannoRotation(Vec2 target) {
  const double angle = calculateAngleDirection(target);
  shootAngle = angle;
  if (trans) trans->SetAngle(static_cast<float>(angle) - kRestAngle);
  return angle;
}

void CannonCtrl::DirectToFish(int32_t fish_id) {
  FishSpawn* spawner = FishSpawn::Instance();
  const Ref<FishBase> fish = spawner ? spawner->FindFishById(fish_id) : Ref<FishBase>();
  if (!fish || !trans) return;
  const double angle = rectifyCannoRotation(ScreenOf(fish->GetNode()));
  trans->SetLocalAngle(static_cast<float>(angle) - kRestAngle);
}

bool CannonCtrl::LockTarget(Vec2& screen_point, Vec3& world) const {
  FishSpawn* spawner = FishSpawn::Instance();
  if (!spawner || lockFishID == 0) return false;
  Ref<Node> target;
  if (lockFishID < 0) {
    const Ref<FishBase> boss = spawner->FindFishById(-1);
    if (const auto* world_boss = boss ? dynamic_cast<const FishWorldBoss*>(boss.Get()) : nullptr) {
      target = world_boss->GetPart(-lockFishID);
    }
  } else if (const Ref<FishBase> fish = spawner->FindFishById(lockFishID)) {
    target = &fish->GetNode();
  }
  if (!target) return false;
  world = target->Position();
  screen_point = ScreenOf(*target);
  return true;
}

void CannonCtrl::OnUpdate() {
  if (!trans || !trans->ActiveInHierarchy()) {
    if (imgLock && imgLock->ActiveSelf()) showImgLock(false);
    return;
  }
  isFire = false;
  Vec2 target(0);
  Vec3 world(0);
  // A press that went up again within the frame is over before this looks, and it fires all the same.
  const bool held = (Input::PointerHeld() || Input::PointerWentDown()) && !VornHelper::IsPointerOverUIObject();
  if ((isClone || isLock) && LockTarget(target, world)) {
    if (imgLock) {
      if (const Ref<Node> parent = imgLock->Parent()) {
        imgLock->SetLocalPosition(Vec3(parent->WorldToLocal({world.x, world.y}), 0));
      }
      if (!imgLock->ActiveSelf()) showImgLock(true);
      if (imgLock->ChildCount() >= 2) {
        imgLock->ChildAt(0).SetActive(lockFishID > 0);
        imgLock->ChildAt(1).SetActive(lockFishID <= 0);
      }
    }
  } else {
    target = held ? Input::PointerPosition() : (fireLocate ? ScreenOf(*fireLocate) : ScreenOf(*trans));
    if (imgLock && imgLock->ActiveSelf()) showImgLock(false);
  }
  isFire = held || isClone || isLock || isAuto;
  if (!isFire) return;
  const double angle = rectifyCannoRotation(target);
  if (isPlayer && owner) {
    const uint64_t now = TimeHelper::GetServerTimestamp();
    isFire = now >= owner->lastFireTimestamp + owner->bulletShootCD;
    if (isFire) shootAngle = angle;
  }
}

void CannonCtrl::PlayFire() {
  if (!trans || !trans->ActiveInHierarchy() || !anim) return;
  const std::string suffix = trans->Name().find("_S") != std::string::npos ? "_S" : "";
  CleanAnimation();
  anim->Play("paotai_act" + suffix, false);
}

void CannonCtrl::CleanAnimation() {
  if (anim) anim->ResetPose();
}

void CannonCtrl::OnUseItem(const TItem& item, bool is_use) {
  switch (item.Effect) {
    case EnumItemEffectType::Lock:
      isLock = is_use;
      break;
    case EnumItemEffectType::Rage:
      isRage = is_use;
      if (anim) anim->SetSpeed(is_use ? kRageClipSpeed : 1);
      break;
    case EnumItemEffectType::Cloned:
      isClone = is_use;
      if (is_use) isLock = false;
      if (trans) trans->SetActive(index == 0 ? !isClone : isClone);
      break;
    default:
      break;
  }
}

void CannonCtrl::showImgLock(bool is_show) {
  if (!imgLock) return;
  imgLock->SetActive(is_show);
}

void CannonCtrl::AimStraightUp() {
  if (trans) trans->SetAngle(0);
  shootAngle = kRestAngle;
}

void CannonCtrl::SetCannoRotation(int32_t angle) {
  if (trans) trans->SetAngle(static_cast<float>(angle));
  shootAngle = angle;
}

}  // namespace coral

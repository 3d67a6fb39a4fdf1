#include "room/scene/fish.h"

#include <algorithm>

#include "base/random.h"
#include "content/assets/object_pool_manager.h"
#include "engine/game_time.h"
#include "engine/screen.h"
#include "framework/core/time_helper.h"
#include "room/model/fishing_room_module.h"
#include "room/model/heading.h"
#include "room/model/sea_stage.h"
#include "room/scene/fish_pose.h"
#include "room/scene/room_links.h"
#include "room/scene/special_death.h"

namespace coral {
namespace {

constexpr int32_t kForbidHit = 2;
constexpr float kHitFlashSeconds = 0.2f;

}  // namespace

void Fish::Awake() {
  rotateT = GetNode().Find("rotate");
  if (!rotateT) rotateT = &GetNode();
  anim = GetNode().Get<ClipPlayer>();
}

void FishCombine::Awake() {
  rotateT = GetNode().Find("rotate");
  anims = GetNode().GetInChildren<ClipPlayer>();
}

std::vector<Ref<ClipPlayer>> Fish::Players() const {
  return anim ? std::vector<Ref<ClipPlayer>>{anim} : std::vector<Ref<ClipPlayer>>{};
}

void Fish::OnEnable() {
  isDead = isSuspended = false;
  GetNode().SetLocalScale(1);
  for (const auto& player : Players()) player->SetSpeed(1);
  SetFloats(ui::Sprite::kHit, 0);
  SetFloats(ui::Sprite::kDissolve, ui::Sprite::kWhole);
  idleTime = Random::Get().Between(0.2f, 0.8f);
  idled = false;
}

void FishCombine::OnEnable() {
  for (const auto& player : anims) player->SetSpeed(1);
  Fish::OnEnable();
}

void Fish::SetFloats(std::string_view name, float value) {
  for (const auto& sprite : materials) {
    if (sprite) sprite->SetFloat(name, value);
  }
}

void Fish::InitFish() {
  materials = GetNode().GetInChildren<ui::Sprite>();
  FishConfig = TFishHelper::GetRow(ConfigID);
  hitAnimForbid = FishConfig && std::ranges::find(FishConfig->AnimControl, kForbidHit) != FishConfig->AnimControl.end();
}

void Fish::OnUpdate() {
  if (IsValid()) RefreshPosition();
}

void Fish::RefreshPosition() {
  FishingRoomModule* module = RoomModuleOrNull();
  const RoomFishPtr fish = module ? module->GetFishById(FishID) : nullptr;
  if (!fish) return;
  if (!idled && fish->GetLifePercent(TimeHelper::GetServerTimestamp()) >= idleTime) {
    idled = true;
    for (const auto& player : Players()) player->Play("idle");
  }
  const FishSnapshotInfo& snapshot = fish->SnapshotInfo();
  if (snapshot.timeRate != 1 && snapshot.timeRateReason == 1) {
    CastFrozenEffect(true);
  } else if (snapshot.timeRate == 1 && isFreezing) {
    CastFrozenEffect(false);
  }
  const int32_t rotate = FishConfig ? FishConfig->Rotate : 0;
  const Vec3 at = sea::OnCanvas(Vec3(snapshot.x, snapshot.y, snapshot.z * kCanvasUnitsPerWorldUnit), Screen::Size());
  const bool moving_right = snapshot.timeRate > 0 && FishBodyFacesMotion(rotate) && GetNode().LocalPosition().x < at.x;
  GetNode().SetLocalPosition(at);
  if (snapshot.timeRate > 0) {
    // Drawn flat like every fish: this form knows no view angles, so the body is turned as in the flat view.
    const Quat body = FishBodyRotation(rotate, kFlatViewAngle, moving_right,
                                       Quat(snapshot.qW, snapshot.qX, snapshot.qY, snapshot.qZ));
    const FlatPose pose = FlatPoseOf(body, FishView::Side);
    GetNode().SetLocalAngle(pose.angle);
    if (rotateT && rotateT.Get() != &GetNode()) rotateT->SetLocalScale(Vec3(pose.mirrored ? -1 : 1, 1, 1));
  }
  GetNode().SetLocalScale(snapshot.scale);
}

void Fish::Hit(bool is_player) {
  if (is_player && !materials.empty()) {
    SetFloats(ui::Sprite::kHit, 1);
    reset_colour_.Stop();
    reset_colour_ = Invoke(kHitFlashSeconds, [this] { SetFloats(ui::Sprite::kHit, 0); });
  }
  if (Time::Now() - hitAnimTime > hitAnimCd) {
    if (!hitAnimForbid) {
      for (const auto& player : Players()) player->Play("hit");
    }
    hitAnimTime = Time::Now();
  }
}

void Fish::CastFrozenEffect(bool is_cast) {
  if (is_cast == isFreezing) return;
  isFreezing = is_cast;
  SetFloats(ui::Sprite::kIce, is_cast ? 1 : 0);
  SetFloats(ui::Sprite::kFrost, is_cast ? 1 : 0);
  for (const auto& player : Players()) player->SetSpeed(is_cast ? 0 : 1);
}

void Fish::RemoveFish(bool is_player_atk) {
  if (isSuspended) return;
  isDead = true;
  if (is_player_atk) {
    for (const auto& player : Players()) player->Play("die", false);
    Invoke(kCaughtSeconds, [this] { UnspawnFish(); });
  } else {
    UnspawnFish();
  }
}

void Fish::FunctionalRemove(int32_t reason, float delay, bool is_play_anim) {
  isSuspended = true;
  if (is_play_anim) {
    for (const auto& player : Players()) player->Play("die", true);
  }
  const std::string effect = FishConfig ? special_death::EffectOf(reason, FishConfig->FishType) : std::string();
  if (reason == special_death::kBurnt) {
    Tween::Number(*this, ui::Sprite::kWhole, 0, delay, [this](float left) {
      SetFloats(ui::Sprite::kDissolve, left);
    }).Play();
  }
  if (!effect.empty()) {
    if (const Ref<Node> shown = Pools().Spawn(effect, GetNode())) {
      Invoke(delay, [shown] { Pools().Unspawn(shown); });
    }
  }
  Invoke(delay, [this] { UnspawnFish(); });
}

bool Fish::CheckOutOfScreen() const {
  const Vec3 world = GetNode().Position();
  return Screen::InSafeArea(Screen::FromWorld({world.x, world.y}));
}

void Fish::UnspawnFish() { Pools().Unspawn(&GetNode()); }

}  // namespace coral

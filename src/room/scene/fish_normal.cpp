#include "room/scene/fish_normal.h"

#include <algorithm>

#include "base/random.h"
#include "content/assets/audio_manager.h"
#include "content/assets/object_pool_manager.h"
#include "content/tables/language_tables.h"
#include "engine/game_time.h"
#include "engine/screen.h"
#include "framework/core/message_center.h"
#include "framework/core/sys_defines.h"
#include "framework/core/time_helper.h"
#include "room/model/fishing_room_module.h"
#include "room/model/sea_stage.h"
#include "room/scene/special_death.h"

namespace coral {
namespace {

constexpr int32_t kForbidHit = 2;
constexpr int32_t kForbidDeath = 3;
constexpr int32_t kForbidIdle = 4;
constexpr int32_t kHornBossFish = 55;
constexpr float kIdleFrom = 0.2f;
constexpr float kIdleTo = 0.8f;
constexpr float kIdleEffectSeconds = 4;
constexpr double kMsPerSecond = 1000;

bool Contains(const std::vector<int32_t>& list, int32_t value) { return std::ranges::find(list, value) != list.end(); }

}  // namespace

void FishNormal::OnEnable() {
  FishBase::OnEnable();
  isIdlePlayed = false;
  lastHitTalkTime = 0;
  talkingTime = 0;
  effIdle = GetNode().Find("rotate/eff_idle");
}

void FishNormal::ResetMaterialColor() {
  FishBase::ResetMaterialColor();
  if (isFreezing) {
    SetAllFloats(ui::Sprite::kIce, 1);
    SetAllFloats(ui::Sprite::kFrost, 1);
  }
}

void FishNormal::InitFish() {
  FishBase::InitFish();
  FishScriptType = EnumFishScriptType::Normal;
  fishConfig = TFishHelper::GetRow(ConfigID);
  hitAnimForbid = idleAnimForbid = deadAnimForbid = false;
  // A new life is never frozen by the last one's state.
  CastFrozenEffect(false);
  if (!fishConfig) return;
  hitAnimForbid = Contains(fishConfig->AnimControl, kForbidHit);
  idleAnimForbid = Contains(fishConfig->AnimControl, kForbidIdle);
  deadAnimForbid = Contains(fishConfig->AnimControl, kForbidDeath);
  if (fishConfig->Idle.probability > 0) {
    idlePlayTime = fishConfig->Idle.mode == 1 ? Random::Get().Between(kIdleFrom, kIdleTo) : 0;
  }
  if (fishConfig->Id == kHornBossFish) Audio().PlaySoundEff2D("AudioPrefab/HornBossBirth");
}

void FishNormal::OnUpdate() {
  FishBase::OnUpdate();
  if (IsValid() && fishConfig && !isIdlePlayed) IdleCheck();
}

void FishNormal::RefreshPosition() {
  FishingRoomModule* module = RoomModule();
  RoomFish* const fish = module ? module->FishById(FishID) : nullptr;
  if (!fish) return;
  // A copy: what the effects below set off must not reach the room's fish.
  const FishSnapshotInfo snapshot = fish->SnapshotInfo();
  constexpr int32_t kFrozenReason = 1;
  if (snapshot.timeRate != 1 && snapshot.timeRateReason == kFrozenReason) {
    CastFrozenEffect(true);
  } else if (snapshot.timeRate == 1 && isFreezing) {
    CastFrozenEffect(false);
  }
  Node& node = GetNode();
  const int32_t mode = fishConfig ? fishConfig->Rotate : 0;
  const Vec3 at = sea::OnCanvas(Vec3(snapshot.x, snapshot.y, snapshot.z * kCanvasUnitsPerWorldUnit), Screen::Size());
  const bool moving_right = snapshot.timeRate > 0 && FishBodyFacesMotion(mode) && node.LocalPosition().x < at.x;
  node.SetLocalPosition(at);
  if (snapshot.timeRate > 0) {
    const Quat path_rotation(snapshot.qW, snapshot.qX, snapshot.qY, snapshot.qZ);
    ApplyBodyRotation(FishBodyRotation(mode, Sys().RoomViewAngle, moving_right, path_rotation));
  }
  if (node.LocalScale().x != snapshot.scale) node.SetLocalScale(snapshot.scale);
}

void FishNormal::CastFrozenEffect(bool is_cast) {
  if (is_cast == isFreezing) return;
  isFreezing = is_cast;
  SetAllFloats(ui::Sprite::kIce, is_cast ? 1 : 0);
  SetAllFloats(ui::Sprite::kFrost, is_cast ? 1 : 0);
  SetAnimatorSpeed(is_cast ? 0 : 1);
}

void FishNormal::Hit(bool is_player) {
  if (is_player && !materials.empty()) {
    SetAllFloats(ui::Sprite::kHit, 1);
    reset_colour_.Stop();
    reset_colour_ = Invoke(kHitFlashSeconds, [this] { ResetMaterialColor(); });
  }
  if (Time::Now() - hitAnimTime > kHitAnimCd) {
    if (!hitAnimForbid) PlayClip("hit");
    hitAnimTime = Time::Now();
  }
  if (talkingTime > 0 || !fishConfig || fishConfig->Hit.probability <= 0 || fishConfig->Hit.talk_ids.empty()) return;
  const uint64_t now = TimeHelper::GetServerTimestamp();
  if (static_cast<double>(now - lastHitTalkTime) > fishConfig->Hit.min_interval * kMsPerSecond &&
      Random::Get().Unit() <= fishConfig->Hit.probability) {
    talkingTime = static_cast<float>(fishConfig->Hit.seconds);
    lastHitTalkTime = now;
    CreateTalk(Random::Get().Pick(fishConfig->Hit.talk_ids), talkingTime);
  }
}

void FishNormal::IdleCheck() {
  FishingRoomModule* module = RoomModule();
  RoomFish* const fish = module ? module->FishById(FishID) : nullptr;
  if (!fish || fishConfig->Idle.probability <= 0) return;
  if (fishConfig->Idle.mode != 0 && fish->GetLifePercent(TimeHelper::GetServerTimestamp()) < idlePlayTime) return;
  if (Random::Get().Unit() <= fishConfig->Idle.probability) {
    if (!fishConfig->Idle.talk_ids.empty()) {
      talkingTime = static_cast<float>(fishConfig->Idle.seconds);
      CreateTalk(Random::Get().Pick(fishConfig->Idle.talk_ids), talkingTime);
    }
    if (!idleAnimForbid) PlayClip("idle");
    if (effIdle) {
      effIdle->SetActive(false);
      effIdle->SetActive(true);
      Invoke(kIdleEffectSeconds, [idle = effIdle] {
        if (idle) idle->SetActive(false);
      });
    }
  }
  isIdlePlayed = true;
}

void FishNormal::RemoveFish(bool play_anim, float delay, int32_t reason) {
  if (isSuspended) return;
  FishBase::RemoveFish(play_anim && !deadAnimForbid, delay, reason);
  reset_colour_.Stop();
  if (reason == special_death::kBurnt) {
    Tween::Number(*this, ui::Sprite::kWhole, 0, delay, [this](float left) {
      SetAllFloats(ui::Sprite::kDissolve, left);
    }).Play();
  }
  const std::string effect = fishConfig ? special_death::EffectOf(reason, fishConfig->FishType) : std::string();
  // Lightning crackles in front of the fish, flames within it.
  if (!effect.empty()) ShowEffect(effect, delay, reason == special_death::kShocked ? Vec3(0, 0, -1) : Vec3(0));
  if (fishConfig && fishConfig->Id == kHornBossFish) Audio().PlaySoundEff2D("AudioPrefab/HornBossDead");
}

void FishNormal::ShowEffect(std::string_view path, float seconds, Vec3 at) {
  const Ref<Node> effect = Pools().Spawn(path, GetNode());
  if (!effect) return;
  effect->SetLocalPosition(at);
  Invoke(seconds, [effect] { Pools().Unspawn(effect); });
}

}  // namespace coral

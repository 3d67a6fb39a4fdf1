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
  isIdlePlayed_ = false;
  lastHitTalkTime_ = 0;
  talkingTime_ = 0;
  effIdle_ = GetNode().Find("rotate/eff_idle");
}

void FishNormal::ResetMaterialColor() {
  FishBase::ResetMaterialColor();
  if (isFreezing_) {
    SetAllFloats(ui::Sprite::kIce, 1);
    SetAllFloats(ui::Sprite::kFrost, 1);
  }
}

void FishNormal::InitFish() {
  FishBase::InitFish();
  fish_script_type = EnumFishScriptType::Normal;
  fishConfig_ = TFishHelper::GetRow(config_id);
  hitAnimForbid_ = idleAnimForbid_ = deadAnimForbid_ = false;
  // A new life is never frozen by the last one's state.
  CastFrozenEffect(false);
  if (!fishConfig_) return;
  hitAnimForbid_ = Contains(fishConfig_->AnimControl, kForbidHit);
  idleAnimForbid_ = Contains(fishConfig_->AnimControl, kForbidIdle);
  deadAnimForbid_ = Contains(fishConfig_->AnimControl, kForbidDeath);
  if (fishConfig_->Idle.probability > 0) {
    idlePlayTime_ = fishConfig_->Idle.mode == 1 ? Random::Get().Between(kIdleFrom, kIdleTo) : 0;
  }
  if (fishConfig_->Id == kHornBossFish) Audio().PlaySoundEff2D("AudioPrefab/HornBossBirth");
}

void FishNormal::OnUpdate() {
  FishBase::OnUpdate();
  if (IsValid() && fishConfig_ && !isIdlePlayed_) IdleCheck();
}

void FishNormal::RefreshPosition() {
  FishingRoomModule* module = RoomModule();
  RoomFish* const fish = module ? module->FishById(fish_id) : nullptr;
  if (!fish) return;
  // A copy: what the effects below set off must not reach the room's fish.
  const FishSnapshotInfo snapshot = fish->SnapshotInfo();
  constexpr int32_t kFrozenReason = 1;
  if (snapshot.time_rate != 1 && snapshot.time_rate_reason == kFrozenReason) {
    CastFrozenEffect(true);
  } else if (snapshot.time_rate == 1 && isFreezing_) {
    CastFrozenEffect(false);
  }
  Node& node = GetNode();
  const int32_t mode = fishConfig_ ? fishConfig_->Rotate : 0;
  const Vec3 at = sea::OnCanvas(Vec3(snapshot.x, snapshot.y, snapshot.z * kCanvasUnitsPerWorldUnit), screen::Size());
  const bool moving_right = snapshot.time_rate > 0 && FishBodyFacesMotion(mode) && node.LocalPosition().x < at.x;
  node.SetLocalPosition(at);
  if (snapshot.time_rate > 0) {
    const Quat path_rotation(snapshot.q_w, snapshot.q_x, snapshot.q_y, snapshot.q_z);
    ApplyBodyRotation(FishBodyRotation(mode, Sys().room_view_angle, moving_right, path_rotation));
  }
  if (node.LocalScale().x != snapshot.scale) node.SetLocalScale(snapshot.scale);
}

void FishNormal::CastFrozenEffect(bool is_cast) {
  if (is_cast == isFreezing_) return;
  isFreezing_ = is_cast;
  SetAllFloats(ui::Sprite::kIce, is_cast ? 1 : 0);
  SetAllFloats(ui::Sprite::kFrost, is_cast ? 1 : 0);
  SetAnimatorSpeed(is_cast ? 0 : 1);
}

void FishNormal::Hit(bool is_player) {
  if (is_player && !materials_.empty()) {
    SetAllFloats(ui::Sprite::kHit, 1);
    reset_colour_.Stop();
    reset_colour_ = Invoke(kHitFlashSeconds, [this] { ResetMaterialColor(); });
  }
  if (game_time::Now() - hitAnimTime_ > kHitAnimCd) {
    if (!hitAnimForbid_) PlayClip("hit");
    hitAnimTime_ = game_time::Now();
  }
  if (talkingTime_ > 0 || !fishConfig_ || fishConfig_->Hit.probability <= 0 || fishConfig_->Hit.talk_ids.empty())
    return;
  const uint64_t now = time_helper::GetServerTimestamp();
  if (static_cast<double>(now - lastHitTalkTime_) > fishConfig_->Hit.min_interval * kMsPerSecond &&
      Random::Get().Unit() <= fishConfig_->Hit.probability) {
    talkingTime_ = static_cast<float>(fishConfig_->Hit.seconds);
    lastHitTalkTime_ = now;
    CreateTalk(Random::Get().Pick(fishConfig_->Hit.talk_ids), talkingTime_);
  }
}

void FishNormal::IdleCheck() {
  FishingRoomModule* module = RoomModule();
  RoomFish* const fish = module ? module->FishById(fish_id) : nullptr;
  if (!fish || fishConfig_->Idle.probability <= 0) return;
  if (fishConfig_->Idle.mode != 0 && fish->GetLifePercent(time_helper::GetServerTimestamp()) < idlePlayTime_) return;
  if (Random::Get().Unit() <= fishConfig_->Idle.probability) {
    if (!fishConfig_->Idle.talk_ids.empty()) {
      talkingTime_ = static_cast<float>(fishConfig_->Idle.seconds);
      CreateTalk(Random::Get().Pick(fishConfig_->Idle.talk_ids), talkingTime_);
    }
    if (!idleAnimForbid_) PlayClip("idle");
    if (effIdle_) {
      effIdle_->SetActive(false);
      effIdle_->SetActive(true);
      Invoke(kIdleEffectSeconds, [idle = effIdle_] {
        if (idle) idle->SetActive(false);
      });
    }
  }
  isIdlePlayed_ = true;
}

void FishNormal::RemoveFish(bool play_anim, float delay, int32_t reason) {
  if (isSuspended_) return;
  FishBase::RemoveFish(play_anim && !deadAnimForbid_, delay, reason);
  reset_colour_.Stop();
  if (reason == special_death::kBurnt) {
    Tween::Number(*this, ui::Sprite::kWhole, 0, delay, [this](float left) {
      SetAllFloats(ui::Sprite::kDissolve, left);
    }).Play();
  }
  const std::string effect = fishConfig_ ? special_death::EffectOf(reason, fishConfig_->FishType) : std::string();
  // Lightning crackles in front of the fish, flames within it.
  if (!effect.empty()) ShowEffect(effect, delay, reason == special_death::kShocked ? Vec3(0, 0, -1) : Vec3(0));
  if (fishConfig_ && fishConfig_->Id == kHornBossFish) Audio().PlaySoundEff2D("AudioPrefab/HornBossDead");
}

void FishNormal::ShowEffect(std::string_view path, float seconds, Vec3 at) {
  const Ref<Node> effect = Pools().Spawn(path, GetNode());
  if (!effect) return;
  effect->SetLocalPosition(at);
  Invoke(seconds, [effect] { Pools().Unspawn(effect); });
}

}  // namespace coral

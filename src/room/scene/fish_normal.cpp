/*
 * Adds freezing, idling, talking and deaths by cause to the shared fish life cycle. The spawner
 * sets fish_id and config_id, calls InitFish to load the row and its switches, then refreshes
 * once; after that an update copies the snapshot to the node and checks the one idle attempt until
 * it is spent. Colour effects share the sprites' shader values, so ResetMaterialColor puts back
 * the ice that is_freezing_ records.
 */
#include "room/scene/fish_normal.h"

#include <algorithm>

#include "base/random.h"
#include "base/saturating.h"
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

// Entries of the row's AnimControl: a list of {2, 4} silences the hit and idle clips and leaves
// the death animation on.
constexpr int32_t kNormalForbidHit = 2;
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
  // This reaches the override of ResetMaterialColor, so an object still frozen from its last life
  // shows ice here until InitFish thaws it.
  FishBase::OnEnable();
  is_idle_played_ = false;
  last_hit_talk_time_ = 0;
  talk_ends_ = 0;
  eff_idle_ = GetNode().Find("rotate/eff_idle");
}

void FishNormal::ResetMaterialColor() {
  FishBase::ResetMaterialColor();
  // Needed when a flash ends on a frozen fish: the base has just cleared the ice, and
  // CastFrozenEffect would return early because is_freezing_ is already true.
  if (is_freezing_) {
    SetAllFloats(ui::Sprite::kIce, 1);
    SetAllFloats(ui::Sprite::kFrost, 1);
  }
}

void FishNormal::InitFish() {
  FishBase::InitFish();
  fish_script_type = EnumFishScriptType::Normal;
  fish_config_ = TFishHelper::GetRow(config_id);
  hit_anim_forbid_ = idle_anim_forbid_ = dead_anim_forbid_ = false;
  // A new life is never frozen by the last one's state.
  CastFrozenEffect(false);
  // Without a row the fish still follows its path, but does not idle or talk.
  if (!fish_config_) return;
  hit_anim_forbid_ = Contains(fish_config_->AnimControl, kNormalForbidHit);
  idle_anim_forbid_ = Contains(fish_config_->AnimControl, kForbidIdle);
  dead_anim_forbid_ = Contains(fish_config_->AnimControl, kForbidDeath);
  if (fish_config_->Idle.probability > 0) {
    // Mode 1 draws a moment of the fish's life: with 0.5, IdleCheck waits until GetLifePercent
    // reaches 0.5. Other modes get 0, which adds no wait.
    idle_play_time_ = fish_config_->Idle.mode == 1 ? Random::Get().Between(kIdleFrom, kIdleTo) : 0;
  }
  if (fish_config_->Id == kHornBossFish) Audio().PlaySoundEff2D("AudioPrefab/HornBossBirth");
}

void FishNormal::OnUpdate() {
  FishBase::OnUpdate();
  if (IsValid() && fish_config_ && !is_idle_played_) IdleCheck();
}

void FishNormal::RefreshPosition() {
  FishingRoomModule* module = RoomModule();
  RoomFish* const fish = module ? module->FishById(fish_id) : nullptr;
  if (!fish) return;
  // A copy: what the effects below set off must not reach the room's fish.
  const FishSnapshotInfo snapshot = fish->SnapshotInfo();
  constexpr int32_t kFrozenReason = 1;
  // Rate 0 with reason 1 freezes and rate 1 thaws; another change of rate, such as 0.5 with reason
  // 2, leaves the ice as it was.
  if (snapshot.time_rate != 1 && snapshot.time_rate_reason == kFrozenReason) {
    CastFrozenEffect(true);
  } else if (snapshot.time_rate == 1 && is_freezing_) {
    CastFrozenEffect(false);
  }
  Node& node = GetNode();
  const int32_t mode = fish_config_ ? fish_config_->Rotate : 0;
  const Vec3 at = sea::OnCanvas(Vec3(snapshot.x, snapshot.y, snapshot.z * kCanvasUnitsPerWorldUnit), screen::Size());
  const bool moving_right = snapshot.time_rate > 0 && FishBodyFacesMotion(mode) && node.LocalPosition().x < at.x;
  node.SetLocalPosition(at);
  // At rate 0 the last pose stays: moving_right is forced to false then, and would turn a fish of
  // mode 1 or 3 to the left.
  if (snapshot.time_rate > 0) {
    const Quat path_rotation(snapshot.q_w, snapshot.q_x, snapshot.q_y, snapshot.q_z);
    ApplyBodyRotation(FishBodyRotation(mode, Sys().room_view_angle, moving_right, path_rotation));
  }
  if (node.LocalScale().x != snapshot.scale) node.SetLocalScale(snapshot.scale);
}

void FishNormal::CastFrozenEffect(bool is_cast) {
  if (is_cast == is_freezing_) return;
  is_freezing_ = is_cast;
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
  if (game_time::Now() - hit_anim_time_ > kHitAnimCd) {
    if (!hit_anim_forbid_) PlayClip("hit");
    hit_anim_time_ = game_time::Now();
  }
  // A fish says nothing new while its last line shows, and a hit's line waits the interval after the last one.
  const uint64_t now = time_helper::GetServerTimestamp();
  if (now < talk_ends_ || !fish_config_ || fish_config_->Hit.probability <= 0 || fish_config_->Hit.talk_ids.empty())
    return;
  // The times are in milliseconds and the interval in seconds, so 5 asks for more than 5000. A
  // failed roll leaves last_hit_talk_time_ alone, and the next hit may try again.
  if (static_cast<double>(now - last_hit_talk_time_) > fish_config_->Hit.min_interval * kMsPerSecond &&
      Random::Get().Unit() <= fish_config_->Hit.probability) {
    last_hit_talk_time_ = now;
    Talk(Random::Get().Pick(fish_config_->Hit.talk_ids), fish_config_->Hit.seconds);
  }
}

void FishNormal::IdleCheck() {
  FishingRoomModule* module = RoomModule();
  RoomFish* const fish = module ? module->FishById(fish_id) : nullptr;
  if (!fish || fish_config_->Idle.probability <= 0) return;
  if (fish_config_->Idle.mode != 0 && fish->GetLifePercent(time_helper::GetServerTimestamp()) < idle_play_time_) return;
  if (Random::Get().Unit() <= fish_config_->Idle.probability) {
    if (!fish_config_->Idle.talk_ids.empty())
      Talk(Random::Get().Pick(fish_config_->Idle.talk_ids), fish_config_->Idle.seconds);
    if (!idle_anim_forbid_) PlayClip("idle");
    if (eff_idle_) {
      eff_idle_->SetActive(false);
      eff_idle_->SetActive(true);
      Invoke(kIdleEffectSeconds, [idle = eff_idle_] {
        if (idle) idle->SetActive(false);
      });
    }
  }
  // Set even when the roll fails, so a fish gets one attempt per showing.
  is_idle_played_ = true;
}

void FishNormal::Talk(int32_t language_id, double seconds) {
  // At server time 10000 a line of 3 seconds ends at 13000. A huge duration stops at the largest
  // value, where wrapping round would put the end in the past.
  talk_ends_ = SaturatingAdd(time_helper::GetServerTimestamp(), SaturatingCast<uint64_t>(seconds * kMsPerSecond));
  CreateTalk(language_id, static_cast<float>(seconds));
}

void FishNormal::RemoveFish(bool play_anim, float delay, int32_t reason) {
  if (is_suspended_) return;
  // Forbidding the death drops only the animation; the delay still applies.
  FishBase::RemoveFish(play_anim && !dead_anim_forbid_, delay, reason);
  // A flash ending later would set the dissolve back to whole in the middle of the burning below.
  reset_colour_.Stop();
  if (reason == special_death::kBurnt) {
    Tween::Number(*this, ui::Sprite::kWhole, 0, delay, [this](float left) {
      SetAllFloats(ui::Sprite::kDissolve, left);
    }).Play();
  }
  const std::string effect = fish_config_ ? special_death::EffectOf(reason, fish_config_->FishType) : std::string();
  // Lightning crackles in front of the fish, flames within it.
  if (!effect.empty()) ShowEffect(effect, delay, reason == special_death::kShocked ? Vec3(0, 0, -1) : Vec3(0));
  if (fish_config_ && fish_config_->Id == kHornBossFish) Audio().PlaySoundEff2D("AudioPrefab/HornBossDead");
}

void FishNormal::ShowEffect(std::string_view path, float seconds, Vec3 at) {
  const Ref<Node> effect = Pools().Spawn(path, GetNode());
  if (!effect) return;
  effect->SetLocalPosition(at);
  Invoke(seconds, [effect] { Pools().Unspawn(effect); });
}

}  // namespace coral

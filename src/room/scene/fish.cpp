/*
 * Draws one room fish on a node: a refresh looks the fish up by fish_id, puts its snapshot's
 * place, turn and scale on the node, and brings the ice in line with its time rate. Effects take
 * two routes, shader values written to the sprites gathered by InitFish and clips played on
 * whatever Players returns, so FishCombine reuses the same logic for several clip players.
 * config_id must be set before InitFish, which reads the table row by it. Removal sets a flag that
 * stops further refreshes, then hands the node to the pool.
 */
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
  rotate_t_ = GetNode().Find("rotate");
  if (!rotate_t_) rotate_t_ = &GetNode();
  anim_ = GetNode().Get<ClipPlayer>();
}

void FishCombine::Awake() {
  rotate_t_ = GetNode().Find("rotate");
  anims_ = GetNode().GetInChildren<ClipPlayer>();
}

std::vector<Ref<ClipPlayer>> Fish::Players() const {
  // No clip player gives an empty list, so the loops over Players need no check of their own.
  return anim_ ? std::vector<Ref<ClipPlayer>>{anim_} : std::vector<Ref<ClipPlayer>>{};
}

void Fish::OnEnable() {
  is_dead_ = is_suspended_ = false;
  GetNode().SetLocalScale(1);
  for (const auto& player : Players()) player->SetSpeed(1);
  SetFloats(ui::Sprite::kHit, 0);
  SetFloats(ui::Sprite::kDissolve, ui::Sprite::kWhole);
  idle_time_ = Random::Get().Between(0.2f, 0.8f);
  idled_ = false;
}

void FishCombine::OnEnable() {
  for (const auto& player : anims_) player->SetSpeed(1);
  Fish::OnEnable();
}

void Fish::SetFloats(std::string_view name, float value) {
  for (const auto& sprite : materials_) {
    if (sprite) sprite->SetFloat(name, value);
  }
}

void Fish::InitFish() {
  materials_ = GetNode().GetInChildren<ui::Sprite>();
  fish_config_ = TFishHelper::GetRow(config_id);
  // A row whose AnimControl holds 2, such as {2, 3}, suppresses the hit clip; with no row the clip
  // stays allowed.
  hit_anim_forbid_ =
      fish_config_ && std::ranges::find(fish_config_->AnimControl, kForbidHit) != fish_config_->AnimControl.end();
}

void Fish::OnUpdate() {
  if (IsValid()) RefreshPosition();
}

void Fish::RefreshPosition() {
  FishingRoomModule* module = RoomModuleOrNull();
  const RoomFishPtr fish = module ? module->GetFishById(fish_id) : nullptr;
  if (!fish) return;
  if (!idled_ && fish->GetLifePercent(time_helper::GetServerTimestamp()) >= idle_time_) {
    idled_ = true;
    for (const auto& player : Players()) player->Play("idle");
  }
  const FishSnapshotInfo& snapshot = fish->SnapshotInfo();
  if (snapshot.time_rate != 1 && snapshot.time_rate_reason == 1) {
    CastFrozenEffect(true);
  } else if (snapshot.time_rate == 1 && is_freezing_) {
    CastFrozenEffect(false);
  }
  const int32_t rotate = fish_config_ ? fish_config_->Rotate : 0;
  const Vec3 at = sea::OnCanvas(Vec3(snapshot.x, snapshot.y, snapshot.z * kCanvasUnitsPerWorldUnit), screen::Size());
  // Worked out before the node moves, since it compares the old x with the new: 100 to 104 is
  // rightwards, while an unchanged x counts as left.
  const bool moving_right = snapshot.time_rate > 0 && FishBodyFacesMotion(rotate) && GetNode().LocalPosition().x < at.x;
  GetNode().SetLocalPosition(at);
  if (snapshot.time_rate > 0) {
    // Drawn flat like every fish: this form knows no view angles, so the body is turned as in the flat view.
    const Quat body = FishBodyRotation(rotate, kFlatViewAngle, moving_right,
                                       Quat(snapshot.q_w, snapshot.q_x, snapshot.q_y, snapshot.q_z));
    const FlatPose pose = FlatPoseOf(body, FishView::Side);
    GetNode().SetLocalAngle(pose.angle);
    // When Awake fell back to the node itself, the mirror is skipped: the snapshot's scale,
    // written below to the same node, would replace it.
    if (rotate_t_ && rotate_t_.Get() != &GetNode()) rotate_t_->SetLocalScale(Vec3(pose.mirrored ? -1 : 1, 1, 1));
  }
  GetNode().SetLocalScale(snapshot.scale);
}

void Fish::Hit(bool is_player) {
  if (is_player && !materials_.empty()) {
    SetFloats(ui::Sprite::kHit, 1);
    // Hits at 0 and 0.15 seconds keep the flash until 0.35; without the stop, the first timer
    // would end it at 0.2.
    reset_colour_.Stop();
    reset_colour_ = Invoke(kHitFlashSeconds, [this] { SetFloats(ui::Sprite::kHit, 0); });
  }
  // The start value of -1000 lets the first hit through; after that, hits at 10, 11.5 and 12.1
  // seconds play the clip at 10 and 12.1.
  if (game_time::Now() - hit_anim_time_ > kHitAnimCd) {
    if (!hit_anim_forbid_) {
      for (const auto& player : Players()) player->Play("hit");
    }
    hit_anim_time_ = game_time::Now();
  }
}

void Fish::CastFrozenEffect(bool is_cast) {
  // RefreshPosition calls this on each refresh of a frozen fish, so an unchanged state writes
  // nothing.
  if (is_cast == is_freezing_) return;
  is_freezing_ = is_cast;
  SetFloats(ui::Sprite::kIce, is_cast ? 1 : 0);
  SetFloats(ui::Sprite::kFrost, is_cast ? 1 : 0);
  for (const auto& player : Players()) player->SetSpeed(is_cast ? 0 : 1);
}

void Fish::RemoveFish(bool is_player_atk) {
  // A functional removal has already scheduled the return to the pool, so a second one must not be
  // added here.
  if (is_suspended_) return;
  is_dead_ = true;
  if (is_player_atk) {
    for (const auto& player : Players()) player->Play("die", false);
    Invoke(kCaughtSeconds, [this] { UnspawnFish(); });
  } else {
    UnspawnFish();
  }
}

void Fish::FunctionalRemove(int32_t reason, float delay, bool is_play_anim) {
  is_suspended_ = true;
  if (is_play_anim) {
    for (const auto& player : Players()) player->Play("die", true);
  }
  const std::string effect = fish_config_ ? special_death::EffectOf(reason, fish_config_->FishType) : std::string();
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
  return screen::InSafeArea(screen::FromWorld({world.x, world.y}));
}

void Fish::UnspawnFish() { Pools().Unspawn(&GetNode()); }

}  // namespace coral

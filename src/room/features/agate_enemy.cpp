/*
 * Runs one pooled falling object from Begin until it is shot or drops out of the area. Update
 * moves it down by frame time, while Hit counts touches and, at the last one, reports the multiple
 * and the object's index to the owning AgateMainUI. Both endings go through Remove, but only the
 * shot one scores.
 */
#include "room/features/agate_enemy.h"

#include <algorithm>
#include <array>

#include "base/random.h"
#include "engine/game_time.h"
#include "framework/ui/screen_kit.h"
#include "room/features/agate_main_ui.h"
#include "room/features/agate_rules.h"

namespace coral {
namespace {

constexpr float kOutBelow = -700;
constexpr float kHittableBelow = 450;
constexpr float kCanvasPerWorld = 100;
// Seconds left at which the speed is drawn again. In a game of forty seconds these are the points
// where another whole ten seconds has been played, so FallSpeed's gain rises a step.
constexpr std::array kSpeedUpSeconds = {30, 20, 10};
constexpr float kTextScale = 0.6f;
constexpr float kTextRise = 120;
constexpr float kTextSeconds = 0.8f;
constexpr float kEffectSeconds = 0.6f;
// The sound of each kind, from 1.
constexpr std::array<std::string_view, 4> kSounds = {"Smallgold", "Biggold", "Box", "Mine"};

}  // namespace

void AgateEnemy::Begin(AgateMainUI& owner, int32_t kind, int32_t at) {
  owner_ = &owner;
  id_ = kind;
  index_ = at;
  collider_count_ = 0;
  is_dead_ = false;
  row_ = TFishTreatureObjectHelper::GetRow(kind);
  if (!row_) log::Error("宝藏物件 {0} 没有配置", kind);
  if (const Ref<Node> bar = GetNode().FindDeep("bar")) bar->Require<ui::Image>().SetFillAmount(1);
  SetSpeed();
}

void AgateEnemy::SetSpeed() {
  if (!row_ || !owner_) return;
  speed_ = agate::FallSpeed(row_->Fallspeed, owner_->CurTime(), SysDefines::kTreasureTotalTime, Random::Get().Unit());
}

void AgateEnemy::Update() {
  if (is_dead_ || !owner_) return;
  if (std::ranges::find(kSpeedUpSeconds, owner_->CurTime()) != kSpeedUpSeconds.end()) SetSpeed();
  // The speed is in world units; the object's own space is the canvas's.
  Vec3 at = GetNode().LocalPosition();
  // A speed of 2 takes the object down 200 canvas units a second.
  at.y -= speed_ * kCanvasPerWorld * game_time::Delta();
  GetNode().SetLocalPosition(at);
  if (at.y <= kOutBelow) Remove();
}

void AgateEnemy::Hit() {
  // Touches above kHittableBelow don't count, so an object that has just appeared at the top can't
  // be worn down yet.
  if (is_dead_ || !row_ || !owner_ || GetNode().LocalPosition().y > kHittableBelow) return;
  ++collider_count_;
  if (collider_count_ < row_->NeedHitCount) {
    if (const Ref<Node> bar = GetNode().FindDeep("bar")) {
      auto& fill = bar->Require<ui::Image>();
      // With NeedHitCount 4 the first three hits leave the bar at 0.75, 0.5 and 0.25, and the
      // fourth destroys the object.
      fill.SetFillAmount(fill.FillAmount() - 1.0f / static_cast<float>(row_->NeedHitCount));
    }
    return;
  }
  is_dead_ = true;
  const Vec3 at = GetNode().LocalPosition();
  AgateMainUI& owner = *owner_;
  // The position is read before this call, as the node then belongs to the pool. The lines below
  // still read row_, id_ and index_, so they count on Unspawn leaving this component alive with
  // its fields untouched.
  Remove();
  Node& layer = owner.EffectLayer();
  const int32_t multiple = row_->Multiple;
  if (const Ref<Node> text = Pools().Spawn(multiple < 0 ? "UIControl/txtGoldOhter" : "UIControl/txtGoldMy", layer)) {
    text->SetLocalPosition(Vec2(at.x, at.y));
    text->SetLocalScale(kTextScale);
    text->SetAlpha(1);
    // The amount's template is the label itself.
    if (const Ref<ui::Label> label = text->Get<ui::Label>()) label->SetText(Format("+{0}", multiple));
    Animate(*text).MoveLocalY(at.y + kTextRise, kTextSeconds);
    owner.Invoke(kTextSeconds, [text] {
      if (text) Pools().Unspawn(text);
    });
  }
  // Kinds count from 1 and effect names from 00, so kind 1 plays eff_agate_die_00.
  if (const Ref<Node> effect = Pools().Spawn(Format("UIControl/eff_agate_die_{0:d2}", id_ - 1), layer)) {
    effect->SetLocalPosition(Vec2(at.x, at.y));
    owner.Invoke(kEffectSeconds, [effect] {
      if (effect) Pools().Unspawn(effect);
    });
  }
  owner.ChangeMultiple(multiple);
  owner.ChangeScoreList(index_);
  if (id_ >= 1 && static_cast<size_t>(id_) <= kSounds.size()) PlaySound(kSounds[static_cast<size_t>(id_ - 1)]);
}

// Resets the hits and the bar, since the pool may hand the same node out again.
void AgateEnemy::Remove() {
  collider_count_ = 0;
  if (const Ref<Node> bar = GetNode().FindDeep("bar")) bar->Require<ui::Image>().SetFillAmount(1);
  Pools().Unspawn(&GetNode());
}

}  // namespace coral

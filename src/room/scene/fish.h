// The earlier form of a fish object, kept for templates that carry it: one component that follows its room fish,
// flashes, freezes, idles once and is removed with or without effects. The spawner shows fish with FishNormal, and
// nothing drives this form: its step (OnUpdate) is not the engine's per-frame hook, so on a template object only its
// creation and show hooks run.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "content/tables/fish_tables.h"
#include "engine/clip_player.h"
#include "engine/component.h"
#include "engine/widgets/sprite.h"

namespace coral {

class Fish : public Component {
 public:
  static constexpr float kHitAnimCd = 2;
  static constexpr float kCaughtSeconds = 1.2f;

  int32_t fish_id = 0;
  int32_t config_id = 0;

  void InitFish();
  void OnUpdate();
  virtual void RefreshPosition();
  virtual void Hit(bool is_player);
  virtual void CastFrozenEffect(bool is_cast);
  // A player's catch goes back to the pool after its death; any other removal at once.
  void RemoveFish(bool is_player_atk);
  void FunctionalRemove(int32_t reason, float delay, bool is_play_anim);
  // Only whether it is on screen.
  bool CheckOutOfScreen() const;
  void SetDead() { is_dead_ = true; }
  bool IsValid() const { return !is_dead_ && !is_suspended_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  // The clip players that it drives: its own, or all of them.
  virtual std::vector<Ref<ClipPlayer>> Players() const;
  void SetFloats(std::string_view name, float value);
  void UnspawnFish();

  Ref<Node> rotate_t_;
  Ref<ClipPlayer> anim_;
  std::vector<Ref<ui::Sprite>> materials_;
  double hit_anim_time_ = -1'000;
  bool hit_anim_forbid_ = false;
  bool is_freezing_ = false;
  bool is_dead_ = false;
  bool is_suspended_ = false;
  float idle_time_ = 0;
  bool idled_ = false;
  std::shared_ptr<TFish> fish_config_;
  TaskHandle reset_colour_;
};

class FishCombine final : public Fish {
 private:
  void Awake() override;
  void OnEnable() override;
  std::vector<Ref<ClipPlayer>> Players() const override { return anims_; }

  std::vector<Ref<ClipPlayer>> anims_;
};

}  // namespace coral

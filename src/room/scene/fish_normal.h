// An ordinary fish: it follows its room fish's snapshot, flashes when the own bullets hit it, freezes, idles, talks
// and dies with the effect of what killed it.
#pragma once

#include <cstdint>
#include <memory>

#include "content/tables/fish_tables.h"
#include "room/scene/fish_base.h"

namespace coral {

class FishNormal final : public FishBase {
 public:
  static constexpr float kHitFlashSeconds = 0.2f;
  static constexpr float kHitAnimCd = 2;

  void InitFish() override;
  void OnUpdate() override;
  void RefreshPosition() override;
  void Hit(bool is_player) override;
  void RemoveFish(bool play_anim, float delay, int32_t reason) override;
  virtual void CastFrozenEffect(bool is_cast);

 private:
  void OnEnable() override;
  void ResetMaterialColor() override;
  void IdleCheck();
  void ShowEffect(std::string_view path, float seconds, Vec3 at);
  // Says the line, which shows for `seconds`.
  void Talk(int32_t language_id, double seconds);

  // Read by every frame's step, and so first: they share the line of the base's fields that the step reads.
  bool is_freezing_ = false;
  bool is_idle_played_ = false;
  std::shared_ptr<TFish> fish_config_;
  double hit_anim_time_ = -1'000;
  bool hit_anim_forbid_ = false;
  bool idle_anim_forbid_ = false;
  bool dead_anim_forbid_ = false;
  float idle_play_time_ = 0;
  uint64_t last_hit_talk_time_ = 0;
  // The server time at which the line said last is over.
  uint64_t talk_ends_ = 0;
  Ref<Node> eff_idle_;
  TaskHandle reset_colour_;
};

}  // namespace coral

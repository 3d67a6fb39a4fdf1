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

  // Read by every frame's step, and so first: they share the line of the base's fields that the step reads.
  bool isFreezing_ = false;
  bool isIdlePlayed_ = false;
  std::shared_ptr<TFish> fishConfig_;
  double hitAnimTime_ = -1'000;
  bool hitAnimForbid_ = false;
  bool idleAnimForbid_ = false;
  bool deadAnimForbid_ = false;
  float idlePlayTime_ = 0;
  uint64_t lastHitTalkTime_ = 0;
  float talkingTime_ = 0;
  Ref<Node> effIdle_;
  TaskHandle reset_colour_;
};

}  // namespace coral

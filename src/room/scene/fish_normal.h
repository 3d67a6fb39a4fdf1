// An ordinary fish: it follows its room fish's snapshot, flashes when the own bullets hit it, freezes, idles, talks
// and dies with the effect of what killed it.
#pragma once

#include <cstdint>
#include <memory>

#include "content/tables/fish_tables.h"
#include "room/scene/fish_base.h"

namespace coral {

class RoomFish;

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

  const std::shared_ptr<TFish>& Config() const { return fishConfig; }

 private:
  void OnEnable() override;
  void ResetMaterialColor() override;
  void IdleCheck();
  // The room's fish of this object's id, or null.
  std::shared_ptr<RoomFish> FollowedFish();
  void ShowEffect(std::string_view path, float seconds, Vec3 at);

  // Read by every frame's step, and so first: they share the line of the base's fields that the step reads. The
  // flags fill that line's gap, so that the rest takes one line more and no two.
  bool isFreezing = false;
  bool isIdlePlayed = false;
  bool hitAnimForbid = false;
  bool idleAnimForbid = false;
  bool deadAnimForbid = false;
  std::shared_ptr<TFish> fishConfig;
  // The room's fish found last, held while it lives and keeps this object's id, so that a frame reaches it without a
  // lookup in the room's table, which reads a block of the table's for every fish.
  std::weak_ptr<RoomFish> followed_;
  double hitAnimTime = -1'000;
  uint64_t lastHitTalkTime = 0;
  float idlePlayTime = 0;
  float talkingTime = 0;
  Ref<Node> effIdle;
  TaskHandle reset_colour_;
};

}  // namespace coral

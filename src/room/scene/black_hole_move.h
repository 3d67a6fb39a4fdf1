// Pulls a swallowed fish round and into the black hole, shrinking it to nothing.
#pragma once

#include "engine/component.h"

namespace coral {

class BlackHoleMove final : public Component {
 public:
  static constexpr float kDegreeMin = 600;
  static constexpr float kDegreeMax = 1200;
  static constexpr float kDurationMin = 5;
  static constexpr float kDurationMax = 7;
  static constexpr float kAnimSpeed = 2;

  // The hole, as a local position of the fish. Then `Begin` starts the pull.
  Vec3 target_pos{0};
  void Begin();

 private:
  void Update() override;
  void OnDisable() override;

  float degreeTotal_ = 0;
  float degreeStart_ = 0;
  float durationTotal_ = 0;
  float curTime_ = 0;
  float curRadius_ = 0;
};

}  // namespace coral

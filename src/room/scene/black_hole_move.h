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

  float degree_total_ = 0;
  float degree_start_ = 0;
  float duration_total_ = 0;
  float cur_time_ = 0;
  float cur_radius_ = 0;
};

}  // namespace coral

// Pulls a swallowed fish round and into the black hole, shrinking it to nothing.
#pragma once

#include "engine/component.h"

namespace coral {

class BlackHoleMove final : public Component {
 public:
  static constexpr float degreeMin = 600;
  static constexpr float degreeMax = 1200;
  static constexpr float durationMin = 5;
  static constexpr float durationMax = 7;
  static constexpr float animSpeed = 2;

  // The hole, as a local position of the fish. Then `Begin` starts the pull.
  Vec3 TargetPos{0};
  void Begin();

 private:
  void Update() override;
  void OnDisable() override;

  float degreeTotal = 0;
  float degreeStart = 0;
  float durationTotal = 0;
  float curTime = 0;
  float curRadius = 0;
};

}  // namespace coral

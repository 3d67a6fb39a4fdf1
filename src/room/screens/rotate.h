// Turns its node about y at a steady 100 degrees a second, for a coin or a gem that spins.
#pragma once

#include "engine/component.h"

namespace coral {

class Rotate final : public Component {
 public:
  static constexpr float kDegreesPerSecond = 100;

 private:
  void Start() override { angle_ = GetNode().LocalEuler(); }
  void Update() override;

  Vec3 angle_{0};
};

}  // namespace coral

// The vortex laser on a seat: an aiming arrow with its charge and count-down while the player aims, and the beam
// when it fires.
#pragma once

#include "engine/component.h"

namespace coral {

class LaserGunEffect final : public Component {
 public:
  void Cast();
  void Fire();
  // The count-down tip, in whole seconds.
  void SetTime(int seconds);
  // Aims at a screen point.
  void RectifyRotation(Vec2 target);
  // Turns to a local angle, for another player's shot.
  void RectifyRotation(float angle);
  double CalculateAngleDirection(Vec2 target) const;

 private:
  Ref<Node> Part(std::string_view name);
  void Show(std::string_view name, bool shown);
};

}  // namespace coral

#include "room/model/heading.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace coral {
namespace {

constexpr Vec3 kRight{1, 0, 0};
constexpr Vec3 kUp{0, 1, 0};
constexpr Vec3 kForward{0, 0, 1};

// How far the tilted view tips a fish towards the viewer.
constexpr float kTipDegrees = 40;

Quat TiltedHeading(Vec3 move) {
  // Stands the fish, which is modelled along +z, on its tail.
  const Quat upright = glm::angleAxis(glm::radians(-90.0f), kRight);
  const float from_up = move.x == 0 && move.y == 0 ? 0 : std::atan2(std::abs(move.x), move.y);
  const Quat turn = glm::angleAxis(move.x > 0 ? -from_up : from_up, kForward);
  return glm::angleAxis(glm::radians(kTipDegrees), kRight) * (turn * upright);
}

}  // namespace

// By yaw and pitch, which unlike a cross product with "up" are defined for a vertical direction too.
Quat LookRotation(Vec3 direction) {
  const float level = std::hypot(direction.x, direction.z);
  const float yaw = level == 0 ? 0 : std::atan2(direction.x, direction.z);
  const float pitch = -std::atan2(direction.y, level);
  return glm::angleAxis(yaw, kUp) * glm::angleAxis(pitch, kRight);
}

Quat CalculateRotation(Vec3 from, Vec3 to, int view_angle) {
  return view_angle == kFlatViewAngle ? LookRotation(to - from) : TiltedHeading(to - from);
}

double CannonAim(Vec2 cannon, Vec2 target) {
  double angle = std::atan2(static_cast<double>(target.y) - cannon.y, static_cast<double>(target.x) - cannon.x) *
                 kHalfTurnDegrees / std::numbers::pi;
  if (angle < 0) angle += kHalfTurnDegrees;
  return std::clamp(angle, 0.0, static_cast<double>(kHalfTurnDegrees));
}

}  // namespace coral

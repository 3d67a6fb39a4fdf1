#include "base/geometry.h"

#include <algorithm>

namespace coral {

Quat FromEuler(Vec3 degrees) {
  const Vec3 radians = glm::radians(degrees);
  return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
         glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  const float sin_x = std::clamp(-m[2][1], -1.0f, 1.0f);
  // Looking straight up or down, y and z turn about the same axis: y then takes all of it.
  const bool locked = std::abs(sin_x) > 0.999999f;
  const Vec3 radians(std::asin(sin_x), locked ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]),
                     locked ? 0 : std::atan2(m[0][1], m[1][1]));
  return glm::mod(glm::degrees(radians) + 360.0f, 360.0f);
}

}  // namespace coral

/*
 * Holds the treasure game's geometry and timing as pure functions without shared state. A shot's
 * end from BulletSegment goes into FlightMs to give its flight time, while FallSpeed serves the
 * falling objects separately.
 */
#include "room/features/agate_rules.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace coral::agate {
namespace {

constexpr float kFar = 10'000;
constexpr double kHundredths = 0.01;
constexpr int32_t kStepSeconds = 10;
constexpr double kMsPerSecond = 1000;

double Tan(double degrees) { return std::tan(degrees / 180 * std::numbers::pi); }

}  // namespace

Segment BulletSegment(Vec2 start, float degrees) {
  float a = std::fmod(degrees, 360.0f);
  if (a < 0) a += 360;
  const float x0 = start.x;
  const float y0 = start.y;
  // These three directions are split off because the formulas below would need the tangent of 90
  // degrees. They end at a far coordinate beyond the area.
  if (a == 0) return {{kFar, y0}, 180};
  if (a == 90) return {{x0, kFar}, 270};
  if (a == 180) return {{-kFar, y0}, 0};
  Segment top;
  Segment side;
  if (a < 90) {
    top = {{x0 + static_cast<float>(Tan(90 - a) * (kDesignHeight - y0)), kDesignHeight}, 360 - a};
    side = {{kDesignWidth, y0 + static_cast<float>(Tan(a) * (kDesignWidth - x0))}, 180 - a};
  } else {
    top = {{x0 - static_cast<float>(Tan(a - 90) * (kDesignHeight - y0)), kDesignHeight}, 360 - a};
    side = {{0, y0 + static_cast<float>(Tan(180 - a) * x0)}, 180 - a};
  }
  // Both crossings are computed and the top one wins if it lies within the width. From (960, 0) at
  // 45 degrees the top is met at x = 2040, outside 1920, so the side at (1920, 960) is taken.
  return top.end.x >= 0 && top.end.x < kDesignWidth ? top : side;
}

uint64_t FlightMs(Vec2 start, Vec2 end, double units_per_second) {
  const double distance = glm::distance(start, end);
  // A speed of zero or less gives 1 ms instead of a division by zero.
  const double ms = units_per_second > 0 ? distance / units_per_second * kMsPerSecond : 1;
  return static_cast<uint64_t>(std::max(ms, 1.0));
}

float FallSpeed(const std::vector<int32_t>& fall, int32_t seconds_left, int32_t total_seconds, double unit) {
  if (fall.size() < 3) return 0;
  // Integer division counts whole steps: 25 s left of 40 means 15 played and one step. A row of
  // [100, 200, 50] then gives a range of 1.5 to 2.5, and a unit of 0.5 picks 2.
  const int32_t step = std::max(0, total_seconds - seconds_left) / kStepSeconds;
  const double extra = fall[2] * kHundredths * step;
  const double low = extra + fall[0] * kHundredths;
  const double high = extra + fall[1] * kHundredths;
  return static_cast<float>(low + (high - low) * unit);
}

}  // namespace coral::agate

// The arithmetic of the treasure game: where a shot leaves the design area and when, and how fast an object falls (the
// cannon aims as every cannon does, CannonAim).
#pragma once

#include <cstdint>
#include <vector>

#include "base/geometry.h"

namespace coral::agate {

inline constexpr float kDesignWidth = 1920;
inline constexpr float kDesignHeight = 1080;

struct Segment {
  Vec2 end;
  // The angle the shot would leave the edge with.
  float rebound;
};
// Where a shot from `start` (design space, origin bottom left) at `degrees` meets the edge of the design area.
Segment BulletSegment(Vec2 start, float degrees);
// Milliseconds from start to end at `units_per_second`; at least 1.
uint64_t FlightMs(Vec2 start, Vec2 end, double units_per_second);

// The fall speed in world units a second: the row's [lowest, highest, gain every ten seconds] in hundredths, the gain
// counted once for each whole ten seconds played; `unit` is a random number from 0 to 1.
float FallSpeed(const std::vector<int32_t>& fall, int32_t seconds_left, int32_t total_seconds, double unit);

}  // namespace coral::agate

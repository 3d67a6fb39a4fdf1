// The curve that fish swim along: a uniform Catmull-Rom spline, in single precision.
#pragma once

#include <span>
#include <vector>

#include "base/geometry.h"

namespace coral {

// One coordinate of the stretch from `b` to `c`, at `u` from 0 to 1.
float CalculatePosition(float a, float b, float c, float d, float u);

// The control points of the curve through `way_points`: both ends are repeated, so that it starts and ends on them.
// Throws std::out_of_range when there are none.
std::vector<Vec3> CreateCurvePath(std::span<const Vec3> way_points);

// The point at `time`, which is held between 0 and 1. Each stretch takes an equal share of the time, whatever its
// length. The curve of a single way point stays on it.
Vec3 GetCurveInterPoint(std::span<const Vec3> control_points, float time);

// The same on the straight line from the first way point to the last.
Vec3 GetLinearInterPoint(std::span<const Vec3> way_points, float time);

}  // namespace coral

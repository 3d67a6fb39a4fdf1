/*
 * Evaluates the curve in two steps: CreateCurvePath pads the way points once, and
 * GetCurveInterPoint then picks four neighbouring control points for a time and blends them
 * coordinate by coordinate. The linear variant takes the way points unpadded.
 */
#include "room/model/path_curve.h"

#include <algorithm>
#include <stdexcept>

namespace coral {
namespace {

constexpr size_t kPointsPerStretch = 4;

// NaN counts as the start.
float HoldFraction(float time) { return time > 0 ? std::min(time, 1.0f) : 0; }

}  // namespace

float CalculatePosition(float a, float b, float c, float d, float u) {
  return 0.5f * (2 * b + (c - a) * u + (2 * a - 5 * b + 4 * c - d) * u * u + (3 * b - a - 3 * c + d) * u * u * u);
}

std::vector<Vec3> CreateCurvePath(std::span<const Vec3> way_points) {
  if (way_points.empty()) throw std::out_of_range("a path needs at least one way point");
  std::vector<Vec3> points{way_points.front()};
  points.insert(points.end(), way_points.begin(), way_points.end());
  points.push_back(way_points.back());
  return points;
}

// Needs at least one control point. Five way points make seven control points and so four
// stretches: time 0.5 gives progress 2, the start of the third stretch.
Vec3 GetCurveInterPoint(std::span<const Vec3> control_points, float time) {
  if (control_points.size() < kPointsPerStretch) return control_points.front();
  const size_t last_stretch = control_points.size() - kPointsPerStretch;
  const float progress = static_cast<float>(last_stretch + 1) * HoldFraction(time);
  // At time 1 the progress equals the number of stretches; holding the index to the last one gives
  // u = 1, the end of the curve, instead of reading past the points.
  const size_t stretch = std::min(static_cast<size_t>(progress), last_stretch);
  const float u = progress - static_cast<float>(stretch);
  const Vec3* p = &control_points[stretch];
  return {CalculatePosition(p[0].x, p[1].x, p[2].x, p[3].x, u), CalculatePosition(p[0].y, p[1].y, p[2].y, p[3].y, u),
          CalculatePosition(p[0].z, p[1].z, p[2].z, p[3].z, u)};
}

Vec3 GetLinearInterPoint(std::span<const Vec3> way_points, float time) {
  return way_points.front() + (way_points.back() - way_points.front()) * HoldFraction(time);
}

}  // namespace coral

// The fish's paths: a uniform Catmull-Rom curve through the way points, or the straight line from the first to the
// last.
#include "room/model/path_curve.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <vector>

#include "tests/room/model/rules/near_points.h"

namespace coral::test {
namespace {

constexpr float kCurveNear = 1e-3f;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// A stretch runs from b to c, leaving b towards c - a and arriving at c from d - b, each at half of that: four
// conditions that fix all four terms of the cubic.
TEST(PathCurve, AStretchRunsFromItsSecondPointToItsThirdWithTheCatmullRomTangents) {
  struct Case {
    float a, b, c, d;
  };
  const Case cases[] = {{0, 1, 3, 2}, {-4, 7, 2, 9}, {5, 5, 5, 5}, {1, -2, -6, 10}};
  constexpr float kStep = 1e-3f;
  for (const auto& [a, b, c, d] : cases) {
    SCOPED_TRACE(testing::Message() << a << " " << b << " " << c << " " << d);
    EXPECT_NEAR(CalculatePosition(a, b, c, d, 0), b, kCurveNear);
    EXPECT_NEAR(CalculatePosition(a, b, c, d, 1), c, kCurveNear);
    EXPECT_NEAR((CalculatePosition(a, b, c, d, kStep) - b) / kStep, (c - a) / 2, 0.05f);
    EXPECT_NEAR((c - CalculatePosition(a, b, c, d, 1 - kStep)) / kStep, (d - b) / 2, 0.05f);
  }
}

TEST(PathCurve, TheControlPointsRepeatBothEnds) {
  const Vec3 p(1, 2, 3);
  const Vec3 q(4, 5, 6);
  EXPECT_EQ(CreateCurvePath(std::vector{p}), (std::vector{p, p, p}));
  EXPECT_EQ(CreateCurvePath(std::vector{p, q}), (std::vector{p, p, q, q}));
  EXPECT_THROW(CreateCurvePath({}), std::out_of_range);
}

// Each stretch takes an equal share of the time however long it is, so the curve passes the way points at even steps
// of it; a time before the start or past the end, or none at all, is held at the ends.
TEST(PathCurve, TheCurvePassesEachWayPointAtItsShareOfTheTime) {
  const std::vector<Vec3> way = {{0, 0, 0}, {100, -40, 10}, {100, 300, -60}, {-50, 300, 20}};
  const std::vector<Vec3> curve = CreateCurvePath(way);
  const struct {
    float time;
    Vec3 at;
  } cases[] = {{0, way[0]},     {1.0f / 3, way[1]}, {2.0f / 3, way[2]}, {1, way[3]},
               {-0.5f, way[0]}, {1.5f, way[3]},     {kNaN, way[0]}};
  for (const auto& [time, at] : cases) {
    SCOPED_TRACE(testing::Message() << "at " << time);
    ExpectNear(GetCurveInterPoint(curve, time), at, kCurveNear);
  }
  // Halfway through a stretch from b to c it stands at (9 (b + c) - a - d) / 16 of the control points around it, in
  // each coordinate.
  for (size_t stretch = 0; stretch < 3; ++stretch) {
    SCOPED_TRACE(testing::Message() << "stretch " << stretch);
    const Vec3* p = &curve[stretch];
    ExpectNear(GetCurveInterPoint(curve, (stretch + 0.5f) / 3), (9.0f * (p[1] + p[2]) - p[0] - p[3]) / 16.0f,
               kCurveNear);
  }
}

// Two way points: the curve keeps to the line between them, moving on all the time, and is halfway at half the time.
TEST(PathCurve, TwoWayPointsMakeAStraightStretchAndOneStaysInPlace) {
  const Vec3 p(-10, 20, 30);
  const Vec3 q(50, -40, 70);
  const std::vector<Vec3> two = CreateCurvePath(std::vector{p, q});
  const std::vector<Vec3> one = CreateCurvePath(std::vector{p});
  float last_share = -1;
  for (const float time : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
    SCOPED_TRACE(testing::Message() << "at " << time);
    const Vec3 found = GetCurveInterPoint(two, time);
    const float share = (found.x - p.x) / (q.x - p.x);
    ExpectNear(found, p + (q - p) * share, kCurveNear);
    EXPECT_GT(share, last_share);
    last_share = share;
    ExpectNear(GetCurveInterPoint(one, time), p, kCurveNear);
  }
  ExpectNear(GetCurveInterPoint(two, 0.5f), (p + q) / 2.0f, kCurveNear);
}

TEST(PathCurve, TheLineGoesFromTheFirstWayPointToTheLastAtAnEvenPace) {
  const std::vector<Vec3> way = {{10, 20, -30}, {500, 500, 500}, {110, -180, 10}};
  const struct {
    float time;
    Vec3 at;
  } cases[] = {{0, way[0]}, {0.25f, {35, -30, -20}}, {1, way[2]}, {-1, way[0]}, {2, way[2]}, {kNaN, way[0]}};
  for (const auto& [time, at] : cases) {
    SCOPED_TRACE(testing::Message() << "at " << time);
    ExpectNear(GetLinearInterPoint(way, time), at, kCurveNear);
  }
}

}  // namespace
}  // namespace coral::test

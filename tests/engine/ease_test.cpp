#include "engine/ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace coral {
namespace {

constexpr float kEaseNear = 1e-4f;

struct Point {
  Ease ease;
  float at;
  float value;
};

TEST(EaseTest, KnownPoints) {
  const std::vector<Point> points = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::InSine, 0.5f, 0.292893f},
      {Ease::OutSine, 0.5f, 0.707107f},
      {Ease::InOutSine, 0.25f, 0.146447f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.75f, 0.9375f},
      {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::OutQuart, 0.5f, 0.9375f},
      {Ease::InOutQuart, 0.25f, 0.03125f},
      {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::InOutQuint, 0.25f, 0.015625f},
      {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutExpo, 0.5f, 0.96875f},
      {Ease::InOutExpo, 0.25f, 0.015625f},
      {Ease::InCirc, 0.6f, 0.2f},
      {Ease::OutCirc, 0.4f, 0.8f},
      {Ease::InOutCirc, 0.25f, 0.0669873f},
      {Ease::InElastic, 0.5f, -0.015625f},
      {Ease::OutElastic, 0.1f, 1.25f},
      {Ease::OutElastic, 0.5f, 1.015625f},
      {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::InOutBack, 0.25f, -0.0996818f},
      {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::InOutBounce, 0.25f, 0.1171875f},
      {Ease::OutBounce, 0.2f, 0.3025f},
      {Ease::OutBounce, 0.85f, 0.9451563f},  // the third bounce, between 2 and 2.5 of its 2.75 parts
  };
  for (const Point& point : points) {
    EXPECT_NEAR(ApplyEase(point.ease, point.at), point.value, kEaseNear)
        << "ease " << static_cast<int>(point.ease) << " at " << point.at;
  }
}

// Every ease starts at 0 and ends at 1; each out ease mirrors its in ease, and each in-out one passes 0.5 halfway and
// is symmetric about it.
TEST(EaseTest, EndsAndSymmetries) {
  for (int family = static_cast<int>(Ease::InSine); family <= static_cast<int>(Ease::InBounce); family += 3) {
    const auto in = static_cast<Ease>(family);
    const auto out = static_cast<Ease>(family + 1);
    const auto in_out = static_cast<Ease>(family + 2);
    for (Ease ease : {in, out, in_out}) {
      EXPECT_NEAR(ApplyEase(ease, 0), 0, kEaseNear) << static_cast<int>(ease);
      EXPECT_NEAR(ApplyEase(ease, 1), 1, kEaseNear) << static_cast<int>(ease);
    }
    EXPECT_NEAR(ApplyEase(in_out, 0.5f), 0.5f, kEaseNear) << family;
    for (float t : {0.1f, 0.3f, 0.45f, 0.7f, 0.9f}) {
      EXPECT_NEAR(ApplyEase(out, t), 1 - ApplyEase(in, 1 - t), kEaseNear) << family << " at " << t;
      EXPECT_NEAR(ApplyEase(in_out, t), 1 - ApplyEase(in_out, 1 - t), kEaseNear) << family << " at " << t;
    }
  }
}

TEST(EaseTest, ProgressOutsideTheRangeIsHeldToIt) {
  EXPECT_EQ(ApplyEase(Ease::InCirc, 1.5f), 1);
  EXPECT_EQ(ApplyEase(Ease::OutQuad, -0.5f), 0);
  EXPECT_FALSE(std::isnan(ApplyEase(Ease::OutCirc, 2)));
}

TEST(EaseTest, KeyedCurves) {
  const std::vector<CurveKey> flat_ends = {{0, 0, 0}, {1, 1, 0}};
  EXPECT_NEAR(EvaluateCurve(flat_ends, 0.5f), 0.5f, kEaseNear);
  EXPECT_NEAR(EvaluateCurve(flat_ends, 0.25f), 0.15625f, kEaseNear);
  // Slopes of 1 at both ends of a rise of 1 make a straight line.
  const std::vector<CurveKey> straight = {{0, 0, 1}, {1, 1, 1}};
  EXPECT_NEAR(EvaluateCurve(straight, 0.25f), 0.25f, kEaseNear);
  // A hill: the middle key is reached exactly, and the slopes there and at the ends shape the rest.
  const std::vector<CurveKey> hill = {{0, 0, 0}, {0.5f, 1, 0}, {1, 0, 0}};
  EXPECT_NEAR(EvaluateCurve(hill, 0.5f), 1, kEaseNear);
  EXPECT_NEAR(EvaluateCurve(hill, 0.75f), 0.5f, kEaseNear);
  EXPECT_NEAR(EvaluateCurve(hill, 0.125f), 0.15625f, kEaseNear);
  // Slopes that are not 0 count with the span between the keys: here 2 over a span of 0.5.
  const std::vector<CurveKey> steep = {{0, 0, 2}, {0.5f, 0, 0}};
  EXPECT_NEAR(EvaluateCurve(steep, 0.25f), 2 * 0.5f * (0.125f - 0.5f + 0.5f), kEaseNear);
  // And so does the slope at the far key: a rise of 1 over 0.5 arriving at a slope of 2 comes in from below.
  const std::vector<CurveKey> arriving = {{0, 0, 0}, {0.5f, 1, 2}};
  EXPECT_NEAR(EvaluateCurve(arriving, 0.25f), 0.5f - 0.125f * 0.5f * 2, kEaseNear);
  // Beyond the keys the curve holds the end values; no keys at all give 0.
  EXPECT_EQ(EvaluateCurve(hill, -1), 0);
  EXPECT_EQ(EvaluateCurve(flat_ends, 2), 1);
  EXPECT_EQ(EvaluateCurve({}, 0.5f), 0);
  EXPECT_EQ(EvaluateCurve({{0.3f, 4, 0}}, 0.9f), 4);
}

}  // namespace
}  // namespace coral

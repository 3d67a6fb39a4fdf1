// The treasure game's aim, shots and falls.
#include "room/features/agate_rules.h"

#include <gtest/gtest.h>

#include <cmath>

#include "room/model/heading.h"

namespace coral::agate {
namespace {

TEST(AgateAim, StaysWithinTheUpperHalf) {
  const Vec2 cannon(960, 100);
  struct Case {
    Vec2 pointer;
    float degrees;
  };
  for (const Case& c : {Case{{960, 500}, 90}, Case{{960, 0}, 90}, Case{{1360, 100}, 0}, Case{{560, 100}, 180},
                        Case{{960 + 173.2f, 0}, 150},
                        // A hair below the cannon on the right is mirrored through it to the left.
                        Case{{1360, 99}, 179.86f}}) {
    EXPECT_NEAR(CannonAim(cannon, c.pointer), c.degrees, 0.05f) << c.pointer.x << "," << c.pointer.y;
  }
}

TEST(AgateShot, EndsWhereItLeavesTheDesignArea) {
  // The top point (2040, 1080) is beyond the right edge, so the side point is taken.
  const Segment side = BulletSegment({960, 0}, 45);
  EXPECT_NEAR(side.end.x, 1920, 0.01f);
  EXPECT_NEAR(side.end.y, 960, 0.01f);
  EXPECT_FLOAT_EQ(side.rebound, 135);
  const Segment top = BulletSegment({960, 540}, 60);
  EXPECT_NEAR(top.end.y, 1080, 0.01f);
  EXPECT_NEAR(top.end.x, 960 + 540 / std::tan(glm::radians(60.0f)), 0.1f);
  EXPECT_FLOAT_EQ(top.rebound, 300);
  const Segment up = BulletSegment({300, 10}, 90);
  EXPECT_EQ(up.end, Vec2(300, 10'000));
  EXPECT_EQ(BulletSegment({300, 10}, 450).end, up.end) << "angles are taken modulo 360";
  EXPECT_EQ(BulletSegment({300, 10}, 180).end, Vec2(-10'000, 10));
  const Segment left = BulletSegment({100, 0}, 135);
  EXPECT_NEAR(left.end.x, 0, 0.01f);
  EXPECT_NEAR(left.end.y, 100, 0.01f);
  EXPECT_FLOAT_EQ(left.rebound, 45);
}

// Each way out of the area with its rebound: straight along an axis, by the top or a side on either half, into a
// corner (the left one leaves by the top, the right one by the side), and angles below 0 taken modulo 360.
TEST(AgateShot, EachEdgeAndCornerWithItsRebound) {
  struct Case {
    Vec2 start;
    float degrees;
    Vec2 end;
    float rebound;
  };
  for (const Case& c : {
           Case{{300, 10}, 0, {10'000, 10}, 180},
           Case{{300, 10}, -360, {10'000, 10}, 180},
           Case{{300, 10}, 90, {300, 10'000}, 270},
           Case{{300, 10}, -270, {300, 10'000}, 270},
           Case{{300, 10}, 180, {-10'000, 10}, 0},
           Case{{960, 540}, 120, {960 - 540 * std::tan(glm::radians(30.0f)), 1080}, 240},
           Case{{960, 540}, -240, {960 - 540 * std::tan(glm::radians(30.0f)), 1080}, 240},
           // Just either side of straight up, from beside an edge, where the top lies beyond it.
           Case{{1915, 0}, 89.5f, {1920, 5 * std::tan(glm::radians(89.5f))}, 90.5f},
           Case{{5, 0}, 90.5f, {0, 5 * std::tan(glm::radians(89.5f))}, 89.5f},
           Case{{540, 540}, 135, {0, 1080}, 225},
           Case{{539.5f, 540}, 135, {0, 1079.5f}, 45},
           Case{{840, 0}, 45, {1920, 1080}, 135},
       }) {
    const Segment segment = BulletSegment(c.start, c.degrees);
    EXPECT_NEAR(segment.end.x, c.end.x, 0.05f) << c.start.x << "," << c.start.y << " at " << c.degrees;
    EXPECT_NEAR(segment.end.y, c.end.y, 0.05f) << c.start.x << "," << c.start.y << " at " << c.degrees;
    EXPECT_NEAR(segment.rebound, c.rebound, 0.001f) << c.start.x << "," << c.start.y << " at " << c.degrees;
  }
}

TEST(AgateShot, FliesAtItsSpeedAndAtLeastAMillisecond) {
  EXPECT_EQ(FlightMs({0, 0}, {600, 0}, 600), 1000u);
  EXPECT_EQ(FlightMs({0, 0}, {0, 0}, 600), 1u);
  EXPECT_EQ(FlightMs({0, 0}, {600, 0}, 0), 1u);
  EXPECT_EQ(FlightMs({0, 0}, {600, 0}, 1), 600'000u);
}

TEST(AgateFall, GainsSpeedEachTenSecondsPlayed) {
  const std::vector<int32_t> fall = {100, 200, 50};
  // With 25 s left one step of gain is counted: 1.5 to 2.5.
  EXPECT_FLOAT_EQ(FallSpeed(fall, 25, 40, 0), 1.5f);
  EXPECT_FLOAT_EQ(FallSpeed(fall, 25, 40, 1), 2.5f);
  EXPECT_FLOAT_EQ(FallSpeed(fall, 40, 40, 0), 1.0f);
  EXPECT_FLOAT_EQ(FallSpeed(fall, 0, 40, 0), 3.0f);
  // The gain comes at each whole ten seconds, and not a second before.
  EXPECT_FLOAT_EQ(FallSpeed(fall, 31, 40, 0), 1.0f);
  EXPECT_FLOAT_EQ(FallSpeed(fall, 30, 40, 0), 1.5f);
  EXPECT_FLOAT_EQ(FallSpeed({100}, 25, 40, 0.5), 0) << "a row without its three numbers";
  EXPECT_FLOAT_EQ(FallSpeed({100, 200}, 25, 40, 0.5), 0) << "a row without its three numbers";
}

}  // namespace
}  // namespace coral::agate

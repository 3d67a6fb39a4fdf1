// The treasure game's aim, shots and falls.
#include "room/features/agate_rules.h"

#include <gtest/gtest.h>

namespace coral::agate {
namespace {

TEST(AgateAim, StaysWithinTheUpperHalf) {
  const Vec2 cannon(960, 100);
  struct Case {
    Vec2 pointer;
    float degrees;
  };
  for (const Case& c : {Case{{960, 500}, 90}, Case{{960, 0}, 90}, Case{{1360, 100}, 0}, Case{{560, 100}, 180},
                        Case{{960 + 173.2f, 0}, 150}}) {
    EXPECT_NEAR(AimAngle(cannon, c.pointer), c.degrees, 0.05f) << c.pointer.x << "," << c.pointer.y;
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
}

TEST(AgateShot, FliesAtItsSpeedAndAtLeastAMillisecond) {
  EXPECT_EQ(FlightMs({0, 0}, {600, 0}, 600), 1000u);
  EXPECT_EQ(FlightMs({0, 0}, {0, 0}, 600), 1u);
  EXPECT_EQ(FlightMs({0, 0}, {600, 0}, 0), 1u);
}

TEST(AgateFall, GainsSpeedEachTenSecondsPlayed) {
  const std::vector<int32_t> fall = {100, 200, 50};
  // With 25 s left one step of gain is counted: 1.5 to 2.5.
  EXPECT_FLOAT_EQ(FallSpeed(fall, 25, 40, 0), 1.5f);
  EXPECT_FLOAT_EQ(FallSpeed(fall, 25, 40, 1), 2.5f);
  EXPECT_FLOAT_EQ(FallSpeed(fall, 40, 40, 0), 1.0f);
  EXPECT_FLOAT_EQ(FallSpeed(fall, 0, 40, 0), 3.0f);
  EXPECT_FLOAT_EQ(FallSpeed({100}, 25, 40, 0.5), 0) << "a row without its three numbers";
}

}  // namespace
}  // namespace coral::agate

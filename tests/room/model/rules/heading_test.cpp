// Which way a fish faces as it swims: freely in the flat view, in the screen's plane tipped to the viewer otherwise.
#include "room/model/heading.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/room/model/rules/near_points.h"

namespace coral::test {
namespace {

constexpr float kTurnNear = 1e-4f;
// The model's nose, its right side and its back, before any turn.
constexpr Vec3 kNose{0, 0, 1};
constexpr Vec3 kSide{1, 0, 0};
constexpr Vec3 kBack{0, 1, 0};

// The nose points along the direction, the side stays level (no roll) and the back above it, straight up and down
// too; no direction is no turn.
TEST(Heading, TheNosePointsAlongTheDirectionWithNoRoll) {
  const Vec3 directions[] = {{1, 0, 0},  {-1, 0, 0},  {0, 0, -1},  {0, 0, 2},       {0, 1, 0},
                             {0, -1, 0}, {3, 4, -12}, {-2, -1, 5}, {0, 0.5f, -0.5f}};
  for (const Vec3& direction : directions) {
    SCOPED_TRACE(testing::Message() << direction.x << " " << direction.y << " " << direction.z);
    const Quat turn = LookRotation(direction);
    ExpectNear(turn * kNose, glm::normalize(direction), kTurnNear);
    EXPECT_NEAR((turn * kSide).y, 0, kTurnNear);
    EXPECT_GE((turn * kBack).y, -kTurnNear);
  }
  ExpectNear(LookRotation(Vec3(0)) * kNose, kNose, kTurnNear);
  ExpectNear(LookRotation(Vec3(0)) * kBack, kBack, kTurnNear);
}

// In the flat view the heading is the move's direction; in any other the nose follows the move across the screen and
// is tipped 40 degrees towards the viewer about the screen's horizontal, for the small moves of a frame as for large
// ones, and a fish that does not move faces up.
TEST(Heading, AMoveFacesItsWayFlatOrTippedToTheViewer) {
  const Vec3 from(100, -50, 20);
  const float tip = glm::radians(40.0f);
  const auto tipped = [tip](float x, float y) {
    const Vec3 across = glm::normalize(Vec3(x, y, 0));
    return Vec3(across.x, across.y * std::cos(tip), across.y * std::sin(tip));
  };
  const struct {
    Vec3 move;
    Vec3 nose;
  } cases[] = {{{1, 0, 0}, tipped(1, 0)},
               {{-1, 0, 0}, tipped(-1, 0)},
               {{0, 1, 0}, tipped(0, 1)},
               {{0, -1, 0}, tipped(0, -1)},
               {{3, -4, 0}, tipped(3, -4)},
               {{-2, 5, 7}, tipped(-2, 5)},
               {{-0.5f, 0.25f, 0}, tipped(-0.5f, 0.25f)},
               {{0, 0, 0}, tipped(0, 1)}};
  constexpr int kTiltedView = 2;
  for (const auto& [move, nose] : cases) {
    SCOPED_TRACE(testing::Message() << move.x << " " << move.y << " " << move.z);
    ExpectNear(CalculateRotation(from, from + move, kTiltedView) * kNose, nose, kTurnNear);
    if (move != Vec3(0)) ExpectNear(CalculateRotation(from, from + move) * kNose, glm::normalize(move), kTurnNear);
  }
}

}  // namespace
}  // namespace coral::test

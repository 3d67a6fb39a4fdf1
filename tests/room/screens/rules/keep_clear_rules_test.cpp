// The rectangle that holds a control and what hangs off it, and the nearest place where an effect is whole within its
// bounds and clear of the obstacles.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "room/screens/keep_clear.h"

namespace coral {
namespace {

TEST(KeepClearRules, TheEnclosingRectangleHoldsBothAndAnEmptyOneAddsNothing) {
  const Rect button{0, 0, 2, 2};
  struct Case {
    Rect other;
    Rect held;
  };
  const Case cases[] = {
      {{0.5f, -0.4f, 1, 0.5f}, {0, -0.4f, 2, 2.4f}},   // a caption hanging below, narrower than the button
      {{1.6f, 1.8f, 0.8f, 0.4f}, {0, 0, 2.4f, 2.2f}},  // a count over the rim at the top right
      {{-1, 0.5f, 0.5f, 0.5f}, {-1, 0, 3, 2}},         // something standing out at the left
      {{0.5f, 0.5f, 1, 1}, button},                    // something within
      {{5, 5, 0, 3}, button},                          // folded to no width, far away
      {{-5, -5, 3, 0}, button},                        // folded to no height
  };
  for (const Case& each : cases) {
    EXPECT_EQ(Enclosing(button, each.other), each.held);
    // Either way round.
    EXPECT_EQ(Enclosing(each.other, button), each.held);
  }
}

// Within reach the move is the shortest, in fifths of a unit; an obstacle only touched is clear, and so is an edge of
// the bounds; four units each way is the reach, and beyond it there is no move.
TEST(KeepClearRules, TheNearestClearMoveIsTheShortestWithinFourUnits) {
  const Rect at{0, 0, 1, 1};
  const Rect wide{-10, -10, 20, 20};
  struct Case {
    const char* what;
    Rect at;
    Rect bounds;
    std::vector<Rect> obstacles;
    std::optional<Vec2> move;
  };
  const Case cases[] = {
      {"clear where it is", at, wide, {}, Vec2(0)},
      {"an obstacle only touched", at, wide, {{1, 0, 1, 1}, {0, -1, 1, 1}}, Vec2(0)},
      {"an obstacle over its right half", at, wide, {{0.5f, -5, 10, 10}}, Vec2(-0.6f, 0)},
      {"an obstacle over its bottom half", at, wide, {{-5, -5, 10, 5.5f}}, Vec2(0, 0.6f)},
      {"out of the bounds' right", {9.5f, 0, 1, 1}, {0, 0, 10, 10}, {}, Vec2(-0.6f, 0)},
      {"out of the bounds' top", {0, 9.5f, 1, 1}, {0, 0, 10, 10}, {}, Vec2(0, -0.6f)},
      {"at the bounds' lower left", at, {0, 0, 10, 10}, {}, Vec2(0)},
      {"at the bounds' upper right", {9, 9, 1, 1}, {0, 0, 10, 10}, {}, Vec2(0)},
      {"four units to the right", at, wide, {{-10, -10, 14, 20}}, Vec2(4, 0)},
      {"four units up", at, wide, {{-10, -10, 20, 14}}, Vec2(0, 4)},
      {"beyond four units", at, wide, {{-10, -10, 14.2f, 20}}, std::nullopt},
      {"nowhere", at, wide, {wide}, std::nullopt},
  };
  for (const Case& each : cases) {
    const std::optional<Vec2> move = NearestClearMove(each.at, each.bounds, each.obstacles);
    ASSERT_EQ(move.has_value(), each.move.has_value()) << each.what;
    if (!move) continue;
    EXPECT_NEAR(move->x, each.move->x, 1e-4f) << each.what;
    EXPECT_NEAR(move->y, each.move->y, 1e-4f) << each.what;
  }
}

// Into the bounds by the shortest move along each axis; one larger than the bounds is centred along that axis.
TEST(KeepClearRules, MovingInsideTakesTheShortestWayAndCentresWhatIsLarger) {
  const Rect bounds{0, 0, 10, 10};
  struct Case {
    Rect at;
    Vec2 move;
  };
  const Case cases[] = {
      {{1, 1, 2, 2}, Vec2(0)},        {{-1, 0, 2, 2}, Vec2(1, 0)},       {{9, 0, 2, 2}, Vec2(-1, 0)},
      {{0, -2, 1, 1}, Vec2(0, 2)},    {{0, 9.5f, 1, 1}, Vec2(0, -0.5f)}, {{0, 0, 12, 2}, Vec2(-1, 0)},
      {{3, 3, 12, 14}, Vec2(-4, -5)},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(MoveInside(each.at, bounds), each.move) << each.at.x << "," << each.at.y;
  }
}

}  // namespace
}  // namespace coral

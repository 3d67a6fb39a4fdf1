// A fish's path: its way points placed for the own seat, the kind of path they make, and the heading of each move.
#include "room/model/fish_path.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "tests/room/model/rules/near_points.h"

namespace coral::test {
namespace {

constexpr float kPlaceNear = 1e-3f;

Vec3 At(const std::vector<FishPosition>& way, const PathPlacement& placement, float time) {
  FishPath path;
  path.InitPath(way, placement);
  return path.GetData(time, kNoRotation).position;
}

// The offset moves every way point; from the far seats the room is turned half round, offset and all, and the depth
// stays. Offsets from the server add up beyond 32 bits without wrapping round. Fish on the same way points placed
// otherwise never share their points.
TEST(FishPath, TheWayPointsArePlacedForTheOwnSeat) {
  const std::vector<FishPosition> way = {{-300, 100, 5}, {500, -200, 7}};
  const struct {
    PathPlacement placement;
    Vec3 first, last;
  } cases[] = {
      {{}, {-300, 100, 5}, {500, -200, 7}},
      {{.offset_x = 40, .offset_y = -60}, {-260, 40, 5}, {540, -260, 7}},
      {{.offset_y = 30}, {-300, 130, 5}, {500, -170, 7}},
      {{.far_side = true}, {300, -100, 5}, {-500, 200, 7}},
      {{.offset_x = 40, .offset_y = -60, .far_side = true}, {260, -40, 5}, {-540, 260, 7}},
  };
  for (const auto& [placement, first, last] : cases) {
    SCOPED_TRACE(testing::Message() << placement.offset_x << " " << placement.offset_y << " " << placement.far_side);
    ExpectNear(At(way, placement, 0), first, kPlaceNear);
    ExpectNear(At(way, placement, 1), last, kPlaceNear);
  }
  // Two fish that swim at once, one seen from each side of the table.
  FishPath near;
  FishPath far;
  near.InitPath(way);
  far.InitPath(way, {.far_side = true});
  ExpectNear(near.GetData(0, kNoRotation).position, {-300, 100, 5}, kPlaceNear);
  ExpectNear(far.GetData(0, kNoRotation).position, {300, -100, 5}, kPlaceNear);

  const std::vector<FishPosition> far_out = {{2'000'000'000, -2'000'000'000, 0}, {0, 0, 0}};
  const Vec3 start = At(far_out, {.offset_x = 2'000'000'000, .offset_y = -2'000'000'000}, 0);
  EXPECT_FLOAT_EQ(start.x, 4e9f);
  EXPECT_FLOAT_EQ(start.y, -4e9f);
}

// Three way points or more make a curve through them, two a straight line, and one a fish that stays; none is refused,
// and a path that was never given any stands at the origin.
TEST(FishPath, TheCountOfWayPointsDecidesTheKindOfPath) {
  const std::vector<FishPosition> three = {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}};
  FishPath path;
  EXPECT_EQ(path.PathType(), FishPathType::Linear);
  ExpectNear(path.GetData(0.5f, kNoRotation).position, Vec3(0), kPlaceNear);
  path.InitPath(three);
  EXPECT_EQ(path.PathType(), FishPathType::Curve);
  ExpectNear(path.GetData(0.5f, kNoRotation).position, {100, 0, 0}, kPlaceNear);
  // Before the corner it rounds, the curve swings out to the side away from it.
  EXPECT_LT(path.GetData(0.25f, kNoRotation).position.y, 0);

  path.InitPath(std::vector<FishPosition>{{0, 0, 0}, {100, 100, 0}});
  EXPECT_EQ(path.PathType(), FishPathType::Linear);
  ExpectNear(path.GetData(0.25f, kNoRotation).position, {25, 25, 0}, kPlaceNear);

  path.InitPath(std::vector<FishPosition>{{70, -20, 3}});
  EXPECT_EQ(path.PathType(), FishPathType::Linear);
  ExpectNear(path.GetData(0.5f, kNoRotation).position, {70, -20, 3}, kPlaceNear);
  EXPECT_THROW(path.InitPath({}), std::out_of_range);
}

// The heading is that of the move since the last query, the first from the origin, in the placement's view; a query
// that finds no move keeps the heading it is given, and a new path measures from the origin again.
TEST(FishPath, TheHeadingIsThatOfTheLastMove) {
  const std::vector<FishPosition> way = {{100, 0, 0}, {100, 200, 0}};
  const Quat given = FromEuler({0, 0, 33});
  FishPath path;
  path.InitPath(way);
  FishPathData data = path.GetData(0, given);
  ExpectNear(data.rotation * Vec3(0, 0, 1), {1, 0, 0}, kPlaceNear);
  data = path.GetData(0.5f, given);
  ExpectNear(data.rotation * Vec3(0, 0, 1), {0, 1, 0}, kPlaceNear);
  data = path.GetData(0.5f, given);
  EXPECT_EQ(data.rotation, given);

  constexpr int kTiltedView = 2;
  path.InitPath(way, {.view_angle = kTiltedView});
  data = path.GetData(0, given);
  EXPECT_EQ(data.rotation, CalculateRotation(Vec3(0), {100, 0, 0}, kTiltedView));
}

}  // namespace
}  // namespace coral::test

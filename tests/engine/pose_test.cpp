// A node's pose, as the world sees it: every part of it counts, and taking it back leaves the node as it was.
#include <gtest/gtest.h>

#include "engine/node.h"
#include "tests/harness/engine/engine_test.h"

namespace coral {
namespace {

class PoseTest : public test::EngineTest {};

struct Posed {
  const char* what;
  Vec2 offset;
  Vec3 scale;
  float angle;
  // Where the point 100 canvas units to the right of the pivot lies, in world units from where the pivot was first.
  Vec2 right;
};

TEST_F(PoseTest, EachPartOfAPoseMovesTheNodesPointsAndNoneMovesThemOnceTakenBack) {
  Node& node = Make("Item { objectName: \"posed\"; width: 80; height: 40 }");
  const Vec2 pivot = node.LocalToWorld(Vec2(0));
  const Posed poses[] = {
      {"none", Vec2(0), Vec3(1), 0, {1, 0}},                     //
      {"an offset", {50, -25}, Vec3(1), 0, {1.5f, -0.25f}},      //
      {"a scale", Vec2(0), {2, 3, 1}, 0, {2, 0}},                //
      {"a turn", Vec2(0), Vec3(1), 90, {0, 1}},                  //
      {"a scale of 0", Vec2(0), Vec3(0), 0, {0, 0}},             //
      {"all of them", {50, -25}, {2, 3, 1}, 90, {0.5f, 1.75f}},  //
      {"none again", Vec2(0), Vec3(1), 0, {1, 0}},               //
  };
  for (const Posed& pose : poses) {
    SCOPED_TRACE(pose.what);
    node.SetOffset(pose.offset);
    node.SetLocalScale(pose.scale);
    node.SetLocalAngle(pose.angle);
    const Vec2 right = node.LocalToWorld(Vec2(100, 0)) - pivot;
    EXPECT_NEAR(right.x, pose.right.x, 1e-4);
    EXPECT_NEAR(right.y, pose.right.y, 1e-4);
  }
}

}  // namespace
}  // namespace coral

// A node's pose, as the world sees it: every part of it counts, and taking it back leaves the node as it was.
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QTransform>
#include <cmath>
#include <numbers>

#include "engine/node.h"
#include "engine/qt/item_maps.h"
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

// A pose's scale stretches the node's own axes, and its turn turns them after: the right of a node scaled 2 by 3 and
// turned 30 degrees lies two units along the turn, its top three units a quarter turn further.
TEST_F(PoseTest, AScaleStretchesTheNodesOwnAxesBeforeItsTurn) {
  Node& node = Make("Item { objectName: \"posed\"; width: 80; height: 40 }");
  const Vec2 pivot = node.LocalToWorld(Vec2(0));
  node.SetLocalScale({2, 3, 1});
  node.SetLocalAngle(30);
  const float cosine = std::cos(std::numbers::pi_v<float> / 6);
  const float sine = 0.5f;
  const Vec2 right = node.LocalToWorld(Vec2(100, 0)) - pivot;
  const Vec2 up = node.LocalToWorld(Vec2(0, 100)) - pivot;
  EXPECT_NEAR(right.x, 2 * cosine, 1e-4);
  EXPECT_NEAR(right.y, 2 * sine, 1e-4);
  EXPECT_NEAR(up.x, -3 * sine, 1e-4);
  EXPECT_NEAR(up.y, 3 * cosine, 1e-4);
}

// Where an item stands once the scalings of the nodes above it end: a screen popping up from its outer scale, its
// plates put on the pixels they will stand on.
TEST_F(PoseTest, AnItemsMapWithThePosesScalesAtOneIsItsMapOnceTheyEnd) {
  Node& screen = Make(R"(Item { objectName: "screen"; x: 40; y: 30; width: 800; height: 600; scale: 0.5
                               Item { objectName: "panel"; x: 120; y: 75; width: 300; height: 200 } })");
  Node& panel = screen.Child("panel");
  QQuickItem& item = panel.Item();
  const struct {
    const char* what;
    Vec2 offset;
    float angle;
  } poses[] = {{"scaled alone", Vec2(0), 0}, {"moved", {50, -25}, 0}, {"turned", Vec2(0), 30}};
  for (const auto& pose : poses) {
    SCOPED_TRACE(pose.what);
    screen.SetOffset(pose.offset);
    screen.SetLocalAngle(pose.angle);
    panel.SetLocalScale(Vec3(1));
    screen.SetLocalScale(Vec3(1));
    const QTransform standing = item.itemTransform(nullptr, nullptr);
    for (const Vec3 scale : {Vec3(1.2f, 1.2f, 1), Vec3(0.5f, 2, 1)}) {
      screen.SetLocalScale(scale);
      panel.SetLocalScale(scale);
      ASSERT_NE(item.itemTransform(nullptr, nullptr), standing);
      const QTransform unscaled = ItemToWindowUnscaled(item);
      for (const QPointF at : {QPointF(0, 0), QPointF(300, 200)}) {
        EXPECT_NEAR(unscaled.map(at).x(), standing.map(at).x(), 1e-3);
        EXPECT_NEAR(unscaled.map(at).y(), standing.map(at).y(), 1e-3);
      }
    }
  }
}

}  // namespace
}  // namespace coral

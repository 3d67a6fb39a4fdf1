// A node's own answers, the same whether it has an item or a sprite layer draws it: its pose within its bounds, its
// points in the world and back, its place in the tree, its order and its listeners.
#include "engine/node.h"

#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/qt/pose.h"
#include "tests/harness/engine/engine_test.h"

namespace coral {
namespace {

constexpr const char* kForms[] = {"with items", "drawn by a layer"};

class NodeTest : public test::EngineTest {
 protected:
  // Two nodes side by side below a root, and a leaf below the first; batched, a sprite layer draws them all.
  Node& MakeNodes(bool batched) {
    return Make(QString(R"(
      Item {
        width: 200; height: 100; %1
        Item {
          objectName: "a"; x: 10; y: 20; width: 40; height: 30
          Item { objectName: "leaf"; width: 8; height: 6 }
        }
        Item { objectName: "b"; x: 100; width: 20; height: 20 }
      })")
                    .arg(batched ? "Node.batched: true" : "")
                    .toStdString());
  }
};

class Listener final : public Component {};

TEST_F(NodeTest, APoseKeepsItsValuesWithinTheirBounds) {
  for (const bool batched : {false, true}) {
    SCOPED_TRACE(kForms[batched]);
    Node& a = MakeNodes(batched).Child("a");
    ASSERT_EQ(a.Body().IsEntry(), batched);
    const struct {
      float given;
      float kept;
    } alphas[] = {{0.25f, 0.25f}, {1.5f, 1}, {-0.5f, 0}, {1, 1}};
    for (const auto& [given, kept] : alphas) {
      a.SetAlpha(given);
      EXPECT_EQ(a.Alpha(), kept) << given;
    }
    // Each angle in [0, 360): one a hair below 0 comes round to 0 itself, not to 360.
    const struct {
      Vec3 given;
      Vec3 kept;
    } turns[] = {
        {{-90, 720, 359.5f}, {270, 0, 359.5f}},
        {{360, -360, 10}, {0, 0, 10}},
        {{-1e-6f, 0, 450}, {0, 0, 90}},
    };
    for (const auto& [given, kept] : turns) {
      a.SetLocalEuler(given);
      EXPECT_EQ(a.LocalEuler(), kept);
    }
    a.SetSize({30, 12});
    EXPECT_EQ(a.Size(), Vec2(30, 12));
    a.SetHeight(7);
    EXPECT_EQ(a.Size(), Vec2(30, 7));
    EXPECT_EQ(a.LocalRect().x, -15) << "around the pivot in the middle";
    EXPECT_EQ(a.LocalRect().y, -3.5f);
  }
}

TEST_F(NodeTest, WorldPointsAndLocalOnesAreEachOthersAndAngleAddsUpTheTurns) {
  for (const bool batched : {false, true}) {
    SCOPED_TRACE(kForms[batched]);
    Node& root = MakeNodes(batched);
    Node& a = root.Child("a");
    Node& leaf = root.Child("leaf");
    root.SetLocalAngle(30);
    a.SetLocalAngle(45);
    a.SetLocalScale(Vec3(2, 0.5f, 1));
    EXPECT_NEAR(a.Angle(), 75, 1e-3);
    EXPECT_NEAR(leaf.Angle(), 75, 1e-3);
    for (const Vec2 point : {Vec2(0), Vec2(12, -5), Vec2(-30, 40)}) {
      const Vec2 back = a.WorldToLocal(a.LocalToWorld(point));
      EXPECT_NEAR(back.x, point.x, 1e-3);
      EXPECT_NEAR(back.y, point.y, 1e-3);
    }
    a.SetLocalScale(Vec3(2, 2, 1));
    leaf.SetPosition(Vec2(1.5f, -0.75f));
    EXPECT_NEAR(leaf.Position().x, 1.5f, 1e-4);
    EXPECT_NEAR(leaf.Position().y, -0.75f, 1e-4);

    leaf.SetAngle(10);
    EXPECT_NEAR(leaf.LocalEuler().z, 295, 1e-3) << "ten degrees in the world, 65 back from its parent's 75";
    EXPECT_NEAR(leaf.Angle(), 10, 1e-3);

    // Below a node of no width the world has only its origin: no point there comes from any other.
    a.SetLocalScale(Vec3(0, 1, 1));
    EXPECT_EQ(leaf.WorldToLocal(Vec2(1, 1)), Vec2(0));
    EXPECT_EQ(a.WorldToLocal(Vec2(1, 1)), Vec2(0));
    a.SetLocalScale(Vec3(0));
    EXPECT_NEAR(a.Angle(), 45, 1e-3) << "a node of no size points where its own turn does";
  }
}

TEST_F(NodeTest, TheTreeIsWalkedByNamesTagsAndPlaces) {
  for (const bool batched : {false, true}) {
    SCOPED_TRACE(kForms[batched]);
    Node& root = MakeNodes(batched);
    Node& a = root.Child("a");
    Node& b = root.Child("b");
    Node& leaf = root.Child("leaf");
    EXPECT_EQ(leaf.Path(), root.Name() + "/a/leaf") << "the scene's root is not named";

    for (Node* node : {&root, &a, &leaf, &b}) node->SetTag("fish");
    const auto tagged = [&](Node& from) {
      std::vector<std::string> names;
      for (const Ref<Node>& node : from.FindTagged("fish")) names.push_back(node->Name());
      return names;
    };
    EXPECT_EQ(tagged(root), (std::vector<std::string>{root.Name(), "a", "leaf", "b"}));
    EXPECT_EQ(tagged(a), (std::vector<std::string>{"a", "leaf"}));
    a.SetActive(false);
    EXPECT_EQ(tagged(root), (std::vector<std::string>{root.Name(), "b"})) << "a hidden node and all below it";
    EXPECT_TRUE(tagged(a).empty());
    a.SetActive(true);

    Node& c = Node::Create("c", batched ? nullptr : &root);
    if (batched) {
      // A node with an item cannot go below one that a layer draws: the third child is the leaf, moved up.
      leaf.SetParent(root);
    }
    Node& third = batched ? leaf : c;
    const struct {
      int given;
      int taken;
    } places[] = {{0, 0}, {99, 2}, {-3, 0}, {1, 1}, {2, 2}};
    for (const auto& [given, taken] : places) {
      third.SetSiblingIndex(given);
      EXPECT_EQ(third.SiblingIndex(), taken) << given;
      EXPECT_EQ(&root.ChildAt(taken), &third) << given;
    }
    EXPECT_EQ(a.SiblingIndex() + b.SiblingIndex() + third.SiblingIndex(), 3) << "each sibling in a place of its own";
  }
}

// An order holds for the node and all below it that have none of their own.
TEST_F(NodeTest, ASortingOrderIsTheNearestOneFromTheNodeUp) {
  Node& root = MakeNodes(false);
  Node& a = root.Child("a");
  Node& leaf = root.Child("leaf");
  EXPECT_EQ(leaf.SortingOrder(), 0);
  root.SetSortingOrder(3);
  EXPECT_EQ(leaf.SortingOrder(), 3);
  EXPECT_EQ(root.Child("b").SortingOrder(), 3);
  a.SetSortingOrder(-2);
  EXPECT_EQ(leaf.SortingOrder(), -2);
  EXPECT_EQ(a.SortingOrder(), -2);
  EXPECT_EQ(root.SortingOrder(), 3);
  EXPECT_LT(a.DrawingPlace(), root.Child("b").DrawingPlace());
  a.SetSortingOrder(5);
  EXPECT_GT(leaf.DrawingPlace(), root.Child("b").DrawingPlace()) << "an order above its siblings' draws it over them";
}

TEST_F(NodeTest, ANodeListensForAKindOnlyWhileTheListenersOwnerLives) {
  Node& root = MakeNodes(false);
  Node& a = root.Child("a");
  Listener& owner = a.Add<Listener>();
  int clicks = 0;
  a.OnPointer(PointerKind::Click, owner, [&](const PointerEvent&) { ++clicks; });
  EXPECT_TRUE(a.ListensTo(PointerKind::Click));
  EXPECT_FALSE(a.ListensTo(PointerKind::Down));
  EXPECT_TRUE(a.ListensToPointer());
  a.Deliver({.kind = PointerKind::Down});
  a.Deliver({.kind = PointerKind::Click});
  EXPECT_EQ(clicks, 1);
  owner.DestroyComponent();
  Step();
  EXPECT_FALSE(a.ListensTo(PointerKind::Click));
  EXPECT_FALSE(a.ListensToPointer());
  a.Deliver({.kind = PointerKind::Click});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace coral

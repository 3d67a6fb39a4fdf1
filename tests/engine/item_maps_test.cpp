// The maps from an item to the items above it: the same as Qt's own for every way an item stands, and a kept map
// worked out again whenever an item on the way changes.
#include "engine/qt/item_maps.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QTransform>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/node.h"
#include "tests/harness/engine/engine_test.h"

namespace coral {
namespace {

// The fixture inherits the engine and Make; what it adds is a lookup by objectName that goes
// through all the QObject descendants, so "inner" is found although it lies inside "middle".
class ItemMapsTest : public test::EngineTest {
 protected:
  static QQuickItem& ItemIn(Node& node, const char* name) {
    auto* item = node.Item().findChild<QQuickItem*>(name);
    // A misspelt name ends the test here, naming the item, instead of dereferencing null in the
    // caller.
    if (item == nullptr) throw std::runtime_error(std::string("no item ") + name);
    return *item;
  }
};

// Where the map takes a few points, beside where Qt's own takes them.
void ExpectSameMap(const QTransform& ours, const QTransform& qt, const std::string& what) {
  // An affine map is fixed by where three points not on one line go, here the origin and a step
  // along each axis; the fourth, off both axes, checks them together.
  for (const QPointF point : {QPointF(0, 0), QPointF(10, 0), QPointF(0, 10), QPointF(-7, 13)}) {
    const QPointF a = ours.map(point);
    const QPointF b = qt.map(point);
    EXPECT_NEAR(a.x(), b.x(), 1e-4) << what << " at " << point.x() << "," << point.y();
    EXPECT_NEAR(a.y(), b.y(), 1e-4) << what << " at " << point.x() << "," << point.y();
  }
}

TEST_F(ItemMapsTest, EveryWayAnItemStandsMapsAsQtMapsIt) {
  struct Case {
    const char* what;
    const char* inner;
  };
  const std::vector<Case> cases = {
      {"still", ""},
      {"moved", "x: 30; y: -12"},
      {"moved across only", "x: 30"},
      {"moved down only", "y: -12"},
      {"a unit left", "x: -1"},
      {"a unit right", "x: 1"},
      {"a unit up", "y: -1"},
      {"a unit down", "y: 1"},
      {"scaled", "scale: 2.5"},
      {"twice the size", "scale: 2"},
      {"shrunk to nothing", "scale: 0"},
      {"turned", "rotation: 30"},
      {"turned a degree back", "rotation: -1"},
      {"turned a degree on", "rotation: 1"},
      {"scaled and turned about its corner", "scale: 0.5; rotation: -75; transformOrigin: Item.TopLeft"},
      {"scaled about its bottom right", "x: 5; scale: 3; transformOrigin: Item.BottomRight"},
      {"with transforms in order",
       "x: 4; transform: [Translate { x: 9; y: 2 }, Scale { xScale: 2; yScale: 0.5 }, "
       "Rotation { angle: 40; origin.x: 10 }]"},
      {"with transforms and its own scale", "rotation: 15; scale: 2; transform: Rotation { angle: -20 }"},
  };
  for (const Case& it : cases) {
    // The case's properties go inside the inner item's braces, under a middle item turned 90
    // degrees about its centre (30, 20). For "moved", the point (10, 0) becomes (40, -12) in the
    // middle item and (42, 37) in the root. The root's own place, scale and turn must not show in
    // that result, since a map to the root ends in the root's coordinates.
    Node& node = Make(std::string("Item { x: 100; y: 50; scale: 1.5; rotation: 10; width: 200; height: 100\n"
                                  "  Item { objectName: \"middle\"; x: -20; y: 7; width: 60; height: 40; rotation: 90\n"
                                  "    Item { objectName: \"inner\"; width: 30; height: 20; ") +
                      it.inner + " } } }");
    QQuickItem& root = node.Item();
    QQuickItem& middle = ItemIn(node, "middle");
    QQuickItem& inner = ItemIn(node, "inner");
    ExpectSameMap(ItemToParent(inner), inner.itemTransform(&middle, nullptr), std::string(it.what) + ", to its parent");
    ExpectSameMap(ItemToAncestor(inner, root), inner.itemTransform(&root, nullptr),
                  std::string(it.what) + ", to the root");
    // Adding the inner item's own step to its parent's finished map must give what the whole walk
    // up gives.
    ExpectSameMap(ItemThrough(inner, ItemToAncestor(middle, root)), inner.itemTransform(&root, nullptr),
                  std::string(it.what) + ", through its parent's map");
    ExpectSameMap(KeptItemMap(inner).To(root), inner.itemTransform(&root, nullptr), std::string(it.what) + ", kept");
    // An item that is not above it: Qt's map, through the window.
    ExpectSameMap(ItemToAncestor(middle, inner), middle.itemTransform(&inner, nullptr),
                  std::string(it.what) + ", to one below");
    ExpectSameMap(KeptItemMap(middle).To(inner), middle.itemTransform(&inner, nullptr),
                  std::string(it.what) + ", kept, to one below");
  }
}

TEST_F(ItemMapsTest, AKeptMapFollowsEveryChangeOnTheWay) {
  Node& node = Make(R"(
    Item { x: 100; y: 50; width: 200; height: 100
      Item { objectName: "middle"; x: 10; width: 60; height: 40
        Item { objectName: "inner"; width: 30; height: 20 }
      }
      Item { objectName: "stretched"; transform: Scale { objectName: "stretch"; xScale: 1 }
        Item { objectName: "deep" }
      }
      Item { objectName: "other"; x: 300; y: 300; rotation: 45; width: 10; height: 10 }
    })");
  QQuickItem& root = node.Item();
  QQuickItem& middle = ItemIn(node, "middle");
  QQuickItem& inner = ItemIn(node, "inner");
  QQuickItem& other = ItemIn(node, "other");
  // One kept map serves all the changes below, so it has to notice each of them itself.
  KeptItemMap kept(inner);
  struct Change {
    const char* what;
    std::function<void()> make;
  };
  // The changes add up, and their order matters. Resizing the middle item moves its content only
  // because it is already scaled by 2 about its centre: at width 60 its left edge is drawn 30 to
  // the left of its x, at width 120 it is 60. Likewise the turn of "other" counts only once the
  // inner item has moved there.
  const std::vector<Change> changes = {
      {"nothing", [] {}},
      {"moved across", [&] { middle.setX(40); }},
      {"moved down", [&] { inner.setY(25); }},
      {"scaled", [&] { middle.setScale(2); }},
      {"turned", [&] { inner.setRotation(30); }},
      {"resized about its middle", [&] { middle.setWidth(120); }},
      {"grown taller about its middle", [&] { middle.setHeight(90); }},
      {"its origin moved", [&] { middle.setTransformOrigin(QQuickItem::TopLeft); }},
      {"moved to another parent", [&] { inner.setParentItem(&other); }},
      {"the new parent turned", [&] { other.setRotation(-60); }},
  };
  // The first entry changes nothing, so the map has been asked for once before the first real
  // change.
  for (const Change& change : changes) {
    change.make();
    ExpectSameMap(kept.To(root), inner.itemTransform(&root, nullptr), change.what);
    // Asked again with nothing changed, the kept map is the same.
    ExpectSameMap(kept.To(root), inner.itemTransform(&root, nullptr), std::string(change.what) + ", again");
  }
  // Under a transform of another kind, which changes by properties of its own, the map follows it too.
  QQuickItem& deep = ItemIn(node, "deep");
  KeptItemMap under(deep);
  // Asked before the stretch, so that the next answer could be a stale one.
  ExpectSameMap(under.To(root), deep.itemTransform(&root, nullptr), "under a transform");
  // This sets a property of the Scale object, not of any item: (10, 0) in "deep" now lands on (30,
  // 0) in the root.
  ItemIn(node, "stretched").findChild<QObject*>("stretch")->setProperty("xScale", 3);
  ExpectSameMap(under.To(root), deep.itemTransform(&root, nullptr), "under a transform stretched");
  // Asked for another ancestor, it maps to that one.
  ExpectSameMap(kept.To(other), inner.itemTransform(&other, nullptr), "to its parent");
}

// These are bare transforms, so no engine is needed.
TEST(ItemMaps, AMapsScaleIsItsLongerAxisStretch) {
  struct Case {
    QTransform map;
    qreal scale;
  };
  // The scale is a length, so a mirrored axis of -4 counts as 4. In the turned cases the point is
  // scaled first and then rotated: with 90 degrees and (2, 1), the unit step (1, 0) ends at (0,
  // 2), of length 2, though the matrix's first entry is about 0.
  const std::vector<Case> cases = {
      {QTransform(), 1},
      {QTransform::fromScale(3, 0.5), 3},
      {QTransform::fromScale(0.5, -4), 4},
      {QTransform().rotate(90).scale(2, 1), 2},
      {QTransform().rotate(30).scale(1, 5), 5},
      {QTransform::fromTranslate(50, 50), 1},
      {QTransform(0, 0, 0, 0, 0, 0), 0},
  };
  for (const Case& it : cases) EXPECT_NEAR(ScaleOf(it.map), it.scale, 1e-9) << it.scale;
}

}  // namespace
}  // namespace coral

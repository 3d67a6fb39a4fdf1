// A plate says which part of it is opaque, so that what lies under that part need not be drawn: the claim is held to
// the picture, drawn over two backgrounds, which agree wherever it holds. A plate over another may have its middle
// drawn in the other's bands, and one drawn after another with an opaque middle leaves that part out of the other's
// bands.
#include <QMatrix4x4>
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QQmlListProperty>
#include <QQuickItem>
#include <QQuickTransform>
#include <QRectF>
#include <QTransform>
#include <QVariantList>
#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/runtime.h"
#include "engine/widgets/qt/plate_item.h"
#include "engine/widgets/qt/raster_item.h"
#include "tests/harness/engine/engine_test.h"

namespace coral {
namespace {

class PlateTest : public test::EngineTest {
 protected:
  QImage DrawnOver(const char* background, const std::string& plate) {
    Node& made = Make(std::string("Item { width: 1920; height: 1080\n Rectangle { anchors.fill: parent; color: \"") +
                      background + "\" }\n Plate { objectName: \"plate\"; x: 100.5; y: 80; " + plate + " } }");
    Step();
    const QQuickItem& item = made.Find("plate")->Item();
    const QRectF area = item.property("opaqueArea").toRectF();
    area_ = item.mapRectToScene(area);
    areas_.clear();
    for (const QVariant& each : item.property("opaqueAreas").toList()) {
      areas_.push_back(item.mapRectToScene(each.toRectF()));
    }
    QImage image = Runtime::Get().window->grabWindow();
    made.Destroy();
    Step();
    return image;
  }
  QRectF area_;
  std::vector<QRectF> areas_;

  // Frames drawn one after another: the first draws each plate, the next finds what folds.
  static void DrawFrames(int frames) {
    for (int frame = 0; frame < frames; ++frame) Runtime::Get().window->grabWindow();
  }
};

// Its other opaque parts, the rows of its rounded ends between their corners, are held to the picture alike.
TEST_F(PlateTest, TheOpaqueAreaIsTheStraightMiddleOfAWidePlateOfOpaqueColoursAndNothingLetsTheBackgroundThrough) {
  struct Case {
    const char* plate;
    bool opaque;
    size_t areas = 2;
  } cases[] = {
      {"width: 1400; height: 840; radius: 40; edgeWidth: 6; lip: 8; kind: Theme.panel", true},
      {"width: 1300; height: 120; kind: Theme.card; gloss: 0.3", true},
      {"width: 1300; height: 120; radius: 30; edgeWidth: 4; lip: 12; kind: Theme.card", true},
      {"width: 1300; height: 90; radius: 30; lip: 30; kind: Theme.card", true, 1},
      {"width: 1300; height: 120; kind: Theme.card; color: \"#80ffffff\"", false},
      {"width: 1300; height: 120; kind: Theme.card; gradientTop: \"#80ffffff\"; gradientBottom: \"white\"", false},
      {"width: 1300; height: 600; kind: Theme.well", false},
      {"width: 1300; height: 120; kind: Theme.card; lip: 8; lipColor: \"#40000000\"", false},
      {"width: 1300; height: 120; kind: Theme.card; edgeColor: \"#40ffffff\"", false},
      {"width: 1300; height: 120; kind: Theme.card; fillAmount: 0.5", false},
      {"width: 1300; height: 120; kind: Theme.card; fillMethod: Plate.Radial", false},
      {"width: 200; height: 120; kind: Theme.card", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plate);
    const QImage red = DrawnOver("#ff0000", c.plate);
    const QRectF area = area_;
    const std::vector<QRectF> areas = areas_;
    const QImage green = DrawnOver("#00ff00", c.plate);
    EXPECT_EQ(!area.isEmpty(), c.opaque);
    EXPECT_EQ(areas.size(), c.opaque ? c.areas : 0);
    if (!areas.empty()) {
      EXPECT_EQ(areas.front(), area);
    }
    for (const QRectF& each : areas) {
      int through = 0;
      const QRect pixels = each.toAlignedRect() & red.rect();
      for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
          // A pixel whose middle lies in the area.
          if (!each.contains(QPointF(x + 0.5, y + 0.5))) continue;
          if (red.pixel(x, y) != green.pixel(x, y)) ++through;
        }
      }
      EXPECT_EQ(through, 0) << "pixels of an opaque area that show what lies under it";
    }
  }
}

// A plate over a wider one draws its middle in the other's bands only where the two drawn in turn would make the same
// picture: nothing drawn between them touches it, neither is faded, clipped or scaled apart, it stands on whole pixels
// and each of its bands is of one alpha. The picture itself is held to the textures' where bands are drawn, by the
// hall's frame benchmark.
TEST_F(PlateTest, APlateFoldsIntoThePlateUnderItOnlyWhereNothingComesBetween) {
  struct Case {
    const char* name;
    // Inside the panel, around the well; `@` stands for the well.
    const char* around;
    const char* well;
    bool folded;
    const char* place = "x: 100; y: 100; width: 1000; height: 600";
  } cases[] = {
      {"a well alone", "@", "", true},
      {"a rectangle drawn after it over it", "@ Rectangle { x: 200; y: 200; width: 50; height: 50 }", "", true},
      {"a rectangle drawn before it beside it", "Rectangle { x: 10; y: 10; width: 50; height: 50 } @", "", true},
      {"a rectangle drawn before it under it", "Rectangle { x: 200; y: 200; width: 50; height: 50 } @", "", false},
      {"a rectangle under the panel", "@ Rectangle { z: -1; x: 200; y: 200; width: 50; height: 50 }", "", true},
      {"a rectangle raised under it",
       "Item { anchors.fill: parent\n @ Rectangle { z: -1; x: 200; y: 200; width: 50; height: 50 } }", "", false},
      {"its own child drawn under it", "@", "Rectangle { z: -1; x: 100; y: 100; width: 50; height: 50 }", false},
      {"on half a pixel", "@", "", false, "x: 100.5; y: 100; width: 1000; height: 600"},
      {"faded", "@", "opacity: 0.5", false},
      {"in a faded item", "Item { anchors.fill: parent; opacity: 0.5\n @ }", "", false},
      {"in a clipping item", "Item { anchors.fill: parent; clip: true\n @ }", "", false},
      {"in a scaled item", "Item { anchors.fill: parent; scale: 0.5\n @ }", "", false},
      {"with a gloss", "@", "gloss: 0.3", false},
      {"shaded from one alpha to another", "@", "topColor: \"#40000000\"; bottomColor: \"#c0000000\"", false},
      {"narrow", "@", "", false, "x: 100; y: 100; width: 200; height: 600"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string inside = c.around;
    const std::string well = std::string("Well { objectName: \"well\"; ") + c.place + "; " + c.well + " }";
    inside.replace(inside.find('@'), 1, well);
    Node& made = Make(
        "Item { width: 1920; height: 1080\n Plate { objectName: \"panel\"; x: 200; y: 100; width: 1400; "
        "height: 840; radius: 40; edgeWidth: 6; lip: 8; kind: Theme.panel\n" +
        inside + " } }");
    DrawFrames(3);
    const QQuickItem& item = made.FindDeep("well")->Item();
    const QRectF folded = item.property("foldedArea").toRectF();
    EXPECT_EQ(!folded.isEmpty(), c.folded);
    // Its straight middle, between its rounded ends.
    if (c.folded) {
      EXPECT_EQ(folded, QRectF(30, 0, item.width() - 60, item.height()));
    }
    made.Destroy();
    Step();
  }
}

// Of three plates one on another, the middle one either takes the top one's middle or gives its own to the bottom one,
// never both: what it draws for the top one would be drawn twice or not at all.
TEST_F(PlateTest, APlateThatTakesAFoldIsNotFoldedItself) {
  Node& made = Make(
      "Item { width: 1920; height: 1080\n Plate { x: 200; y: 100; width: 1400; height: 840; radius: 40; edgeWidth: 6; "
      "lip: 8; kind: Theme.panel\n Well { objectName: \"well\"; x: 100; y: 100; width: 1000; height: 600\n Card { "
      "objectName: \"card\"; x: 50; y: 50; width: 800; height: 120 } } } }");
  DrawFrames(4);
  const bool well = !made.FindDeep("well")->Item().property("foldedArea").toRectF().isEmpty();
  const bool card = !made.FindDeep("card")->Item().property("foldedArea").toRectF().isEmpty();
  EXPECT_TRUE(well || card);
  EXPECT_FALSE(well && card);
  made.Destroy();
  Step();
}

// The fold is found again before each frame: a plate moved off the other's pixels, or given a translucent colour, draws
// its own middle again, and folds again once back.
TEST_F(PlateTest, AFoldFollowsThePlateAsItMoves) {
  Node& made = Make(
      "Item { width: 1920; height: 1080\n Plate { x: 200; y: 100; width: 1400; height: 840; radius: 40; edgeWidth: 6; "
      "lip: 8; kind: Theme.panel\n Well { objectName: \"well\"; x: 100; y: 100; width: 1000; height: 600 } } }");
  QQuickItem& well = made.FindDeep("well")->Item();
  const auto folded = [&] { return !well.property("foldedArea").toRectF().isEmpty(); };
  DrawFrames(3);
  EXPECT_TRUE(folded());
  well.setX(100.5);
  DrawFrames(1);
  EXPECT_FALSE(folded());
  well.setX(120);
  DrawFrames(1);
  EXPECT_TRUE(folded());
  // Its colour is read again once it changes: made translucent it draws its own middle, and opaque again it folds.
  well.setProperty("color", QColor(255, 255, 255, 128));
  DrawFrames(1);
  EXPECT_FALSE(folded());
  well.setProperty("color", QColor(Qt::white));
  DrawFrames(1);
  EXPECT_TRUE(folded());
  made.Destroy();
  Step();
}

// A screen's panel and its well are made in the frame that first draws them, and scaled together as the screen pops
// up: the fold is found before that frame is drawn, and holds at any scale of the two together, which Qt's mapping in
// single precision leaves a hair off a shift of whole pixels.
TEST_F(PlateTest, APlateFoldsInTheFirstFrameThatDrawsItAndWhileScaledWithThePlateUnderIt) {
  for (const char* scale : {"1", "1.2", "1.13", "0.87"}) {
    SCOPED_TRACE(scale);
    Node& made =
        Make(std::string("Item { width: 1920; height: 1080\n Item { anchors.fill: parent; scale: ") + scale +
             "\n Plate { x: 263; y: 101; width: 1400; height: 840; radius: 40; edgeWidth: 6; lip: 8; "
             "kind: Theme.panel\n Well { objectName: \"well\"; x: 304; y: 84; width: 1000; height: 600 } } } }");
    DrawFrames(1);
    EXPECT_FALSE(made.FindDeep("well")->Item().property("foldedArea").toRectF().isEmpty());
    made.Destroy();
    Step();
  }
}

// A card of opaque colours drawn after the panel, in a clipping list on its well, hides the panel's middle under its
// own middle, as far as the list and the panel's middle show it; a card that lets anything through, is drawn before the
// panel, is scaled against it or lies wholly outside the list hides nothing.
TEST_F(PlateTest, AnOpaqueMiddleDrawnOverAPlateLeavesItsPartOutOfThatPlatesBands) {
  // Of the list, a pixel in from its sides; of the card's middle, between its rounded ends, a hair in from each side.
  constexpr qreal kHair = 1.0 / 64;
  const QRectF shown(121, 121, 958, 398);
  struct Case {
    const char* name;
    const char* card;
    QRectF hidden;
    const char* list = "";
    const char* width = "800";
    const char* beside = "";
  } cases[] = {
      {"opaque, cut by the list", "x: 50; y: 300", QRectF(196, 420, 748, 120) & shown},
      {"opaque, whole in the list", "x: 50; y: 100", QRectF(196, 220, 748, 120)},
      {"faded", "x: 50; y: 100; opacity: 0.99", {}},
      {"of a translucent colour", "x: 50; y: 100; color: \"#80ffffff\"", {}},
      {"shaded translucent", "x: 50; y: 100; topColor: \"#40000000\"", {}},
      {"a hair translucent at its foot", "x: 50; y: 100; bottomColor: \"#fe155ab6\"", {}},
      {"over the panel's top, cut by it", "x: 50; y: 0", QRectF(196, 0, 748, 70), "transform: Translate { y: -170 }"},
      {"raised under the panel", "x: 50; y: 100", {}, "z: -1"},
      {"in a faded list", "x: 50; y: 100", {}, "opacity: 0.5"},
      {"in a scaled list", "x: 50; y: 100", {}, "scale: 0.5"},
      {"outside the list", "x: 50; y: 500", {}},
      {"narrow", "x: 50; y: 100", {}, "", "200"},
      {"drawn from a texture of its own",
       "x: 50; y: 100",
       {},
       "",
       "800",
       "ShaderEffectSource { sourceItem: list; hideSource: true; width: 10; height: 10 }"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Node& made = Make(
        std::string(
            "Item { width: 1920; height: 1080\n Plate { objectName: \"panel\"; x: 200; y: 100; width: "
            "1400; height: 840; radius: 40; edgeWidth: 6; lip: 8; kind: Theme.panel\n Well { x: 100; y: "
            "100; width: 1000; height: 600\n Item { id: list; x: 20; y: 20; width: 960; height: 400; clip: true; ") +
        c.list + "\n Card { objectName: \"card\"; height: 120; width: " + c.width + "; " + c.card + " } } } }\n" +
        c.beside + " }");
    // The engine's frame before the window's, as the game's, tells the window's checks what stands in for what.
    Step();
    DrawFrames(3);
    const QVariantList hidden = made.FindDeep("panel")->Item().property("hiddenAreas").toList();
    if (c.hidden.isEmpty()) {
      EXPECT_TRUE(hidden.isEmpty());
    } else {
      ASSERT_EQ(hidden.size(), 1);
      EXPECT_EQ(hidden[0].toRectF(), c.hidden.adjusted(kHair, kHair, -kHair, -kHair));
    }
    made.Destroy();
    Step();
  }
}

// The pixel kept in from a clip's side and the hair kept in from the part's are the window's, whatever a canvas unit
// spans: at two pixels a unit, half a unit and half a hair.
TEST_F(PlateTest, TheHiddenPartKeepsInFromItsSidesByTheWindowsPixels) {
  ResizeWindow(3840, 2160);
  Node& made = Make(
      "Item { width: 1920; height: 1080\n Plate { objectName: \"panel\"; x: 200; y: 100; width: 1400; height: 840; "
      "radius: 40; edgeWidth: 6; lip: 8; kind: Theme.panel\n Well { x: 100; y: 100; width: 1000; height: 600\n Item { "
      "x: 20; y: 20; width: 960; height: 400; clip: true\n Card { x: 50; y: 300; width: 800; height: 120 } } } } }");
  DrawFrames(3);
  const QVariantList hidden = made.FindDeep("panel")->Item().property("hiddenAreas").toList();
  ASSERT_EQ(hidden.size(), 1);
  constexpr qreal kHair = 1.0 / 128;
  EXPECT_EQ(hidden[0].toRectF(), QRectF(196 + kHair, 420 + kHair, 748 - 2 * kHair, 99.5 - 2 * kHair));
  made.Destroy();
  Step();
  ResizeWindow(1920, 1080);
}

// A panel whose clipped well holds a card, and a gold card inside that one.
constexpr const char* kPanelWithCards =
    "Item { width: 1920; height: 1080\n Plate { objectName: \"panel\"; x: 200; y: 100; width: 1400; height: 840; "
    "radius: 40; edgeWidth: 6; lip: 8; kind: Theme.panel\n Item { anchors.fill: parent; clip: true\n Card { "
    "objectName: \"card\"; x: 100; y: 100; width: 800; height: 120\n Card { objectName: \"inner\"; x: 20; y: 20; "
    "width: 700; height: 60; kind: Theme.gold } } } } }";

// The part left out follows the card before each frame, as a list scrolls it, and comes back once the card fades.
TEST_F(PlateTest, TheHiddenPartFollowsTheCardAsItMoves) {
  Node& made = Make(kPanelWithCards);
  QQuickItem& panel = made.FindDeep("panel")->Item();
  QQuickItem& card = made.FindDeep("card")->Item();
  const auto hidden = [&] {
    std::vector<QRectF> parts;
    for (const QVariant& part : panel.property("hiddenAreas").toList()) parts.push_back(part.toRectF());
    return parts;
  };
  DrawFrames(3);
  // The inner card folds into the outer one, which draws its middle and hides the panel's under both.
  EXPECT_FALSE(made.FindDeep("inner")->Item().property("foldedArea").toRectF().isEmpty());
  ASSERT_EQ(hidden().size(), 1u);
  EXPECT_EQ(hidden()[0].top(), 100 + 1.0 / 64);
  card.setY(133);
  DrawFrames(1);
  ASSERT_EQ(hidden().size(), 1u);
  EXPECT_EQ(hidden()[0].top(), 133 + 1.0 / 64);
  card.setOpacity(0.5);
  DrawFrames(1);
  EXPECT_TRUE(hidden().empty());
  made.Destroy();
  Step();
}

// Its middle's bands are worked out once for its look and laid wherever it stands: a plate whose look changes finds
// the folds and the hidden parts that one made with that look finds.
TEST_F(PlateTest, ItsBandsFollowItsLookAsItChanges) {
  // The well's folded area with one of its properties set before its first frame, or after two.
  const auto folded = [&](const char* property, const QVariant& value, bool once_drawn) {
    Node& made = Make(
        "Item { width: 1920; height: 1080\n Plate { x: 200; y: 100; width: 1400; height: 840; radius: 40; edgeWidth: "
        "6; lip: 8; kind: Theme.panel\n Well { objectName: \"well\"; x: 100; y: 100; width: 1000; height: 600; "
        "radius: 30; edgeWidth: 6; lip: 8 } } }");
    QQuickItem& well = made.FindDeep("well")->Item();
    if (once_drawn) DrawFrames(2);
    if (property != nullptr) well.setProperty(property, value);
    DrawFrames(2);
    const QRectF area = well.property("foldedArea").toRectF();
    made.Destroy();
    Step();
    return area;
  };
  const QRectF before = folded(nullptr, {}, false);
  ASSERT_FALSE(before.isEmpty());
  const std::pair<const char*, QVariant> reshaped[] = {{"radius", 60}, {"height", 360}, {"width", 800}};
  for (const auto& [property, value] : reshaped) {
    SCOPED_TRACE(property);
    const QRectF changed = folded(property, value, true);
    EXPECT_NE(changed, before);
    EXPECT_EQ(changed, folded(property, value, false));
  }
  // A layer made translucent, or a translucent layer given rows of its own, lets what lies under the card through:
  // the panel leaves nothing out for it.
  const QColor translucent(255, 255, 255, 128);
  const struct Case {
    const char* name;
    std::vector<std::pair<const char*, QVariant>> made;
    std::pair<const char*, QVariant> changed;
  } cases[] = {
      {"its top", {}, {"topColor", translucent}},
      {"its foot", {}, {"bottomColor", translucent}},
      {"its edge", {{"edgeWidth", 4}}, {"edgeColor", translucent}},
      {"its lip", {{"lip", 12}}, {"lipColor", translucent}},
      {"an edge", {{"edgeWidth", 0}, {"edgeColor", translucent}}, {"edgeWidth", 4}},
      {"a lip", {{"lip", 0}, {"lipColor", translucent}}, {"lip", 12}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Node& made = Make(kPanelWithCards);
    QQuickItem& panel = made.FindDeep("panel")->Item();
    QQuickItem& card = made.FindDeep("card")->Item();
    for (const auto& [property, value] : c.made) card.setProperty(property, value);
    DrawFrames(3);
    ASSERT_FALSE(panel.property("hiddenAreas").toList().isEmpty());
    card.setProperty(c.changed.first, c.changed.second);
    DrawFrames(2);
    EXPECT_TRUE(panel.property("hiddenAreas").toList().isEmpty());
    made.Destroy();
    Step();
  }
}

// What no picture of a frame shows (the lobby under a screen's scrim, drawn from a snapshot that a drag does not take
// again) is not searched in that frame: its plates keep their folds and the parts they leave out as they stood, and the
// first frame that shows them finds them where they stand, before it draws them.
TEST_F(PlateTest, APlateThatNoPictureShowsKeepsItsFoldsUntilAFrameShowsIt) {
  Node& made = Make(kPanelWithCards);
  QQuickItem& panel = made.FindDeep("panel")->Item();
  QQuickItem& card = made.FindDeep("card")->Item();
  QQuickItem& inner = made.FindDeep("inner")->Item();
  // The card's top, where the parts the panel leaves out begin.
  const auto hidden_top = [&] {
    const QVariantList parts = panel.property("hiddenAreas").toList();
    return parts.isEmpty() ? -1 : parts.front().toRectF().top();
  };
  DrawFrames(3);
  auto* folds = Runtime::Get().window->findChild<ui::PlateFolds*>(QString(), Qt::FindDirectChildrenOnly);
  ASSERT_NE(folds, nullptr);
  ASSERT_EQ(hidden_top(), 100 + 1.0 / 64);
  const QRectF folded = inner.property("foldedArea").toRectF();
  ASSERT_FALSE(folded.isEmpty());
  QQuickItem* const unseen[] = {&made.Item()};
  card.setY(133);
  // The inner card no longer stands on the outer one's whole pixels: it cannot fold.
  inner.setX(20.5);
  folds->Unseen(unseen);
  DrawFrames(1);
  EXPECT_EQ(hidden_top(), 100 + 1.0 / 64);
  EXPECT_EQ(inner.property("foldedArea").toRectF(), folded);
  // Told for one check alone: the next frame shows them.
  DrawFrames(1);
  EXPECT_EQ(hidden_top(), 133 + 1.0 / 64);
  EXPECT_TRUE(inner.property("foldedArea").toRectF().isEmpty());
  // Only what lies within the items told of waits: the panel finds the card where it stands, and the card keeps its
  // fold as it stood.
  QQuickItem* const within[] = {&card};
  inner.setX(20);
  card.setY(150);
  folds->Unseen(within);
  DrawFrames(1);
  EXPECT_EQ(hidden_top(), 150 + 1.0 / 64);
  EXPECT_TRUE(inner.property("foldedArea").toRectF().isEmpty());
  DrawFrames(1);
  EXPECT_FALSE(inner.property("foldedArea").toRectF().isEmpty());
  made.Destroy();
  Step();
}

// Rows that a panel shrunk to fit a 4:3 window moves by whole texels find their folds and what they hide a hair apart
// from one frame to the next, mapped in Qt's single precision (5e-7 of a unit in the shop's grid): parts that differ
// by no more draw the same, and the plate is not drawn again for them; a colour or a side further off is a change.
TEST(PlateFoldsTest, PartsAHairApartDrawTheSame) {
  constexpr qreal kHair = 1.0 / 1024;
  const ui::RasterItem::Band band{
      .top = 10, .bottom = 20, .from = 0xff102030, .to = 0xff405060, .left = 5, .right = 95};
  const auto moved = [&](qreal by) {
    ui::RasterItem::Band shifted = band;
    shifted.top += by;
    shifted.right -= by;
    return shifted;
  };
  ui::RasterItem::Band recoloured = band;
  recoloured.to = 0xff405061;
  struct Case {
    const char* name;
    std::vector<ui::RasterItem::Band> other;
    bool same;
  } cases[] = {
      {"the same", {band}, true},
      {"5e-7 apart", {moved(5e-7)}, true},
      {"a hair apart", {moved(kHair)}, true},
      {"twice a hair apart", {moved(2 * kHair)}, false},
      {"of another colour", {recoloured}, false},
      {"one more", {band, band}, false},
      {"none", {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ui::SameWithin({band}, c.other, kHair), c.same);
  }
  const QRectF part(5, 10, 90, 10);
  EXPECT_TRUE(ui::SameWithin({part}, {part.adjusted(5e-7, -5e-7, 0, 5e-7)}, kHair));
  EXPECT_FALSE(ui::SameWithin({part}, {part.adjusted(0, 0, 2 * kHair, 0)}, kHair));
  EXPECT_FALSE(ui::SameWithin({part}, {}, kHair));
  EXPECT_TRUE(ui::SameWithin(std::vector<QRectF>(), std::vector<QRectF>(), kHair));
}

// A transform of its own, which Qt applies to the matrix that maps the item, last listed first.
class Skew : public QQuickTransform {
 public:
  Skew(qreal dx, qreal angle) : dx_(dx), angle_(angle) {}
  void applyTo(QMatrix4x4* matrix) const override {
    matrix->translate(static_cast<float>(dx_), 0);
    matrix->rotate(static_cast<float>(angle_), 0, 0, 1);
  }

 private:
  qreal dx_;
  qreal angle_;
};

std::array<qreal, 9> Bits(const QTransform& map) {
  return {map.m11(), map.m12(), map.m13(), map.m21(), map.m22(), map.m23(), map.m31(), map.m32(), map.m33()};
}

// The folds' search maps each plate and each item above it once a check: the maps are Qt's own to the bit, as the
// pixels that a plate snaps to are found from them and a tie at half a pixel must fall the same way as Qt's.
TEST(PlateFoldsTest, TheMapsOfTheItemsOnTheWayAreQtsToTheBit) {
  QQuickItem root;
  QQuickItem screen;
  QQuickItem content;
  QQuickItem row;
  QQuickItem plate;
  screen.setParentItem(&root);
  content.setParentItem(&screen);
  row.setParentItem(&content);
  plate.setParentItem(&row);
  root.setPosition({0.1, 0.2});
  screen.setSize({1700, 900});
  screen.setPosition({-30.3, 17.7});
  screen.setScale(0.847);
  content.setY(-1234.56789);
  row.setPosition({311.1, 123.45});
  row.setSize({200, 80});
  row.setTransformOrigin(QQuickItem::TopLeft);
  row.setRotation(12.5);
  plate.setPosition({7.3, 0});
  Skew first(3.3, 5);
  Skew second(-1.1, -7);
  QQmlListProperty<QQuickTransform> transforms = plate.transform();
  transforms.append(&transforms, &first);
  transforms.append(&transforms, &second);
  ui::WindowMaps maps;
  for (QQuickItem* item : {&plate, &row, &content, &screen, &root}) {
    SCOPED_TRACE(item == &plate ? "the plate" : "an item above it");
    EXPECT_EQ(Bits(maps.Of(*item)), Bits(item->itemTransform(nullptr, nullptr)));
  }
  // Kept until cleared: a check maps what stands still through it.
  const std::array<qreal, 9> before = Bits(maps.Of(plate));
  content.setY(-1000.25);
  EXPECT_EQ(Bits(maps.Of(plate)), before);
  maps.Clear();
  EXPECT_EQ(Bits(maps.Of(plate)), Bits(plate.itemTransform(nullptr, nullptr)));
  EXPECT_NE(Bits(maps.Of(plate)), before);
  transforms.clear(&transforms);
}

}  // namespace
}  // namespace coral

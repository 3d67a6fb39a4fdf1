// What lies under an opaque cover over the whole window is not drawn, and which scrims dim the window alike wherever
// they stand. (What a scrim does is looked at in a window drawn through OpenGL, by the hall's benchmark.)
#include "engine/qt/covers.h"

#include <QVector4D>
#include <gtest/gtest.h>

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QQuickItem>
#include <QSize>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/runtime.h"
#include "tests/harness/engine/engine_test.h"

namespace coral {
namespace {

class CoversTest : public test::EngineTest {
 protected:
  QColor PixelAt(int x, int y) const { return Runtime::Get().window->grabWindow().pixelColor(x, y); }
};

// The cover is declared opaque but lets half of what lies under it through, so that the picture tells whether that
// was drawn: blue over black where it was left out, blue over red where it was drawn.
TEST_F(CoversTest, WhatAnOpaqueCoverOverTheWholeWindowHidesIsLeftOutAndAnythingLessDrawsIt) {
  struct Case {
    const char* cover;
    bool hides;
  } cases[] = {
      {"anchors.fill: parent", true},
      {"x: -50; y: -50; width: 2100; height: 1200", true},
      {"width: 1900; height: 1080", false},
      {"anchors.fill: parent; opacity: 0.99", false},
      {"anchors.fill: parent; visible: false", false},
  };
  for (const Case& c : cases) {
    Node& made = Make(std::string(R"(
      Item {
        width: 1920; height: 1080
        Rectangle { objectName: "under"; anchors.fill: parent; color: "#ff0000" }
        Item { Rectangle { objectName: "cover"; color: "#800000ff"; Node.cover: Node.Opaque; )") +
                      c.cover + R"( } anchors.fill: parent }
      })");
    Step();
    const QColor drawn = PixelAt(960, 540);
    EXPECT_EQ(drawn.red() > 100, !c.hides) << c.cover << ": " << drawn.name().toStdString();
    EXPECT_EQ(drawn.blue() > 100, !std::string(c.cover).ends_with("false")) << c.cover;
    EXPECT_EQ(Runtime::Get().tree->WindowCovers().HiddenCount(), c.hides ? 1 : 0) << c.cover;
    made.Destroy();
    Step();
  }
  EXPECT_EQ(Runtime::Get().tree->WindowCovers().HiddenCount(), 0) << "a cover that went leaves nothing hidden";
}

// What may hide a part of a scrim: what is drawn after it among its siblings, and what an item there that only holds
// others holds (a dialog's panel inside the item that scales it to the window); not what is drawn before it, what is
// hidden, nor what lies inside an item that draws.
TEST_F(CoversTest, WhatIsDrawnOverAScrimIsWhatFollowsItAndWhatAHolderAfterItHolds) {
  Node& made = Make(R"(
    Item {
      width: 1920; height: 1080
      Rectangle { objectName: "before"; width: 10; height: 10 }
      Rectangle { objectName: "scrim"; anchors.fill: parent; color: "#80000000" }
      Item {
        objectName: "holder"
        Rectangle { objectName: "panel"; width: 10; height: 10 }
        Rectangle { objectName: "hidden"; width: 10; height: 10; visible: false }
      }
      Rectangle { objectName: "drawn"; width: 10; height: 10; Rectangle { objectName: "inside"; width: 5; height: 5 } }
      Item { objectName: "gone"; visible: false; Rectangle { objectName: "inGone"; width: 5; height: 5 } }
      Rectangle { objectName: "below"; z: -1; width: 10; height: 10 }
    })");
  Step();
  std::vector<std::string> over;
  for (const QQuickItem* item : Covers::Over(made.Child("scrim").Item()))
    over.push_back(item->objectName().toStdString());
  EXPECT_EQ(over, (std::vector<std::string>{"holder", "panel", "drawn"}));
  made.Destroy();
  Step();
}

// What lies under a scrim over the whole window that keeps the pointer from it is passed over by Qt's own search for
// the pointer's targets, as it takes no input there: a mouse area under it, which would take a press that Qt
// delivers, takes none while the scrim stands, and takes one again once it goes. What is over the scrim, what a scrim
// that lets the pointer through or one short of the window lies over, and the item that holds the focus keep theirs.
TEST_F(CoversTest, WhatAScrimKeepsThePointerFromIsPassedOverByQtsSearchForThePointersTargetsWhileItStands) {
  const struct {
    const char* scrim;
    bool keeps_off;
  } cases[] = {
      {"anchors.fill: parent; Node.blocksPointer: true", true},
      {"anchors.fill: parent", false},
      {"width: 1900; height: 1080; Node.blocksPointer: true", false},
  };
  QQuickWindow& window = *Runtime::Get().window;
  auto press = [&](QEvent::Type type) {
    QMouseEvent event(type, QPointF(100, 100), QPointF(100, 100), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &event);
  };
  for (const auto& c : cases) {
    Node& made = Make(std::string(R"(
      Item {
        width: 1920; height: 1080
        Rectangle { objectName: "lobby"; anchors.fill: parent; MouseArea { objectName: "probe"; anchors.fill: parent } }
        TextInput { objectName: "field"; width: 100; height: 20 }
        Rectangle { objectName: "scrim"; color: "#80000000"; Node.cover: Node.Dimming; )") +
                      c.scrim + R"( }
        Rectangle { objectName: "panel"; width: 10; height: 10 }
      })");
    QQuickItem& field = made.Child("field").Item();
    field.forceActiveFocus();
    Step();
    QQuickItem& lobby = made.Child("lobby").Item();
    EXPECT_EQ(lobby.isEnabled(), !c.keeps_off) << c.scrim;
    EXPECT_TRUE(field.isEnabled() && field.hasActiveFocus()) << c.scrim << ": the focus stays where it was";
    EXPECT_TRUE(made.Child("panel").Item().isEnabled()) << c.scrim;
    QObject* probe = lobby.findChild<QObject*>("probe");
    ASSERT_NE(probe, nullptr);
    press(QEvent::MouseButtonPress);
    EXPECT_EQ(probe->property("pressed").toBool(), !c.keeps_off) << c.scrim;
    press(QEvent::MouseButtonRelease);
    made.Child("scrim").Item().setVisible(false);
    Step();
    EXPECT_TRUE(lobby.isEnabled()) << c.scrim << ": the scrim gone, the pointer reaches what it covered";
    press(QEvent::MouseButtonPress);
    EXPECT_TRUE(probe->property("pressed").toBool()) << c.scrim;
    press(QEvent::MouseButtonRelease);
    made.Destroy();
    Step();
  }
}

// A cover that fills the window to its edges spans it however its map rounds, and one short of an edge by any part of a
// pixel's width that the window could show does not.
TEST_F(CoversTest, ACoverSpansTheWindowButForTheHairThatItsMapLeavesOff) {
  const QRectF window(0, 0, 1280, 800);
  const struct {
    QRectF cover;
    bool spans;
  } cases[] = {
      {QRectF(0, 0, 1280, 800), true},
      {QRectF(0, 0, 1279.999958038, 799.999973774), true},
      {QRectF(-0.00003, 0.00002, 1280.00004, 799.99997), true},
      {QRectF(-50, -50, 1400, 900), true},
      {QRectF(0, 0, 1279.9, 800), false},
      {QRectF(0.1, 0, 1280, 800), false},
      {QRectF(0, 0, 1280, 799.99), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Covers::Spans(c.cover, window), c.spans) << c.cover.width() << "x" << c.cover.height();
  }
  EXPECT_FALSE(Covers::Spans(window, QRectF())) << "a stage that shows nothing is spanned by nothing";
}

// A scrim may be drawn into the picture of what it dims only where its colour alone decides every pixel it covers.
TEST_F(CoversTest, AScrimDimsAlikeWhereverItStandsOnlyAsOneColourWithNothingOverIt) {
  struct Case {
    const char* scrim;
    std::optional<QVector4D> dim;
  } cases[] = {
      {"Rectangle { color: \"#80ff0000\" }", QVector4D(128.0f / 255, 0, 0, 128.0f / 255)},
      {"Rectangle { color: \"#ff0000ff\"; Item { visible: false } }", QVector4D(0, 0, 1, 1)},
      {"Rectangle { color: \"#40ffffff\" }", QVector4D(64.0f / 255, 64.0f / 255, 64.0f / 255, 64.0f / 255)},
      {"Rectangle { color: \"transparent\" }", QVector4D(0, 0, 0, 0)},
      {"Rectangle { color: \"#80ff0000\"; gradient: Gradient { GradientStop { position: 1; color: \"red\" } } }",
       std::nullopt},
      {"Rectangle { color: \"#80ff0000\"; gradient: Gradient.NightFade }", std::nullopt},
      {"Rectangle { color: \"#80ff0000\"; Rectangle { width: 10; height: 10 } }", std::nullopt},
      {"Item {}", std::nullopt},
  };
  for (const Case& c : cases) {
    Node& made = Make(c.scrim);
    const std::optional<QVector4D> dim = Covers::EvenDim(made.Item());
    ASSERT_EQ(dim.has_value(), c.dim.has_value()) << c.scrim;
    if (dim) {
      for (int at = 0; at < 4; ++at) EXPECT_NEAR((*dim)[at], (*c.dim)[at], 1e-6) << c.scrim << " " << at;
    }
    made.Destroy();
    Step();
  }
}

// What lies under a scrim is drawn around what an opaque panel hides: strips that cover the rest of the window once
// each.
TEST_F(CoversTest, TheStripsAroundAHoleCoverTheRestOfTheWindowOnceEach) {
  const QRectF shown(0, 40, 1920, 1000);
  struct Case {
    QRectF hole;
    size_t strips;
  } cases[] = {
      {QRectF(), 1},
      {QRectF(300, 140, 1320, 800), 4},
      {QRectF(0, 40, 700, 500), 2},
      {QRectF(1200, 40, 720, 1000), 1},
      {QRectF(0, 300, 1920, 200), 2},
      {shown, 0},
  };
  for (const Case& c : cases) {
    const std::vector<QRectF> strips = Covers::Strips(shown, c.hole);
    EXPECT_EQ(strips.size(), c.strips) << c.hole.x() << "," << c.hole.y();
    double covered = 0;
    for (size_t at = 0; at < strips.size(); ++at) {
      const QRectF& strip = strips[at];
      EXPECT_TRUE(shown.contains(strip) && !strip.intersects(c.hole) && !strip.isEmpty());
      for (size_t other = 0; other < at; ++other) EXPECT_FALSE(strip.intersects(strips[other]));
      covered += strip.width() * strip.height();
    }
    EXPECT_DOUBLE_EQ(covered, shown.width() * shown.height() - c.hole.width() * c.hole.height());
  }
}

// A strip is cut around what else the panel hides (its rounded ends' rows between their corners, which overlap its
// middle): the pieces cover each pixel of the strip outside every hole once, and none inside one.
TEST_F(CoversTest, AStripIsCutAroundEveryOtherHoleIntoPiecesThatCoverTheRestOfItOnce) {
  struct Case {
    const char* name;
    QRectF strip;
    std::vector<QRectF> holes;
    size_t pieces;
  } cases[] = {
      {"no hole", QRectF(0, 10, 40, 60), {}, 1},
      {"a hole beside it", QRectF(0, 10, 40, 60), {QRectF(50, 0, 10, 10)}, 1},
      {"a panel's end in the strip to its left", QRectF(0, 10, 40, 60), {QRectF(30, 20, 100, 40)}, 3},
      {"the end and the middle it overlaps",
       QRectF(0, 10, 40, 60),
       {QRectF(40, 10, 60, 60), QRectF(30, 20, 100, 40)},
       3},
      {"two holes in the strip", QRectF(0, 0, 100, 20), {QRectF(10, 5, 10, 10), QRectF(50, 0, 20, 30)}, 7},
      {"the whole strip", QRectF(0, 10, 40, 60), {QRectF(-5, 0, 60, 80)}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<QRectF> pieces = Covers::Pieces(c.strip, c.holes);
    EXPECT_EQ(pieces.size(), c.pieces);
    // Each whole unit of the strip, by its middle.
    for (int y = static_cast<int>(c.strip.top()); y < c.strip.bottom(); ++y) {
      for (int x = static_cast<int>(c.strip.left()); x < c.strip.right(); ++x) {
        const QPointF middle(x + 0.5, y + 0.5);
        const bool hidden = std::ranges::any_of(c.holes, [&](const QRectF& hole) { return hole.contains(middle); });
        const auto covering =
            std::ranges::count_if(pieces, [&](const QRectF& piece) { return piece.contains(middle); });
        ASSERT_EQ(covering, hidden ? 0 : 1) << x << "," << y;
      }
    }
    for (const QRectF& piece : pieces) EXPECT_TRUE(c.strip.contains(piece) && !piece.isEmpty());
  }
}

// A take stands on the window's whole pixels and holds as many texels as the window has pixels where it is drawn back,
// whatever the canvas units there: under a stage at two thirds of a pixel a unit, a take sized by its source's units
// held half as many again, and drawn back without filtering it left out every third row and column of them.
TEST_F(CoversTest, ATakeStandsOnWholePixelsAndHoldsOneTexelForEachPixelOfTheWindowThatItIsDrawnOver) {
  struct Case {
    QRectF at;
    qreal ratio;
    QSize pixels;
  } cases[] = {
      {QRectF(0, 0, 1280, 720), 1, QSize(1280, 720)},
      {QRectF(160, 0, 1280, 131), 1, QSize(1280, 131)},
      {QRectF(0, 0, 640, 360), 2, QSize(1280, 720)},
      {QRectF(10, 10, 101, 3), 1.5, QSize(152, 5)},
      {QRectF(0, 0, 1280, 0), 1, QSize()},
      {QRectF(0, 0, 1280, 720), 0, QSize()},
  };
  // A stage a fraction of a pixel inside the window is taken from the nearest whole pixels.
  struct Snap {
    QRectF at;
    qreal ratio;
    QRectF on_pixels;
  } snaps[] = {
      {QRectF(0, 0.01, 1366, 767.98), 1, QRectF(0, 0, 1366, 768)},
      {QRectF(0.4, 0.6, 100.4, 9.8), 1, QRectF(0, 1, 101, 9)},
      {QRectF(0.3, 0, 10, 10), 2, QRectF(0.5, 0, 10, 10)},
      {QRectF(160, 0, 1280, 720), 1, QRectF(160, 0, 1280, 720)},
  };
  for (const Snap& c : snaps) {
    EXPECT_EQ(Covers::OnPixels(c.at, c.ratio), c.on_pixels) << c.at.x() << "," << c.at.y() << " at " << c.ratio;
  }
  for (const Case& c : cases) {
    EXPECT_EQ(Covers::TexturePixels(c.at, c.ratio), c.pixels)
        << c.at.width() << "x" << c.at.height() << " at " << c.ratio;
  }
}

// What a screen's panel hides all through its opening: its part of the window with the scales above it undone, those
// of its nodes' poses about their pivots and an item's own about its origin, as the screen stands at its own scale.
TEST_F(CoversTest, APartOfTheWindowIsFoundAtItsOwnScaleWithTheScalesAboveItUndone) {
  Node& made = Make(R"(
    Item {
      width: 1920; height: 1080
      Item {
        objectName: "screen"; anchors.fill: parent
        Item {
          objectName: "frame"; x: 200; y: 100; width: 1200; height: 800
          Item { objectName: "panel"; x: 100; y: 50; width: 1000; height: 600 }
        }
      }
    })");
  Node& screen = made.Child("screen");
  Node& frame = made.Child("screen/frame");
  QQuickItem& panel = made.Child("screen/frame/panel").Item();
  const auto at = [&] { return panel.mapRectToScene(panel.boundingRect()); };
  const QRectF own = at();
  EXPECT_EQ(own, QRectF(300, 150, 1000, 600));
  struct Case {
    float pose;
    qreal item;
  } cases[] = {{1.2f, 1}, {0.5f, 1}, {1, 1.5}, {1.2f, 0.8}, {1, 1}};
  for (const Case& c : cases) {
    screen.SetLocalScale(c.pose);
    frame.Item().setScale(c.item);
    QRectF found = at();
    for (QQuickItem* up = &panel; up != &made.Item(); up = up->parentItem()) found = Covers::WithoutScale(*up, found);
    EXPECT_NEAR(found.left(), own.left(), 1e-3) << c.pose << " " << c.item;
    EXPECT_NEAR(found.top(), own.top(), 1e-3) << c.pose << " " << c.item;
    EXPECT_NEAR(found.width(), own.width(), 1e-3) << c.pose << " " << c.item;
    EXPECT_NEAR(found.height(), own.height(), 1e-3) << c.pose << " " << c.item;
    EXPECT_EQ(at() == own, c.pose == 1 && c.item == 1) << "the case scales nothing";
  }
}

}  // namespace
}  // namespace coral

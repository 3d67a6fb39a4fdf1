// The kit's drawn widgets as the window shows them: the fills of a bar, the glowing lines, the cut of a picture's
// patches to a window, and the items held to their parents' edges.
#include <gtest/gtest.h>

#include <QImage>
#include <QPolygonF>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "base/format.h"
#include "engine/node.h"
#include "engine/qt/edge_attached.h"
#include "engine/runtime.h"
#include "engine/widgets/qt/fillable_item.h"
#include "tests/harness/engine/engine_test.h"

namespace coral {
namespace {

using ui::FillableItem;

class WidgetsTest : public test::EngineTest {
 protected:
  static QImage Window() { return Runtime::Get().window->grabWindow(); }

  // The first and last pixel along a row (or a column) that is not the black under everything; none when all is.
  static std::optional<std::pair<int, int>> Drawn(const QImage& image, int at, bool row, int from = 0, int to = 1080) {
    std::optional<std::pair<int, int>> span;
    for (int i = from; i < to; ++i) {
      const QColor pixel = row ? image.pixelColor(i, at) : image.pixelColor(at, i);
      if (pixel.red() + pixel.green() + pixel.blue() < 30) continue;
      if (!span) span = std::pair{i, i};
      span->second = i;
    }
    return span;
  }
};

// A bar filled a part of the way shows that part of its length and no more: from the left or, reversed, from the right;
// from the bottom or, reversed, from the top; whole at a fill of 1.
TEST_F(WidgetsTest, ABarShowsThePartOfItsLengthThatItsFillAsks) {
  Node& made = Make(R"(Item {
      width: 1920; height: 1080
      Rectangle { anchors.fill: parent; color: "black" }
      Plate { objectName: "bar"; x: 100; y: 100; width: 400; height: 200; radius: 0; edgeWidth: 0; lip: 0 }
  })");
  QQuickItem& bar = made.Child("bar").Item();
  struct Case {
    FillableItem::FillMethod method;
    bool reversed;
    double amount;
    std::pair<int, int> across, down;
  } cases[] = {
      {FillableItem::Horizontal, false, 0.25, {100, 199}, {100, 299}},
      {FillableItem::Horizontal, true, 0.25, {400, 499}, {100, 299}},
      {FillableItem::Horizontal, false, 1, {100, 499}, {100, 299}},
      {FillableItem::Vertical, false, 0.25, {100, 499}, {250, 299}},
      {FillableItem::Vertical, true, 0.25, {100, 499}, {100, 149}},
      {FillableItem::Vertical, false, 0.75, {100, 499}, {150, 299}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Format("method {0}, reversed {1}, {2}", static_cast<int>(c.method), c.reversed, c.amount));
    bar.setProperty("fillMethod", c.method);
    bar.setProperty("fillReversed", c.reversed);
    bar.setProperty("fillAmount", c.amount);
    Step();
    const QImage window = Window();
    const int row = (c.down.first + c.down.second) / 2;
    const int column = (c.across.first + c.across.second) / 2;
    EXPECT_EQ(Drawn(window, row, true), c.across);
    EXPECT_EQ(Drawn(window, column, false), c.down);
  }
  // A fill is held between none and whole, and one that is no number is none.
  bar.setProperty("fillMethod", FillableItem::Horizontal);
  bar.setProperty("fillReversed", false);
  for (const auto& [asked, held] : std::vector<std::pair<double, double>>{
           {1.5, 1}, {-0.5, 0}, {0.5, 0.5}, {std::numeric_limits<double>::quiet_NaN(), 0}}) {
    bar.setProperty("fillAmount", asked);
    Step();
    EXPECT_EQ(bar.property("fillAmount").toDouble(), held) << asked;
    const auto drawn = Drawn(Window(), 200, true);
    EXPECT_EQ(drawn ? drawn->second - drawn->first + 1 : 0, static_cast<int>(400 * held)) << asked;
  }
}

// A round gauge keeps the sector from the top that its fill has reached, clockwise or, reversed, the other way; two
// gauges filled to different sectors each keep their own.
TEST_F(WidgetsTest, ARoundGaugeKeepsTheSectorItHasFilledEachItsOwn) {
  Make(R"(Item {
      width: 1920; height: 1080
      Rectangle { anchors.fill: parent; color: "black" }
      Plate { objectName: "quarter"; x: 100; y: 100; width: 400; height: 400; radius: 0; edgeWidth: 0; lip: 0
              fillMethod: Plate.Radial; fillAmount: 0.25 }
      Plate { objectName: "most"; x: 700; y: 100; width: 400; height: 400; radius: 0; edgeWidth: 0; lip: 0
              fillMethod: Plate.Radial; fillAmount: 0.75 }
      Plate { objectName: "back"; x: 1300; y: 100; width: 400; height: 400; radius: 0; edgeWidth: 0; lip: 0
              fillMethod: Plate.Radial; fillAmount: 0.25; fillReversed: true }
  })");
  Step();
  const QImage window = Window();
  const auto lit = [&](int x, int y) {
    const QColor pixel = window.pixelColor(x, y);
    return pixel.red() + pixel.green() + pixel.blue() >= 30;
  };
  // The middles of each gauge's quarters: top right, bottom right, bottom left, top left.
  const auto quarters = [&](int left) {
    return std::vector<bool>{lit(left + 300, 200), lit(left + 300, 400), lit(left + 100, 400), lit(left + 100, 200)};
  };
  EXPECT_EQ(quarters(100), (std::vector<bool>{true, false, false, false}));
  EXPECT_EQ(quarters(700), (std::vector<bool>{true, true, true, false}));
  EXPECT_EQ(quarters(1300), (std::vector<bool>{false, false, false, true}));
}

// A patch cut to a window keeps the part of its target inside it and the same part of its source, at the patch's own
// scale; one wholly outside goes.
TEST(FillableClip, APatchKeepsThePartOfItsTargetAndSourceInsideTheWindow) {
  struct Case {
    QRectF source, target, window;
    std::vector<std::pair<QRectF, QRectF>> kept;
  } cases[] = {
      {{0, 0, 1, 1}, {100, 100, 400, 200}, {0, 0, 1920, 1080}, {{{0, 0, 1, 1}, {100, 100, 400, 200}}}},
      {{0, 0, 1, 1}, {100, 100, 400, 200}, {200, 150, 1000, 1000}, {{{0.25, 0.25, 0.75, 0.75}, {200, 150, 300, 150}}}},
      {{10, 20, 40, 20}, {100, 100, 400, 200}, {0, 0, 300, 250}, {{{10, 20, 20, 15}, {100, 100, 200, 150}}}},
      {{0.5, 0, 0.5, 1}, {0, 0, 100, 100}, {50, 50, 100, 100}, {{{0.75, 0.5, 0.25, 0.5}, {50, 50, 50, 50}}}},
      {{0, 0, 1, 1}, {100, 100, 400, 200}, {600, 0, 100, 100}, {}},
  };
  for (const Case& c : cases) {
    ui::RasterItem::Patches patches{{c.source, c.target}};
    FillableItem::Clip(patches, c.window);
    std::vector<std::pair<QRectF, QRectF>> kept;
    for (const auto& patch : patches) kept.emplace_back(patch.source, patch.target);
    EXPECT_EQ(kept, c.kept) << c.target.x() << "," << c.target.y() << " in " << c.window.x() << "," << c.window.y();
  }
}

// An item held to its parent's edges keeps its distances from them as the parent, the item or a distance changes, and
// in a new parent; one held after it has its parent is placed at once.
TEST_F(WidgetsTest, AnItemHeldToEdgesKeepsItsDistancesThroughEveryChange) {
  Node& made = Make(R"(Item {
      width: 1920; height: 1080
      Item {
          objectName: "box"; width: 1000; height: 600
          Item { objectName: "held"; width: 200; height: 100; Edge.right: 40; Edge.bottom: 20 }
      }
      Item { objectName: "other"; width: 500; height: 400 }
  })");
  QQuickItem& box = made.Child("box").Item();
  QQuickItem& held = made.Child("box/held").Item();
  QQuickItem& other = made.Child("other").Item();
  const auto place = [&] { return QPointF(held.x(), held.y()); };
  EXPECT_EQ(place(), QPointF(760, 480));
  box.setWidth(1200);
  box.setHeight(700);
  EXPECT_EQ(place(), QPointF(960, 580)) << "the parent grown";
  held.setWidth(300);
  held.setHeight(150);
  EXPECT_EQ(place(), QPointF(860, 530)) << "the item grown";
  QObject* edge = qmlAttachedPropertiesObject<EdgeAttached>(&held, false);
  ASSERT_NE(edge, nullptr);
  edge->setProperty("right", 100);
  edge->setProperty("bottom", 50);
  EXPECT_EQ(place(), QPointF(800, 500)) << "new distances";
  held.setParentItem(&other);
  EXPECT_EQ(place(), QPointF(100, 200)) << "a new parent";
  other.setWidth(600);
  other.setHeight(500);
  EXPECT_EQ(place(), QPointF(200, 300)) << "the new parent grown";

  auto* late = new QQuickItem(&box);
  late->setSize({100, 100});
  qmlAttachedPropertiesObject<EdgeAttached>(late, true)->setProperty("left", 30);
  qmlAttachedPropertiesObject<EdgeAttached>(late, true)->setProperty("top", 10);
  EXPECT_EQ(QPointF(late->x(), late->y()), QPointF(30, 10));
}

// A glowing line is a streak along each of its segments, as thick as asked: white along its middle, its colour on
// either side of that and fading out at its edges, a little past each end so that a bend has no gap; one of a single
// point draws nothing.
TEST_F(WidgetsTest, AGlowingLineIsAStreakAlongEachSegment) {
  Node& made = Make(R"(Item {
      width: 1920; height: 1080
      Rectangle { anchors.fill: parent; color: "black" }
      LineItem { objectName: "bolt"; color: "#ff0000"; thickness: 48 }
      LineItem { objectName: "dot"; color: "#00ff00"; thickness: 48 }
  })");
  made.Child("bolt").Item().setProperty("path", QPolygonF({{200, 300}, {800, 300}, {800, 900}}));
  made.Child("dot").Item().setProperty("path", QPolygonF({{1400, 300}}));
  Step();
  const QImage window = Window();
  const QColor core = window.pixelColor(500, 300);
  EXPECT_GT(core.red(), 240);
  EXPECT_GT(core.green(), 240);
  EXPECT_GT(core.blue(), 240);
  // A sixth of the thickness off the middle, on either side: the colour itself.
  for (const int y : {292, 308}) {
    const QColor side = window.pixelColor(500, y);
    EXPECT_GT(side.red(), 200) << y;
    EXPECT_LT(side.green(), 80) << y;
  }
  // Its edges fade out, and nothing lies past them.
  for (const int y : {278, 322}) EXPECT_LT(window.pixelColor(500, y).red(), 60) << y;
  for (const int y : {270, 330}) EXPECT_EQ(window.pixelColor(500, y), QColor(Qt::black)) << y;
  // A twelfth of the thickness past the start, and as wide across the second segment, which runs down from the bend
  // past both its ends.
  EXPECT_EQ(Drawn(window, 300, true, 0, 700), (std::pair{196, 699}));
  EXPECT_EQ(Drawn(window, 600, true, 700, 900), (std::pair{778, 821}));
  EXPECT_EQ(Drawn(window, 810, false), (std::pair{296, 903}));
  EXPECT_GT(window.pixelColor(800, 600).green(), 240);
  EXPECT_EQ(Drawn(window, 300, true, 1300, 1500), std::nullopt);
  EXPECT_EQ(Drawn(window, 1400, false), std::nullopt);

  // A new look is drawn.
  made.Child("bolt").Item().setProperty("color", QColor("#0000ff"));
  Step();
  EXPECT_GT(Window().pixelColor(500, 292).blue(), 200);
}

}  // namespace
}  // namespace coral

// The kit's drawn widgets as the window shows them: the fills of a bar, the glowing lines, the cut of a picture's
// patches to a window, a picture's frames, copies and effects, the items held to their parents' edges, and the runs of
// sprite layers among an item's children.
#include <gtest/gtest.h>

#include <QImage>
#include <QPointer>
#include <QPolygonF>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/format.h"
#include "base/text.h"
#include "engine/node.h"
#include "engine/qt/edge_attached.h"
#include "engine/qt/layer_runs.h"
#include "engine/runtime.h"
#include "engine/widgets/qt/artwork.h"
#include "engine/widgets/qt/fillable_item.h"
#include "engine/widgets/qt/picture_item.h"
#include "engine/widgets/qt/sprite_layer_item.h"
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
  QImage window = Window();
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

  // Filled on, the gauge keeps its new sector; at none it shows nothing, and whole it is the whole plate.
  const struct {
    double amount;
    std::vector<bool> shown;
  } fills[] = {{0.5, {true, true, false, false}}, {0, {false, false, false, false}}, {1, {true, true, true, true}}};
  for (const auto& fill : fills) {
    Find("quarter").Item().setProperty("fillAmount", fill.amount);
    Step();
    window = Window();
    EXPECT_EQ(quarters(100), fill.shown) << fill.amount;
  }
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
  EXPECT_EQ(place(), QPointF(960, 480)) << "the parent widened";
  box.setHeight(700);
  EXPECT_EQ(place(), QPointF(960, 580)) << "the parent grown";
  held.setWidth(300);
  EXPECT_EQ(place(), QPointF(860, 580)) << "the item widened";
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
  EXPECT_EQ(place(), QPointF(200, 200)) << "the new parent widened";
  other.setHeight(500);
  EXPECT_EQ(place(), QPointF(200, 300)) << "the new parent grown";

  auto* late = new QQuickItem(&box);
  late->setSize({100, 100});
  qmlAttachedPropertiesObject<EdgeAttached>(late, true)->setProperty("left", 30);
  qmlAttachedPropertiesObject<EdgeAttached>(late, true)->setProperty("top", 10);
  EXPECT_EQ(QPointF(late->x(), late->y()), QPointF(30, 10));
}

// A picture given one side takes the other from its shape, and both from its art when given neither; a glyph takes the
// place of its art, and a fill of none draws nothing.
TEST_F(WidgetsTest, APictureTakesItsSizeFromItsArtAndDrawsWithinItsItem) {
  Node& made = Make(R"(Item {
      width: 1920; height: 1080
      Rectangle { anchors.fill: parent; color: "black" }
      Picture { objectName: "wide"; x: 100; y: 100; source: "Art/Fish/Angelfish/body"; width: 226 }
      Picture { objectName: "tall"; x: 600; y: 100; source: "Art/Fish/Angelfish/body"; height: 75 }
      Picture { objectName: "own"; x: 900; y: 100; source: "Art/Fish/Angelfish/body" }
  })");
  Step();
  const auto size = [&](std::string_view name) {
    const QQuickItem& item = made.Child(name).Item();
    return QSizeF(item.width(), item.height());
  };
  EXPECT_EQ(size("wide"), QSizeF(226, 300));
  EXPECT_EQ(size("tall"), QSizeF(56.5, 75));
  EXPECT_EQ(size("own"), QSizeF(113, 150));
  made.Child("wide").Item().setWidth(113);
  EXPECT_EQ(size("wide"), QSizeF(113, 150)) << "narrowed, it keeps its shape";

  // Drawn within its item, and nothing at a fill of none.
  const auto drawn = [&] {
    const QImage window = Window();
    int lit = 0;
    for (int y = 0; y < 1080; y += 2) {
      for (int x = 800; x < 1200; x += 2) {
        const QColor pixel = window.pixelColor(x, y);
        if (pixel.red() + pixel.green() + pixel.blue() >= 30) {
          EXPECT_TRUE(QRectF(900, 100, 113, 150).contains(x, y)) << x << "," << y;
          ++lit;
        }
      }
    }
    return lit;
  };
  EXPECT_GT(drawn(), 500);
  made.Child("own").Item().setProperty("fillAmount", 0);
  Step();
  EXPECT_EQ(drawn(), 0);

  QQuickItem& own = made.Child("own").Item();
  const QPointF art = own.property("nativeSize").toPointF();
  own.setProperty("glyph", "🐟");
  EXPECT_NE(own.property("nativeSize").toPointF(), art) << "the glyph in the art's place";
  own.setProperty("glyph", "");
  EXPECT_EQ(own.property("nativeSize").toPointF(), art);
  own.setProperty("source", "Art/Fish/Angelfish/tail");
  EXPECT_EQ(size("own"), QSizeF(49, 65)) << "another source, another art";
}

// A picture cropped over its item is cut to it, one filled half way shows its left half, and a new effect is drawn.
TEST_F(WidgetsTest, APictureIsCutToItsItemAndItsFillAndRedrawnForItsEffects) {
  Node& made = Make(R"(Item {
      width: 1920; height: 1080
      Rectangle { anchors.fill: parent; color: "black" }
      Picture { objectName: "fish"; x: 300; y: 300; width: 100; height: 100; source: "Art/Fish/Angelfish/body" }
  })");
  QQuickItem& fish = made.Child("fish").Item();
  const auto lit = [&](const QRect& area) {
    const QImage window = Window();
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) {
        const QColor pixel = window.pixelColor(x, y);
        count += pixel.red() + pixel.green() + pixel.blue() >= 30 ? 1 : 0;
      }
    }
    return count;
  };
  const QRect above(300, 200, 100, 100);
  const QRect left(300, 300, 50, 100);
  const QRect right(350, 300, 50, 100);
  fish.setProperty("mode", ui::PictureItem::Crop);
  Step();
  EXPECT_GT(lit(left) + lit(right), 2000);
  EXPECT_EQ(lit(above), 0) << "cropped, it is cut to its item";
  fish.setProperty("fillAmount", 0.5);
  Step();
  EXPECT_GT(lit(left), 1000);
  EXPECT_EQ(lit(right), 0) << "half filled";
  fish.setProperty("fillAmount", 1);
  Step();
  const QImage plain = Window().copy(300, 300, 100, 100);
  fish.setProperty("flash", 1);
  Step();
  EXPECT_NE(Window().copy(300, 300, 100, 100), plain) << "flashed";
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
      LineItem { objectName: "beam"; color: "#ff0000"; thickness: 240 }
  })");
  made.Child("beam").Item().setProperty("path", QPolygonF(QList<QPointF>{{1000, 700}, {1600, 700}}));
  made.Child("bolt").Item().setProperty("path", QPolygonF(QList<QPointF>{{200, 300}, {800, 300}, {800, 900}}));
  made.Child("dot").Item().setProperty("path", QPolygonF(QList<QPointF>{{1400, 300}}));
  Step();
  const QImage window = Window();
  EXPECT_EQ(window.pixelColor(500, 300), QColor(Qt::white));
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
  EXPECT_EQ(Drawn(window, 1400, false, 0, 500), std::nullopt);
  // A line of two points is one streak, a twelfth of its thickness past each end.
  EXPECT_EQ(Drawn(window, 700, true, 900, 1920), (std::pair{980, 1619}));

  // A new look is drawn.
  made.Child("bolt").Item().setProperty("color", QColor("#0000ff"));
  Step();
  EXPECT_GT(Window().pixelColor(500, 292).blue(), 200);
}

// Where Qt draws each of a holder's children: by z, those of one z in the order of its list, and the holder's own
// picture (where it has contents) before the first of z 0 or more. Each by its name, the picture as "picture".
std::vector<std::string> DrawOrder(QQuickItem& holder, const QQuickItem* leaving) {
  const QList<QQuickItem*> listed = holder.childItems();
  std::vector<QQuickItem*> children(listed.begin(), listed.end());
  std::ranges::stable_sort(children, {}, [](const QQuickItem* child) { return child->z(); });
  std::vector<std::string> order;
  bool picture = !holder.flags().testFlag(QQuickItem::ItemHasContents);
  for (const QQuickItem* child : children) {
    if (!picture && child->z() >= 0) {
      order.emplace_back("picture");
      picture = true;
    }
    if (child != leaving) order.push_back(child->objectName().toStdString());
  }
  if (!picture) order.emplace_back("picture");
  return order;
}

// A run's layer is drawn after as many of the holder's other children (and its own picture) as its number and before
// the rest, with a picture of its own or without, and again once the children have changed their z or one of them is
// leaving; the run of an itemless child of a z counts those drawn before it.
TEST(LayerRuns, EachRunIsDrawnAfterAsManyOfTheOthersAsItsNumber) {
  struct Asked {
    float z;
    std::set<std::string> listed_before;
    int run;
  };
  for (const bool picture : {false, true}) {
    SCOPED_TRACE(picture ? "with a picture of its own" : "without one");
    QQuickItem holder;
    holder.setFlag(QQuickItem::ItemHasContents, picture);
    std::vector<std::unique_ptr<QQuickItem>> children;
    for (const auto& [name, z] : std::vector<std::pair<const char*, float>>{{"a", -1}, {"b", 0}, {"c", 0}, {"d", 2}}) {
      children.push_back(std::make_unique<QQuickItem>(&holder));
      children.back()->setObjectName(name);
      children.back()->setZ(z);
    }
    LayerRuns runs(holder);
    const auto check = [&](int others, const QQuickItem* leaving, const std::string& what) {
      SCOPED_TRACE(what);
      for (int run = 0; run <= others; ++run) runs.Layer(run).setObjectName(QString::asprintf("run%d", run));
      const std::vector<std::string> order = DrawOrder(holder, leaving);
      for (int run = 0; run <= others; ++run) {
        const auto at = std::ranges::find(order, Format("run{0}", run));
        ASSERT_NE(at, order.end()) << run;
        const auto drawn =
            std::count_if(order.begin(), at, [](const std::string& name) { return !name.starts_with("run"); });
        EXPECT_EQ(drawn, run) << Join(order, " ");
      }
    };
    check(picture ? 5 : 4, nullptr, "as made");
    const std::vector<Asked> asked =
        picture ? std::vector<Asked>{{-1, {}, 0}, {-1, {"a"}, 1}, {0, {}, 2},    {0, {"b"}, 3}, {0, {"b", "c"}, 4},
                                     {1, {}, 4},  {2, {}, 4},     {2, {"d"}, 5}, {3, {}, 5}}
                : std::vector<Asked>{{-1, {}, 0}, {-1, {"a"}, 1}, {0, {}, 1},    {0, {"b"}, 2}, {0, {"b", "c"}, 3},
                                     {1, {}, 3},  {2, {}, 3},     {2, {"d"}, 4}, {3, {}, 4}};
    for (const Asked& each : asked) {
      EXPECT_EQ(runs.RunOf(each.z,
                           [&](const QQuickItem& item) {
                             return each.listed_before.contains(item.objectName().toStdString());
                           }),
                each.run)
          << each.z << " after " << each.listed_before.size();
    }

    children[3]->setZ(-2);
    children[1]->setZ(1);
    runs.ItemsChanged();
    check(picture ? 5 : 4, nullptr, "d moved below and b above");
    runs.ItemsChanged(children[2].get());
    check(picture ? 4 : 3, children[2].get(), "c leaving");
  }

  // With nothing below its own picture, the first run lies under it and the next between it and the first child; the
  // layers go with the holder.
  auto holder = std::make_unique<QQuickItem>();
  holder->setFlag(QQuickItem::ItemHasContents);
  for (const auto& [name, z] : std::vector<std::pair<const char*, float>>{{"b", 0}, {"c", 0}, {"d", 2}}) {
    auto* child = new QQuickItem(holder.get());
    child->setObjectName(name);
    child->setZ(z);
  }
  QPointer<QQuickItem> first;
  {
    LayerRuns runs(*holder);
    for (int run = 0; run <= 4; ++run) runs.Layer(run).setObjectName(QString::asprintf("run%d", run));
    first = &runs.Layer(0);
    EXPECT_EQ(DrawOrder(*holder, nullptr),
              (std::vector<std::string>{"run0", "picture", "run1", "b", "run2", "c", "run3", "d", "run4"}));
  }
  holder.reset();
  EXPECT_TRUE(first.isNull());
}

// A picture is stretched over its item, or kept at its shape within it or cropped over it, about the item's middle.
TEST(PictureFrames, APictureIsStretchedFittedOrCroppedAboutTheMiddle) {
  const QRectF bounds(10, 20, 400, 200);
  EXPECT_EQ(ui::PictureFrame({100, 100}, bounds, ui::PictureItem::Stretch), bounds);
  EXPECT_EQ(ui::PictureFrame({100, 100}, bounds, ui::PictureItem::Fit), QRectF(110, 20, 200, 200));
  EXPECT_EQ(ui::PictureFrame({100, 100}, bounds, ui::PictureItem::Crop), QRectF(10, -80, 400, 400));
  EXPECT_EQ(ui::PictureFrame({400, 100}, bounds, ui::PictureItem::Fit), QRectF(10, 70, 400, 100));
}

// A picture moved by an offset is four copies, each a whole picture's size, that cover the frame once moved left and
// down by the offset's fraction of a picture; with none it is the picture once.
TEST(PictureFrames, AnOffsetPictureIsFourCopiesCoveringTheFrame) {
  const QRectF frame(0, 0, 100, 50);
  const auto targets = [&](QPointF offset) {
    std::vector<QRectF> each;
    for (const auto& patch : ui::RepeatPicture(frame, offset)) {
      EXPECT_EQ(patch.source, ui::RasterItem::kWhole);
      each.push_back(patch.target);
    }
    return each;
  };
  EXPECT_EQ(targets({}), std::vector<QRectF>{frame});
  EXPECT_EQ(targets({0.25, 0.5}),
            (std::vector<QRectF>{{-25, 25, 100, 50}, {-25, -25, 100, 50}, {75, 25, 100, 50}, {75, -25, 100, 50}}));
  EXPECT_EQ(targets({1.25, -0.5}),
            (std::vector<QRectF>{{-25, 25, 100, 50}, {-25, -25, 100, 50}, {75, 25, 100, 50}, {75, -25, 100, 50}}))
      << "whole pictures of offset change nothing";
}

// A picture's effects, each by its amount: mirrored, tinted, and washed towards ice blue, frost white and a flash of
// red, in that order; its key names its size and each effect.
TEST(PictureFrames, APicturesEffectsWashItsPixelsByTheirAmounts) {
  ui::Artwork art;
  art.key = "art";
  art.size = {2, 2};
  art.render = [](QSize pixels) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0, 0, 0));
    image.setPixelColor(0, 0, QColor(100, 100, 100));
    return image;
  };
  const auto pixel = [&](const ui::PictureEffects& effects, int x) {
    return ui::RenderPicture(art, {2, 2}, effects, nullptr).pixelColor(x, 0);
  };
  EXPECT_EQ(pixel({}, 0), QColor(100, 100, 100));
  EXPECT_EQ(pixel({.mirror = true}, 1), QColor(100, 100, 100)) << "mirrored across, not turned upside down";
  EXPECT_EQ(pixel({.mirror = true}, 0), QColor(0, 0, 0));
  struct Case {
    ui::PictureEffects effects;
    QColor black;
  } cases[] = {
      // 0.55 of the way to the flash's red, and to the ice's blue; a quarter of the way to white for the frost.
      {{.flash = 1}, QColor(140, 33, 28)},
      {{.ice = 1}, QColor(50, 110, 140)},
      {{.frost = 1}, QColor(64, 64, 64)},
  };
  for (const Case& c : cases) {
    const QColor black = pixel(c.effects, 1);
    EXPECT_NEAR(black.red(), c.black.red(), 1) << c.black.name().toStdString();
    EXPECT_NEAR(black.green(), c.black.green(), 1) << c.black.name().toStdString();
    EXPECT_NEAR(black.blue(), c.black.blue(), 1) << c.black.name().toStdString();
  }
  int tinted = 0;
  ui::RenderPicture(art, {2, 2}, {}, [&](QImage&) { ++tinted; });
  EXPECT_EQ(tinted, 1);
  EXPECT_EQ(ui::PictureKey(art, {20, 10}, {.mirror = true, .flash = 0.5, .ice = 0.4, .frost = 1}).toStdString(),
            "art|20 10 1 0.5 0.4 1.0");
}

}  // namespace
}  // namespace coral

// A sprite layer places, orders and draws its pictures as Qt places, orders and draws items that hold the same.
#include "engine/sprite_layer.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QQuickItem>
#include <QString>
#include <QVariant>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "base/format.h"
#include "engine/clip_player.h"
#include "engine/node.h"
#include "engine/qt/pose.h"
#include "engine/template.h"
#include "engine/tree.h"
#include "engine/widgets/properties.h"
#include "engine/widgets/qt/picture_library.h"
#include "engine/widgets/qt/pixel_effects.h"
#include "engine/widgets/qt/sprite_layer_item.h"
#include "engine/widgets/sprite.h"
#include "tests/harness/engine/engine_test.h"
#include "tests/harness/engine/sprite_layer_support.h"
#include "tests/support/folders.h"
#include "tests/support/test_log.h"

namespace coral {
namespace {

using Id = SpriteLayer::Id;
using test::Differing;
using test::EntryOf;

class SpriteLayerTest : public test::EngineTest {
 protected:
  // A layer's item over the whole of a scene, owned by the scene's item as the engine's own layers are by theirs.
  static ui::SpriteLayerItem& LayerItemOver(Node& scene) {
    auto* layer_item = new ui::SpriteLayerItem;
    layer_item->setParent(&scene.Item());
    layer_item->setParentItem(&scene.Item());
    layer_item->setSize(scene.Item().size());
    return *layer_item;
  }

  // An angelfish's body alone in a layer over a scene of its own, its sprite hidden so that the layer alone draws it.
  struct LoneFish {
    Node& scene;
    ui::SpriteLayerItem* item;
    SpriteLayer& layer;
    Id id;
  };
  LoneFish AngelfishAlone();
};

SpriteLayerTest::LoneFish SpriteLayerTest::AngelfishAlone() {
  Node& scene = Make(R"(
    Item {
      width: 400; height: 300
      Sprite { objectName: "body"; source: "Art/Fish/Angelfish/body"; x: 100; y: 50; width: 113; height: 150 }
    })");
  Node& body = scene.Child("body");
  ui::SpriteLayerItem* layer_item = &LayerItemOver(scene);
  SpriteLayer& layer = layer_item->Layer();
  const Id id = layer.Add(SpriteLayer::kLayer, EntryOf(body));
  layer_item->SetLook(
      id, {.artwork = ui::PictureLibrary::Get().Find("Art/Fish/Angelfish/body"), .mode = ui::PictureItem::Fit});
  body.SetActive(false);
  return {scene, layer_item, layer, id};
}

void ExpectSamePlaces(const SpriteLayer& layer, Id id, const Node& node, const Node& root) {
  const Vec2 size = node.Size();
  for (const Vec2 point : {Vec2(0), Vec2(size.x, 0), size, Vec2(-13, 27)}) {
    const QPointF expected = node.Item().mapToItem(&root.Item(), QPointF(point.x, point.y));
    const Vec2 mapped = layer.ToLayer(id).Map(point);
    EXPECT_NEAR(mapped.x, expected.x(), 1e-3) << "at " << point.x << ", " << point.y;
    EXPECT_NEAR(mapped.y, expected.y(), 1e-3) << "at " << point.x << ", " << point.y;
  }
}

struct Placing {
  const char* what;
  const char* item;
  // As a clip writes them into the item.
  float rotation;
  float scale;
  // The node's pose.
  Vec2 offset;
  Vec3 pose_scale;
  Vec3 euler;
};

TEST_F(SpriteLayerTest, AnEntryMapsToTheLayerAsTheItemThatHoldsTheSameMapsToItsParent) {
  const Placing placings[] = {
      {"nothing", "x: 0", 0, 1, Vec2(0), Vec3(1), Vec3(0)},
      {"a place", "x: 40; y: -25", 0, 1, Vec2(0), Vec3(1), Vec3(0)},
      {"a rotation about the right edge", "x: 10; transformOrigin: Item.Right", -13, 1, Vec2(0), Vec3(1), Vec3(0)},
      {"a quarter turn about the top", "transformOrigin: Item.Top", 90, 1, Vec2(0), Vec3(1), Vec3(0)},
      {"a scale about the middle", "x: 0", 0, 1.14f, Vec2(0), Vec3(1), Vec3(0)},
      {"a pose", "x: 5", 0, 1, {30, -12}, {2, 0.5f, 1}, {0, 0, 35}},
      {"a pose turned about y, foreshortened", "x: 5", 0, 1, Vec2(0), Vec3(1), {0, 60, 0}},
      // Each a step from nothing, where the map has no turn or pose to apply.
      {"a turn of a degree", "x: 3", 1, 1, Vec2(0), Vec3(1), Vec3(0)},
      {"a turn of a degree back", "x: 3", -1, 1, Vec2(0), Vec3(1), Vec3(0)},
      {"a scale of 2", "x: 3", 0, 2, Vec2(0), Vec3(1), Vec3(0)},
      {"a scale of 0", "x: 3", 0, 0, Vec2(0), Vec3(1), Vec3(0)},
      {"a pose offset of 1", "x: 3", 0, 1, Vec2(1), Vec3(1), Vec3(0)},
      {"a pose offset of -1", "x: 3", 0, 1, Vec2(-1), Vec3(1), Vec3(0)},
      {"a pose twice as wide", "x: 3", 0, 1, Vec2(0), {2, 1, 1}, Vec3(0)},
      {"a pose of no width", "x: 3", 0, 1, Vec2(0), {0, 1, 1}, Vec3(0)},
      {"a pose twice as high", "x: 3", 0, 1, Vec2(0), {1, 2, 1}, Vec3(0)},
      {"a pose of no height", "x: 3", 0, 1, Vec2(0), {1, 0, 1}, Vec3(0)},
      {"a pose and a clip's rotation and scale",
       "x: -20; y: 8; transformOrigin: Item.Left",
       25,
       0.8f,
       {-7, 9},
       {1.5f, 1.5f, 1},
       {0, 0, -110}},
  };
  for (const Placing& placing : placings) {
    SCOPED_TRACE(placing.what);
    // The same placing for a node and, through its parent's, again for one below it.
    Node& root = Make(std::string("Item { width: 300; height: 200\n"
                                  "  Item { objectName: \"outer\"; width: 120; height: 60; ") +
                      placing.item + "\n    Item { objectName: \"inner\"; width: 40; height: 30; " + placing.item +
                      " }\n  }\n}");
    Node& outer = root.Child("outer");
    Node& inner = root.Child("inner");
    for (Node* node : {&outer, &inner}) {
      node->Item().setRotation(placing.rotation);
      node->Item().setScale(placing.scale);
      node->SetOffset(placing.offset);
      node->SetLocalScale(placing.pose_scale);
      node->SetLocalEuler(placing.euler);
    }
    SpriteLayer layer;
    const Id outer_id = layer.Add(SpriteLayer::kLayer, EntryOf(outer));
    const Id inner_id = layer.Add(outer_id, EntryOf(inner));
    ExpectSamePlaces(layer, outer_id, outer, root);
    ExpectSamePlaces(layer, inner_id, inner, root);
    root.Destroy();
    Step();
  }
}

TEST_F(SpriteLayerTest, AChangeAboveAnEntryMovesItsMapThoughItWasWorkedOutBefore) {
  SpriteLayer layer;
  const Id parent = layer.Add(SpriteLayer::kLayer);
  const Id child = layer.Add(parent, {.place = {10, 0}});
  EXPECT_EQ(layer.ToLayer(child).Map(Vec2(0)), Vec2(10, 0));
  layer.Edit(parent).place = {0, 50};
  EXPECT_EQ(layer.ToLayer(child).Map(Vec2(0)), Vec2(10, 50));
  const Id other = layer.Add(SpriteLayer::kLayer, {.place = {100, 100}});
  layer.SetParent(child, other);
  EXPECT_EQ(layer.ToLayer(child).Map(Vec2(0)), Vec2(110, 100));
  EXPECT_THROW(layer.SetParent(other, child), std::logic_error);
  // An entry at the top maps to the layer by its own map, worked out without keeping that as well: what reads its own
  // map afterwards sees the change that came before.
  EXPECT_EQ(layer.ToAncestor(other, SpriteLayer::kLayer).Map(Vec2(0)), Vec2(100, 100));
  layer.Edit(other).place = {70, 0};
  EXPECT_EQ(layer.ToLayer(other).Map(Vec2(0)), Vec2(70, 0));
  EXPECT_EQ(layer.ToAncestor(other, SpriteLayer::kLayer).Map(Vec2(0)), Vec2(70, 0));
  EXPECT_EQ(layer.ToLayer(child).Map(Vec2(0)), Vec2(80, 0));
}

TEST_F(SpriteLayerTest, AHandleNamesItsEntryUntilItGoesThoughTheIdComesBack) {
  SpriteLayer layer;
  const Id parent = layer.Add(SpriteLayer::kLayer);
  const Id child = layer.Add(parent, {.place = {10, 0}});
  const SpriteLayer::Handle handle = layer.HandleOf(child);
  layer.SetParent(child, SpriteLayer::kLayer);
  ASSERT_NE(layer.Edit(handle), nullptr);
  layer.Edit(handle)->place = {20, 0};
  EXPECT_EQ(layer.ToLayer(child).Map(Vec2(0)), Vec2(20, 0));
  layer.Remove(child);
  EXPECT_EQ(layer.Edit(handle), nullptr);
  const Id again = layer.Add(parent, {.place = {30, 0}});
  ASSERT_EQ(again, child);
  EXPECT_EQ(layer.Edit(handle), nullptr);
  EXPECT_EQ(layer.Get(again).place, Vec2(30, 0));
  EXPECT_EQ(layer.Edit(SpriteLayer::Handle{.id = 99}), nullptr);
}

// Qt's quarter turns come out exact, and so do the layer's: a point on the edge of the turned picture lands on the
// axis, not a rounding error beside it.
TEST(SpriteLayerEntries, QuarterTurnsAreExact) {
  const struct {
    float degrees;
    Vec2 right;
  } turns[] = {{90, {0, 40}}, {180, {-40, 0}}, {270, {0, -40}}, {-90, {0, -40}}};
  for (const auto& [degrees, right] : turns) {
    SpriteLayer layer;
    const Id id = layer.Add(SpriteLayer::kLayer, {.rotation = degrees, .size = {40, 30}, .origin = Vec2(0)});
    EXPECT_EQ(layer.ToLayer(id).Map({40, 0}), right) << degrees;
  }
}

// A map and its inverse undo each other; one that flattens the plane, or is not finite, has none, and its inverse is
// the identity.
TEST(SpriteLayerEntries, AnInvertibleMapIsUndoneByItsInverse) {
  const float cosine = std::cos(0.5f);
  const float sine = std::sin(0.5f);
  const struct {
    const char* what;
    Affine map;
    bool invertible;
  } maps[] = {
      {"turned and moved", {cosine, sine, -sine, cosine, 7, -4}, true},
      {"mirrored and moved", {1, 0, 0, -1, 3, 5}, true},
      {"turned, stretched and moved", {2 * cosine, 2 * sine, -3 * sine, 3 * cosine, -12, 30}, true},
      {"shrunk and moved", {0.25f, 0, 0, 0.5f, 5, 6}, true},
      {"flattened onto a line", {1, 2, 2, 4, 3, 4}, false},
      {"of no size", {0, 0, 0, 0, 3, 4}, false},
      {"infinite", {std::numeric_limits<float>::infinity(), 0, 0, 1, 0, 0}, false},
  };
  for (const auto& [what, map, expected] : maps) {
    SCOPED_TRACE(what);
    bool invertible = !expected;
    const Affine inverse = map.Inverted(&invertible);
    EXPECT_EQ(invertible, expected);
    if (!expected) {
      EXPECT_EQ(inverse, Affine());
      continue;
    }
    for (const Vec2 point : {Vec2(0), Vec2(10, -6), Vec2(-3, 25)}) {
      const Vec2 back = inverse.Map(map.Map(point));
      EXPECT_NEAR(back.x, point.x, 1e-4);
      EXPECT_NEAR(back.y, point.y, 1e-4);
      const Vec2 there = map.Map(inverse.Map(point));
      EXPECT_NEAR(there.x, point.x, 1e-4);
      EXPECT_NEAR(there.y, point.y, 1e-4);
    }
  }
}

TEST(SpriteLayerEntries, SiblingsTakeThePlacesGivenThemAndNothingIsAddedBelowAMissingParent) {
  SpriteLayer layer;
  const Id a = layer.Add(SpriteLayer::kLayer, {.draws = true});
  const Id b = layer.Add(SpriteLayer::kLayer, {.draws = true});
  const Id c = layer.Add(SpriteLayer::kLayer, {.draws = true});
  const auto order = [&] { return layer.Children(SpriteLayer::kLayer); };
  std::vector<SpriteLayer::Drawn> drawn;
  layer.Draw(drawn);
  layer.Draw(drawn);
  EXPECT_EQ(drawn.size(), 3) << "a drawing into a list used before holds this drawing alone";
  layer.SetSiblingIndex(a, 1);
  EXPECT_EQ(order(), (std::vector<Id>{b, a, c}));
  layer.SetSiblingIndex(c, -5);
  EXPECT_EQ(order(), (std::vector<Id>{c, b, a}));
  layer.SetSiblingIndex(c, 99);
  EXPECT_EQ(order(), (std::vector<Id>{b, a, c}));
  layer.PlaceAfter(c, b);
  EXPECT_EQ(order(), (std::vector<Id>{b, c, a}));
  layer.PlaceAfter(b, a);
  EXPECT_EQ(order(), (std::vector<Id>{c, a, b}));

  EXPECT_THROW(layer.Add(7), std::out_of_range);
  EXPECT_FALSE(layer.Contains(3)) << "no entry was made for the refused one";
  EXPECT_EQ(order(), (std::vector<Id>{c, a, b}));
  EXPECT_EQ(layer.Add(SpriteLayer::kLayer), 3);
}

// A map asked for again is the same; an entry moved below a parent that was placed and mapped before it maps through
// that parent, though nothing of the parent changed since.
TEST(SpriteLayerEntries, AnEntryMovedBelowAnOlderParentMapsThroughIt) {
  SpriteLayer layer;
  const Id first = layer.Add(SpriteLayer::kLayer, {.place = {0, 50}});
  const Id second = layer.Add(SpriteLayer::kLayer, {.place = {100, 100}});
  const Id child = layer.Add(first, {.place = {10, 0}});
  EXPECT_EQ(layer.ToLayer(second).Map(Vec2(0)), Vec2(100, 100));
  EXPECT_EQ(layer.ToLayer(child).Map(Vec2(0)), Vec2(10, 50));
  EXPECT_EQ(layer.ToLayer(child).Map(Vec2(0)), Vec2(10, 50));
  layer.SetParent(child, second);
  EXPECT_EQ(layer.ToLayer(child).Map(Vec2(0)), Vec2(110, 100));
}

// A group moved while hidden, then a picture in it: the picture maps through the group where it now stands.
TEST(SpriteLayerEntries, APictureOfAHiddenGroupMapsThroughTheGroupWhereverItWasMoved) {
  SpriteLayer layer;
  const Id group = layer.Add(SpriteLayer::kLayer);
  const Id picture = layer.Add(group, {.place = {1, 1}, .draws = true});
  layer.Drawing();
  layer.Edit(group).visible = false;
  layer.Drawing();
  layer.Edit(group).place = {50, 0};
  layer.Drawing();
  layer.Edit(picture).place = {2, 2};
  layer.Drawing();
  EXPECT_EQ(layer.ToLayer(picture).Map(Vec2(0)), Vec2(52, 2));
}

TEST(SpriteLayerEntries, AHandleOfTheFirstEntryEditsIt) {
  SpriteLayer layer;
  const Id first = layer.Add(SpriteLayer::kLayer);
  ASSERT_EQ(first, 0);
  SpriteLayer::Entry* entry = layer.Edit(layer.HandleOf(first));
  ASSERT_NE(entry, nullptr);
  entry->place = {4, 5};
  EXPECT_EQ(layer.ToLayer(first).Map(Vec2(0)), Vec2(4, 5));
}

// Names the drawn entries in their order of drawing, with their opacities where they are not 1.
std::string DrawnOrder(const SpriteLayer& layer, const std::vector<std::string>& names) {
  std::vector<SpriteLayer::Drawn> drawn;
  layer.Draw(drawn);
  std::string order;
  for (const SpriteLayer::Drawn& entry : drawn) {
    if (!order.empty()) order += " ";
    order += names.at(static_cast<size_t>(entry.id));
    if (entry.opacity != 1) order += "@" + std::to_string(entry.opacity).substr(0, 4);
  }
  return order;
}

TEST_F(SpriteLayerTest, PicturesAreDrawnInQtsOrderAndWhatIsHiddenIsLeftOut) {
  SpriteLayer layer;
  std::vector<std::string> names;
  const auto add = [&](Id parent, const char* name, float z, bool draws = true) {
    names.emplace_back(name);
    return layer.Add(parent, {.z = z, .draws = draws});
  };
  const Id fish = add(SpriteLayer::kLayer, "fish", 0);
  const Id shadow = add(fish, "shadow", -1);
  add(shadow, "shadow-edge", 5);
  add(fish, "body", 0);
  const Id fin = add(fish, "fin", 2);
  add(fish, "tail", 0);
  const Id group = add(fish, "group", 0, false);
  add(group, "eye", 0);
  const Id second = add(SpriteLayer::kLayer, "second", 0);
  const Id below = add(SpriteLayer::kLayer, "below", -3);
  EXPECT_EQ(DrawnOrder(layer, names), "below shadow shadow-edge fish body tail eye fin second");

  layer.Edit(group).opacity = 0.5f;
  layer.Edit(fin).visible = false;
  layer.Edit(below).z = 1;
  layer.SetSiblingIndex(second, 0);
  EXPECT_EQ(DrawnOrder(layer, names), "second shadow shadow-edge fish body tail eye@0.50 below");

  layer.Remove(fish);
  EXPECT_EQ(DrawnOrder(layer, names), "second below");
  EXPECT_EQ(layer.Count(), 2u);
  EXPECT_FALSE(layer.Contains(fin));
  EXPECT_THROW(layer.Edit(fin), std::out_of_range);
  // The ids of what went are given out again, and draw as new entries.
  const Id again = layer.Add(second, {.draws = true});
  names.at(static_cast<size_t>(again)) = "again";
  EXPECT_EQ(DrawnOrder(layer, names), "second again below");
  EXPECT_EQ(layer.Children(again).size(), 0u);
}

TEST(SpriteLayerPictures, ArePutOnTheirPagesCutToThePixelsThatShowAndOneMore) {
  struct Case {
    const char* what;
    std::vector<QPoint> shown;
    QRect kept;
  };
  const Case cases[] = {
      {"nothing shows: the top left pixel", {}, {0, 0, 1, 1}},
      {"one pixel inside", {{4, 3}}, {3, 2, 3, 3}},
      {"two apart", {{2, 6}, {7, 1}}, {1, 0, 8, 8}},
      {"at the edges: no more than the picture", {{0, 0}, {9, 7}}, {0, 0, 10, 8}},
      {"only in the first column", {{0, 5}}, {0, 4, 2, 3}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    QImage image(10, 8, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    for (const QPoint pixel : test.shown) image.setPixel(pixel, qRgba(0, 0, 1, 1));
    EXPECT_EQ(ui::ShownBounds(image), test.kept);
    EXPECT_EQ(ui::ShownBounds(image.convertToFormat(QImage::Format_RGBA8888_Premultiplied)), test.kept);
  }
}

// Linear filtering's alpha at a point of the image, in its pixels' coordinates, with the edge clamped.
double FilteredAlpha(const QImage& image, QPointF at) {
  const double u = at.x() - 0.5;
  const double v = at.y() - 0.5;
  const int x0 = static_cast<int>(std::floor(u));
  const int y0 = static_cast<int>(std::floor(v));
  const double fx = u - x0;
  const double fy = v - y0;
  const auto alpha = [&image](int x, int y) {
    return qAlpha(image.pixel(std::clamp(x, 0, image.width() - 1), std::clamp(y, 0, image.height() - 1)));
  };
  return (1 - fy) * ((1 - fx) * alpha(x0, y0) + fx * alpha(x0 + 1, y0)) +
         fy * ((1 - fx) * alpha(x0, y0 + 1) + fx * alpha(x0 + 1, y0 + 1));
}

// The area that a polygon's corners enclose, whichever way round they run.
double AreaWithin(const std::vector<QPointF>& corners) {
  double twice = 0;
  for (size_t i = 0; i < corners.size(); ++i) {
    const QPointF& a = corners[i];
    const QPointF& b = corners[(i + 1) % corners.size()];
    twice += a.x() * b.y() - b.x() * a.y();
  }
  return std::abs(twice) / 2;
}

// A picture of `size` pixels, transparent but where `paint` draws in black, smoothed: its lines drawn by `pen`, all of
// it at `scale`.
QImage Painted(QSize size, const std::function<void(QPainter&)>& paint, const QPen& pen = Qt::NoPen, qreal scale = 1) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  if (scale != 1) painter.scale(scale, scale);
  painter.setPen(pen);
  painter.setBrush(Qt::black);
  paint(painter);
  painter.end();
  return image;
}

// That the outline lies within the picture's rectangle, clockwise on the screen, holds every point at which the
// picture shows anything and is filled once over by its triangles, covering at most `most_covered` of the rectangle
// with at most `most_corners` corners.
void ExpectDrawsAllThatShows(const QImage& image, const ui::ShownShape& shape, double most_covered,
                             size_t most_corners) {
  const std::vector<QPointF>& outline = shape.corners;
  ASSERT_GE(outline.size(), 3u);
  ASSERT_LE(outline.size(), std::min(ui::kOutlineCorners, most_corners));
  double twice = 0;
  for (size_t i = 0; i < outline.size(); ++i) {
    const QPointF& a = outline[i];
    const QPointF& b = outline[(i + 1) % outline.size()];
    twice += a.x() * b.y() - b.x() * a.y();
    // Within the picture's rectangle, as the texture's page holds other pictures beyond it.
    EXPECT_GE(a.x(), -1e-9);
    EXPECT_GE(a.y(), -1e-9);
    EXPECT_LE(a.x(), image.width() + 1e-9);
    EXPECT_LE(a.y(), image.height() + 1e-9);
  }
  EXPECT_GT(twice, 0) << "clockwise on the screen";
  const double rectangle = static_cast<double>(image.width()) * image.height();
  EXPECT_LE(twice / 2, most_covered * rectangle + 1e-6);

  // The triangles fill the outline once over: as many as a simple polygon takes, each turning as it does, their
  // areas adding up to its own, and no two overlapping (a point inside one lies in no other).
  ASSERT_EQ(shape.triangles.size() + 2, outline.size());
  const auto corner = [&outline](uint8_t i) { return outline.at(i); };
  const auto turn = [](QPointF a, QPointF b, QPointF p) {
    return (b.x() - a.x()) * (p.y() - a.y()) - (b.y() - a.y()) * (p.x() - a.x());
  };
  double triangles = 0;
  for (const auto& [a, b, c] : shape.triangles) {
    const double t = turn(corner(a), corner(b), corner(c));
    EXPECT_GT(t, 0);
    triangles += t;
  }
  EXPECT_NEAR(triangles, twice, 1e-6 * twice);
  // Strictly inside where `margin` is positive, or on its sides too where it is negative.
  const auto in_triangle = [&](const std::array<uint8_t, 3>& t, QPointF p, double margin) {
    return turn(corner(t[0]), corner(t[1]), p) > margin && turn(corner(t[1]), corner(t[2]), p) > margin &&
           turn(corner(t[2]), corner(t[0]), p) > margin;
  };
  const auto inside = [&](QPointF p) {
    int within = 0;
    bool held = false;
    for (const auto& t : shape.triangles) {
      within += in_triangle(t, p, 1e-9) ? 1 : 0;
      held = held || in_triangle(t, p, -1e-9);
    }
    EXPECT_LE(within, 1) << "at " << p.x() << ", " << p.y();
    return held;
  };
  // Every point at which the picture shows anything lies inside, so that drawing over the outline changes no pixel.
  int outside = 0;
  for (double y = 0.125; y < image.height(); y += 0.25) {
    for (double x = 0.125; x < image.width(); x += 0.25) {
      if (FilteredAlpha(image, {x, y}) > 0 && !inside({x, y})) ++outside;
    }
  }
  EXPECT_EQ(outside, 0);
}

TEST(SpriteLayerPictures, AreDrawnOverAnOutlineThatHoldsAllThatShows) {
  struct Case {
    const char* what;
    QSize size;
    std::function<void(QPainter&)> paint;
    // The most of its cut rectangle that the outline may cover, a little above what it covers, and the most corners it
    // may have.
    double most_covered;
    size_t most_corners;
  };
  constexpr size_t kAnyCorners = ui::kOutlineCorners;
  // A picture's cuts pay where the pixels that they save outweigh the blocks of pixels that its triangles' shared
  // sides cost the fill twice: a large blob is cut close, and the same blob small is given fewer triangles. Where what
  // shows leaves a hollow (the notch between a tail and its body, a crescent's, the gap between two parts) the outline
  // follows it, where any convex one would cover 0.85 of the tail's and the crescent's rectangles.
  const Case cases[] = {
      {"an opaque blob with transparent margins",
       {400, 240},
       [](QPainter& p) { p.drawEllipse(QRectF(80, 48, 280, 120)); },
       0.845,
       8},
      {"a blob with a tail",
       {400, 240},
       [](QPainter& p) {
         p.drawEllipse(QRectF(40, 60, 240, 120));
         p.drawPolygon(QPolygonF({QPointF(260, 120), QPointF(360, 50), QPointF(360, 190)}));
       },
       0.74,
       kAnyCorners},
      {"two blobs apart, which no hull holds closely",
       {400, 240},
       [](QPainter& p) {
         p.drawEllipse(QRectF(10, 10, 100, 100));
         p.drawEllipse(QRectF(290, 130, 100, 100));
       },
       0.5,
       kAnyCorners},
      {"a crescent, whose hollow its outline leaves out",
       {300, 300},
       [](QPainter& p) {
         QPainterPath crescent;
         crescent.addEllipse(QRectF(10, 10, 280, 280));
         QPainterPath bite;
         bite.addEllipse(QRectF(90, 10, 280, 280));
         p.drawPath(crescent.subtracted(bite));
       },
       0.53,
       kAnyCorners},
      {"a thin diagonal stroke",
       {400, 240},
       [](QPainter& p) { p.drawLine(QPointF(40, 40), QPointF(360, 200)); },
       0.06,
       8},
      {"a small blob", {50, 30}, [](QPainter& p) { p.drawEllipse(QRectF(10, 6, 30, 16)); }, 0.94, 4},
      {"a square that fills its rectangle",
       {100, 60},
       [](QPainter& p) { p.fillRect(QRectF(30, 20, 40, 20), Qt::black); },
       0.94,
       8},
      {"nothing", {100, 60}, [](QPainter&) {}, 1, 4},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    const QImage whole = Painted(test.size, test.paint, QPen(Qt::black, 3));
    // As a layer draws it: cut to what shows, then over its outline.
    const QImage image = whole.copy(ui::ShownBounds(whole));
    const ui::ShownShape shape = ui::ShownOutline(image);
    ExpectDrawsAllThatShows(image, shape, test.most_covered, test.most_corners);
    EXPECT_TRUE(ui::HoldsShown(image, shape));

    // The outline that the packer cuts from the picture drawn at twice its size, in fractions of its sides, fits it
    // as drawn at its own size, little larger than the one found there; and a picture that shows elsewhere is not
    // fitted by it.
    const QImage twice_whole = Painted(test.size * 2, test.paint, QPen(Qt::black, 3), 2);
    const QRect twice_kept = ui::ShownBounds(twice_whole);
    ui::ShownShape cut = ui::ShownOutline(twice_whole.copy(twice_kept));
    const QRect kept = ui::ShownBounds(whole);
    for (QPointF& corner : cut.corners) {
      corner = {(corner.x() + twice_kept.x()) / twice_whole.width() * whole.width() - kept.x(),
                (corner.y() + twice_kept.y()) / twice_whole.height() * whole.height() - kept.y()};
    }
    const std::optional<ui::ShownShape> fitted = ui::FitOutline(image, cut);
    ASSERT_TRUE(fitted);
    ExpectDrawsAllThatShows(image, *fitted, test.most_covered + 0.06, kAnyCorners);
  }
}

// Inside the core, linear filtering reads opaque pixels alone, so that drawn without blending it shows what it shows
// blended; of the rectangles that hold so, it is the largest.
TEST(SpriteLayerPictures, AnOpaqueCoreIsTheLargestRectangleInsideWhichFilteringReadsOnlyOpaquePixels) {
  struct Case {
    const char* what;
    std::vector<QRect> opaque;
    // A pixel left translucent within them.
    std::optional<QPoint> translucent;
    QRectF core;
  };
  const Case cases[] = {
      {"nothing opaque", {}, std::nullopt, {}},
      {"one pixel: no area between centres", {{3, 3, 1, 1}}, std::nullopt, {}},
      {"a row of pixels: no area", {{1, 2, 8, 1}}, std::nullopt, {}},
      {"two by two", {{4, 2, 2, 2}}, std::nullopt, {4.5, 2.5, 1, 1}},
      {"the whole picture", {{0, 0, 10, 8}}, std::nullopt, {0.5, 0.5, 9, 7}},
      {"the larger of two blocks", {{0, 0, 3, 3}, {5, 1, 5, 6}}, std::nullopt, {5.5, 1.5, 4, 5}},
      {"a cross: its larger arm", {{4, 0, 2, 8}, {0, 3, 10, 3}}, std::nullopt, {0.5, 3.5, 9, 2}},
      {"a pixel that lets a little through splits the block", {{0, 0, 10, 8}}, QPoint(3, 4), {4.5, 0.5, 5, 7}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    QImage image(10, 8, QImage::Format_ARGB32_Premultiplied);
    image.fill(qRgba(20, 10, 5, 128));
    for (const QRect& block : test.opaque) {
      for (int y = block.top(); y <= block.bottom(); ++y) {
        for (int x = block.left(); x <= block.right(); ++x) image.setPixel(x, y, qRgba(200, 100, 50, 255));
      }
    }
    if (test.translucent) image.setPixel(*test.translucent, qRgba(200, 100, 50, 254));
    EXPECT_EQ(ui::OpaqueCore(image), test.core);
    EXPECT_EQ(ui::OpaqueCore(image.convertToFormat(QImage::Format_RGBA8888_Premultiplied)), test.core);
  }
}

// A fish's body as its texture is made: every point of its core filters to an opaque pixel.
TEST_F(SpriteLayerTest, AFishsCoreFiltersToOpaquePixelsAlone) {
  const ui::Artwork::Ptr artwork = ui::PictureLibrary::Get().Find("Art/Fish/Angelfish/body");
  ASSERT_NE(artwork, nullptr);
  const QImage whole = ui::RenderPicture(*artwork, QSize(113, 150), {}, {});
  const QImage image = whole.copy(ui::ShownBounds(whole));
  const QRectF core = ui::OpaqueCore(image);
  ASSERT_FALSE(core.isEmpty());
  EXPECT_GT(core.width() * core.height(), 0.2 * image.width() * image.height());
  constexpr int kSteps = 24;
  for (int i = 0; i <= kSteps; ++i) {
    for (int k = 0; k <= kSteps; ++k) {
      const QPointF at(core.x() + core.width() * i / kSteps, core.y() + core.height() * k / kSteps);
      EXPECT_EQ(FilteredAlpha(image, at), 255) << at.x() << "," << at.y();
    }
  }
}

TEST(SpriteLayerPictures, AnOutlineHoldsWhatShowsOnlyWhereItFillsItOnce) {
  QImage image(QSize(40, 30), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.fillRect(QRect(10, 8, 20, 14), Qt::black);
  }
  // The pixels that show span 10 to 30 across and 8 to 22 down; filtering reads half a pixel further.
  const auto shape = [](std::vector<QPointF> corners, std::vector<std::array<uint8_t, 3>> triangles) {
    return ui::ShownShape{std::move(corners), std::move(triangles)};
  };
  const std::vector<std::array<uint8_t, 3>> two = {{0, 1, 2}, {0, 2, 3}};
  const struct {
    const char* what;
    ui::ShownShape shape;
    bool holds;
  } cases[] = {
      {"the square that filtering reads", shape({{9.5, 7.5}, {30.5, 7.5}, {30.5, 22.5}, {9.5, 22.5}}, two), true},
      {"the whole rectangle", shape({{0, 0}, {40, 0}, {40, 30}, {0, 30}}, two), true},
      {"a quarter of a pixel short on one side", shape({{9.5, 7.5}, {30.25, 7.5}, {30.25, 22.5}, {9.5, 22.5}}, two),
       false},
      {"a notch into what shows, between the corners of the squares",
       shape({{9.5, 7.5}, {20, 7.5}, {20.2, 12.2}, {20.4, 7.5}, {30.5, 7.5}, {30.5, 22.5}, {9.5, 22.5}},
             {{0, 1, 2}, {2, 3, 4}, {0, 2, 4}, {0, 4, 5}, {0, 5, 6}}),
       false},
      {"a notch thinner than a row, between the rows' lines",
       shape({{9.5, 7.5}, {30.5, 7.5}, {30.5, 22.5}, {9.5, 22.5}, {9.5, 13}, {20, 12.8}, {9.5, 12.6}},
             {{0, 1, 5}, {1, 2, 5}, {2, 3, 5}, {3, 4, 5}, {5, 6, 0}}),
       false},
      {"sides that cross", shape({{0, 0}, {40, 30}, {40, 0}, {0, 30}}, two), false},
      {"a triangle turned the other way, which draws over another",
       shape({{0, 0}, {40, 0}, {40, 30}, {0, 30}}, {{0, 1, 2}, {0, 3, 2}}), false},
      {"beyond the picture's rectangle", shape({{-1, 0}, {40, 0}, {40, 30}, {-1, 30}}, two), false},
      {"too few triangles", shape({{0, 0}, {40, 0}, {40, 30}, {0, 30}}, {{0, 1, 2}}), false},
  };
  for (const auto& test : cases) EXPECT_EQ(ui::HoldsShown(image, test.shape), test.holds) << test.what;
  // A cut outline too small grows until it holds what shows, and then each corner moves back as far as it still
  // holds: the left side, half a pixel short, to the square that filtering reads, and the right, two short, no
  // further than where the growth took it (along its corners' diagonals). One of another picture does not fit.
  const std::optional<ui::ShownShape> grown =
      ui::FitOutline(image, shape({{10, 8}, {28.5, 8}, {28.5, 22}, {10, 22}}, two));
  ASSERT_TRUE(grown);
  const std::vector<QPointF> fitted = {{9.5, 7.5}, {30.5, 6}, {30.5, 24}, {9.5, 22.5}};
  for (size_t i = 0; i < fitted.size(); ++i) {
    EXPECT_NEAR(grown->corners[i].x(), fitted[i].x(), 1e-9) << i;
    EXPECT_NEAR(grown->corners[i].y(), fitted[i].y(), 1e-9) << i;
  }
  EXPECT_FALSE(ui::FitOutline(image, shape({{0, 0}, {8, 0}, {8, 8}, {0, 8}}, two)));
}

// Whether drawing over the outline shows all that the picture shows and fills no point twice: its corners lie within
// the picture's rectangle, as many triangles as a simple polygon takes turn as it does and add up to its area, no
// point on a grid of eighths of a pixel lies inside two, and every such point at which filtering reads anything lies
// inside one.
bool ShowsAllOnce(const QImage& image, const ui::ShownShape& shape) {
  const std::vector<QPointF>& corners = shape.corners;
  const size_t n = corners.size();
  if (n < 3 || shape.triangles.size() + 2 != n) return false;
  double twice = 0;
  for (size_t i = 0; i < n; ++i) {
    const QPointF& a = corners[i];
    const QPointF& b = corners[(i + 1) % n];
    if (a.x() < -1e-9 || a.y() < -1e-9 || a.x() > image.width() + 1e-9 || a.y() > image.height() + 1e-9) return false;
    twice += a.x() * b.y() - b.x() * a.y();
  }
  const auto turn = [](QPointF a, QPointF b, QPointF p) {
    return (b.x() - a.x()) * (p.y() - a.y()) - (b.y() - a.y()) * (p.x() - a.x());
  };
  double triangles = 0;
  for (const auto& t : shape.triangles) {
    if (t[0] >= n || t[1] >= n || t[2] >= n) return false;
    const double area = turn(corners[t[0]], corners[t[1]], corners[t[2]]);
    if (area * twice < 0) return false;
    triangles += area;
  }
  if (std::abs(triangles - twice) > 1e-6 * std::abs(twice) + 1e-9) return false;
  for (double y = 1.0 / 16; y < image.height(); y += 0.125) {
    for (double x = 1.0 / 16; x < image.width(); x += 0.125) {
      // Strictly inside where `margin` is positive, or on its sides too where it is negative.
      const double sign = twice > 0 ? 1 : -1;
      const QPointF p(x, y);
      const auto in = [&](const std::array<uint8_t, 3>& t, double margin) {
        return sign * turn(corners[t[0]], corners[t[1]], p) > margin &&
               sign * turn(corners[t[1]], corners[t[2]], p) > margin &&
               sign * turn(corners[t[2]], corners[t[0]], p) > margin;
      };
      int within = 0;
      bool inside = false;
      for (const auto& t : shape.triangles) {
        within += in(t, 1e-9) ? 1 : 0;
        inside = inside || in(t, -1e-9);
      }
      if (within > 1 || (!inside && FilteredAlpha(image, p) > 0)) return false;
    }
  }
  return true;
}

// The check that an outline cut ahead still fits the picture as drawn takes none that would leave a pixel out or draw
// one twice: of the outlines found for small pictures, each corner moved a little every way, and the triangles
// taken as a fan from each corner, each either way round, it takes only those that show all once, and it takes some
// and refuses some.
TEST(SpriteLayerPictures, AnOutlineIsHeldOnlyWhereDrawingOverItShowsAllOnce) {
  const std::function<void(QPainter&)> pictures[] = {
      [](QPainter& p) { p.fillRect(QRectF(10, 8, 20, 14), Qt::black); },
      [](QPainter& p) { p.drawEllipse(QRectF(4, 3, 40, 22)); },
      [](QPainter& p) {
        p.drawEllipse(QRectF(3, 8, 26, 14));
        p.drawPolygon(QPolygonF({QPointF(26, 15), QPointF(44, 4), QPointF(44, 26)}));
      },
      [](QPainter& p) {
        p.drawEllipse(QRectF(2, 2, 14, 14));
        p.drawEllipse(QRectF(30, 14, 14, 14));
      },
  };
  int held = 0;
  int refused = 0;
  for (size_t picture = 0; picture < std::size(pictures); ++picture) {
    SCOPED_TRACE(picture);
    const QImage image = Painted(QSize(48, 30), pictures[picture]);
    const ui::ShownShape found = ui::ShownOutline(image);
    ASSERT_TRUE(ShowsAllOnce(image, found));
    ASSERT_TRUE(ui::HoldsShown(image, found));
    std::vector<ui::ShownShape> tried;
    const size_t n = found.corners.size();
    for (size_t i = 0; i < n; ++i) {
      for (const QPointF by : {QPointF(0.25, 0), QPointF(-0.25, 0), QPointF(0, 0.25), QPointF(0, -0.25),
                               QPointF(0.6, 0.6), QPointF(-0.6, -0.6), QPointF(0.6, -0.6), QPointF(-0.6, 0.6),
                               QPointF(1.5, 0), QPointF(-1.5, 0), QPointF(0, 1.5), QPointF(0, -1.5)}) {
        ui::ShownShape moved = found;
        moved.corners[i] += by;
        tried.push_back(std::move(moved));
      }
      ui::ShownShape fan = found;
      fan.triangles.clear();
      for (size_t k = 1; k + 1 < n; ++k) {
        fan.triangles.push_back(
            {static_cast<uint8_t>(i), static_cast<uint8_t>((i + k) % n), static_cast<uint8_t>((i + k + 1) % n)});
      }
      tried.push_back(std::move(fan));
    }
    // And each of them the other way round, as an outline cut ahead may run: the outline found holds so too.
    const auto reversed = [n](ui::ShownShape shape) {
      std::ranges::reverse(shape.corners);
      for (auto& triangle : shape.triangles) {
        for (uint8_t& corner : triangle) corner = static_cast<uint8_t>(n - 1 - corner);
        std::ranges::reverse(triangle);
      }
      return shape;
    };
    EXPECT_TRUE(ui::HoldsShown(image, reversed(found)));
    for (size_t k = 0, count = tried.size(); k < count; ++k) tried.push_back(reversed(tried[k]));
    for (const ui::ShownShape& shape : tried) {
      const bool holds = ui::HoldsShown(image, shape);
      if (holds) {
        ++held;
        EXPECT_TRUE(ShowsAllOnce(image, shape)) << ui::OutlineText(shape);
      } else {
        ++refused;
      }
    }
  }
  EXPECT_GT(held, 20);
  EXPECT_GT(refused, 20);
}

// The packer cuts an outline from the picture drawn larger than the window will draw it, and counts its cost in the
// window's pixels: there the blocks along its sides and diagonals weigh more against the pixels inside, so that cut for
// a drawing at a sixth of the size, the same blob keeps fewer corners and covers more.
TEST(SpriteLayerPictures, AnOutlineCutAheadIsChosenAtTheSizeThatItIsDrawn) {
  const QImage whole =
      Painted(QSize(400, 240), [](QPainter& painter) { painter.drawEllipse(QRectF(80, 48, 280, 120)); });
  const QImage image = whole.copy(ui::ShownBounds(whole));
  const ui::ShownShape own = ui::ShownOutline(image);
  const ui::ShownShape small = ui::ShownOutline(image, ui::OutlineKinds::All, 6);
  EXPECT_TRUE(ui::HoldsShown(image, small));
  EXPECT_LT(small.corners.size(), own.corners.size());
  EXPECT_GT(AreaWithin(small.corners), AreaWithin(own.corners));
}

TEST(SpriteLayerPictures, AnOutlineIsCarriedAsTextAndOnlyAWholeOneIsRead) {
  const ui::ShownShape shape{{{0.25, 0}, {1, 0.5}, {0.5, 1}, {0, 0.125}}, {{0, 1, 2}, {0, 2, 3}}};
  const std::optional<ui::ShownShape> back = ui::ParseOutline(ui::OutlineText(shape));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->corners, shape.corners);
  EXPECT_EQ(back->triangles, shape.triangles);
  // A triangle is the fewest corners that an outline has.
  const ui::ShownShape triangle{{{0, 0}, {1, 0}, {0.5, 1}}, {{0, 1, 2}}};
  const std::optional<ui::ShownShape> three = ui::ParseOutline(ui::OutlineText(triangle));
  ASSERT_TRUE(three);
  EXPECT_EQ(three->corners, triangle.corners);
  for (const char* text : {
           "",
           "corners 0 0 1 0 1 1 0 1\n",
           "corners 0 0 1 0 1 1 0 1\ntriangles 0 1 2 0 2 4\n",
           "corners 0 0 1 0 1 1 0 1\ntriangles 0 1 2\n",
           "corners 0 0 1.5 0 1 1 0 1\ntriangles 0 1 2 0 2 3\n",
           "corners 0 0 1 0 1 1 0\ntriangles 0 1 2 0 2 3\n",
           "corners 0 0 1 0 x 1 0 1\ntriangles 0 1 2 0 2 3\n",
           "outline 0 0 1 0 1 1 0 1\ntriangles 0 1 2 0 2 3\n",
           "corners 0 0 1 0 1 1 0 1\noutline 0 1 2 0 2 3\n",
           "corners -0.5 0 1 0 1 1 0 1\ntriangles 0 1 2 0 2 3\n",
           "corners 0 -0.5 1 0 1 1 0 1\ntriangles 0 1 2 0 2 3\n",
           "corners 0 0 1 0 1 1.5 0 1\ntriangles 0 1 2 0 2 3\n",
           "corners 0 0 1 1\ntriangles\n",
       }) {
    EXPECT_FALSE(ui::ParseOutline(text)) << text;
  }
}

TEST_F(SpriteLayerTest, TheKeptDrawingIsTheDrawingWorkedOutAnewAndOnlyWhatChangedIsStampedLater) {
  SpriteLayer layer;
  std::vector<std::string> names;
  // By their ids, which the layer gives out again once their entries go.
  const auto add = [&](Id parent, const char* name, SpriteLayer::Entry entry) {
    entry.draws = entry.draws || std::string_view(name) != "group";
    const Id id = layer.Add(parent, entry);
    names.resize(std::max(names.size(), static_cast<size_t>(id) + 1));
    names[static_cast<size_t>(id)] = name;
    return id;
  };
  const Id fish = add(SpriteLayer::kLayer, "fish", {.place = {100, 50}});
  const Id tail = add(fish, "tail", {.place = {-20, 0}, .rotation = 15, .size = {10, 10}, .z = -1});
  const Id body = add(fish, "body", {.size = {40, 20}});
  const Id group = add(fish, "group", {.place = {5, 5}, .opacity = 0.5f});
  const Id eye = add(group, "eye", {.place = {3, 2}});
  const Id other = add(SpriteLayer::kLayer, "other", {.place = {300, 10}, .scale = 2});
  add(other, "fin", {.place = {1, 1}});

  uint64_t seen = 0;
  // What was stamped since the last look, and whether the order changed; the kept list always matches a fresh one.
  const auto look = [&] {
    std::vector<SpriteLayer::Drawn> fresh;
    layer.Draw(fresh);
    const std::vector<SpriteLayer::Drawn>& kept = layer.Drawing();
    EXPECT_EQ(kept.size(), fresh.size());
    std::string stamped;
    for (size_t i = 0; i < std::min(kept.size(), fresh.size()); ++i) {
      EXPECT_EQ(kept[i].id, fresh[i].id);
      EXPECT_EQ(kept[i].opacity, fresh[i].opacity);
      for (const Vec2 point : {Vec2(0), Vec2(7, -3)}) {
        EXPECT_NEAR(kept[i].to_layer.Map(point).x, fresh[i].to_layer.Map(point).x, 1e-3);
        EXPECT_NEAR(kept[i].to_layer.Map(point).y, fresh[i].to_layer.Map(point).y, 1e-3);
      }
      if (kept[i].changed > seen) stamped += (stamped.empty() ? "" : " ") + names.at(static_cast<size_t>(kept[i].id));
    }
    const bool reordered = layer.OrderChanged() > seen;
    seen = layer.Now();
    return std::pair(reordered, stamped);
  };
  EXPECT_EQ(look(), std::pair(true, std::string("tail fish body eye other fin")));
  struct Change {
    const char* what;
    std::function<void()> change;
    bool reordered;
    const char* stamped;
  };
  Id gill = SpriteLayer::kLayer;
  Id scale = SpriteLayer::kLayer;
  const Change changes[] = {
      {"nothing", [] {}, false, ""},
      {"a picture moved",
       [&] {
         layer.Edit(body).place = {2, 2};
       },
       false, "body"},
      {"a picture turned", [&] { layer.Edit(tail).rotation = 30; }, false, "tail"},
      {"what holds others moved",
       [&] {
         layer.Edit(fish).place = {90, 60};
       },
       false, "tail fish body eye"},
      {"a group faded, and a picture in it moved",
       [&] {
         layer.Edit(eye).place = {4, 4};
         layer.Edit(group).opacity = 0.25f;
       },
       false, "eye"},
      {"a picture at the top moved",
       [&] {
         layer.Edit(other).place = {310, 10};
       },
       false, "other fin"},
      {"the group faded again as it was put in front",
       [&] {
         layer.Edit(group).opacity = 0.75f;
         layer.Edit(group).z = 1;
       },
       true, "tail fish body eye other fin"},
      {"a picture in the group moved alone",
       [&] {
         layer.Edit(eye).place = {5, 4};
       },
       false, "eye"},

      {"the depth changed", [&] { layer.Edit(body).z = -2; }, true, "body tail fish eye other fin"},
      {"a group hidden", [&] { layer.Edit(group).visible = false; }, true, "body tail fish other fin"},
      {"a picture moved in the hidden group",
       [&] {
         layer.Edit(eye).place = {9, 9};
       },
       false, ""},
      {"the group shown again", [&] { layer.Edit(group).visible = true; }, true, "body tail fish eye other fin"},
      {"a picture no longer drawn", [&] { layer.Edit(tail).draws = false; }, true, "body fish eye other fin"},
      {"the picture no longer drawn moved",
       [&] {
         layer.Edit(tail).place = {-25, 0};
       },
       false, ""},
      {"the siblings' order changed", [&] { layer.SetSiblingIndex(other, 0); }, true, "other fin body fish eye"},
      {"a picture moved to another parent", [&] { layer.SetParent(eye, other); }, true, "other fin eye body fish"},
      {"an entry and all below it removed", [&] { layer.Remove(other); }, true, "body fish"},
      {"a picture added",
       [&] {
         gill = add(fish, "gill", {.place = {0, 9}});
       },
       true, "body fish gill"},
      {"another added",
       [&] {
         scale = add(fish, "scale", {.place = {0, 12}});
       },
       true, "body fish gill scale"},
      {"a picture placed after another", [&] { layer.PlaceAfter(gill, scale); }, true, "body fish scale gill"},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    change.change();
    EXPECT_EQ(look(), std::pair(change.reordered, std::string(change.stamped)));
  }
}

TEST_F(SpriteLayerTest, TheLayersItemDrawsThePicturesAsThePictureItemsDo) {
  // A fish of three parts, one flashing, one half faded and mirrored, one moved by a texture offset, posed as a
  // template and its clip leave them.
  Node& scene = Make(R"(
    Item {
      width: 1920; height: 1080
      Item {
        objectName: "fish"; x: 700; y: 500
        Sprite { objectName: "tail"; source: "Art/Fish/Angelfish/tail"; x: -75.0; y: -32.0; width: 49; height: 65
                 transformOrigin: Item.Right; opacity: 0.5; mirror: true }
        Sprite { objectName: "body"; source: "Art/Fish/Angelfish/body"; x: -51.0; y: -77.0; width: 113; height: 150
                 flash: 1 }
        Sprite { objectName: "fin"; source: "Art/Fish/Angelfish/fin"; x: -15.0; y: 17.0; width: 44; height: 62
                 z: -1; textureOffset: Qt.point(0.25, 0.5); presence: 0.8 }
      }
    })");
  Node& fish = scene.Child("fish");
  fish.SetLocalScale(2);
  fish.SetLocalAngle(40);
  fish.Child("tail").Item().setRotation(-13);
  fish.Child("body").Item().setScale(1.1);
  Step();
  const QImage items(QString::fromStdString(Screenshot("SpriteLayerTest-items").string()));

  ui::SpriteLayerItem* layer_item = &LayerItemOver(scene);
  SpriteLayer& layer = layer_item->Layer();
  const Id fish_id = layer.Add(SpriteLayer::kLayer, EntryOf(fish));
  for (const char* part : {"tail", "body", "fin"}) {
    const Node& node = fish.Child(part);
    const QQuickItem& item = node.Item();
    const Id id = layer.Add(fish_id, EntryOf(node));
    layer_item->SetLook(id,
                        {.artwork = ui::PictureLibrary::Get().Find(item.property("source").toString().toStdString()),
                         .mode = ui::PictureItem::Fit,
                         .effects = {.mirror = item.property("mirror").toBool(),
                                     .flash = item.property("flash").toReal(),
                                     .ice = 0,
                                     .frost = 0},
                         .texture_offset = item.property("textureOffset").toPointF(),
                         .presence = item.property("presence").toReal()});
  }
  fish.SetActive(false);
  layer_item->Changed();
  Step();
  const QImage drawn(QString::fromStdString(Screenshot("SpriteLayerTest-layer").string()));
  EXPECT_EQ(layer_item->DrawnPictures(), 6u) << "the offset picture is four patches";
  // Nothing is drawn without the layer, so that the comparison cannot pass on an empty screen.
  layer_item->setVisible(false);
  Step();
  const QImage neither(QString::fromStdString(Screenshot("SpriteLayerTest-neither").string()));
  EXPECT_GT(Differing(items, neither), 0.01);
  EXPECT_LT(Differing(items, drawn), 0.0005);
}

// A fish of a template that a sprite layer draws, and the same template drawn with items.
constexpr const char* kFishTemplate = R"(
    Item {
      objectName: "fish"; x: 600; y: 400; %1
      Item {
        objectName: "rotate"
        Sprite { id: tail; objectName: "tail"; source: "Art/Fish/Angelfish/tail"; x: -75.0; y: -32.0; width: 49
                 height: 65; transformOrigin: Item.Right }
        Sprite { id: body; objectName: "body"; source: "Art/Fish/Angelfish/body"; x: -51.0; y: -77.0; width: 113
                 height: 150
                 Sprite { source: "Art/Fish/Angelfish/fin"; x: 30; y: 90; width: 44; height: 62; rotation: 20
                          transformOrigin: Item.Top; z: -1 } }
      }
      Clips {
        initial: "Swim"
        Clip {
          name: "Swim"; length: 0.7; loop: true
          Track { target: tail; property: "rotation"; keys: [-13, 13, -13]; smooth: true }
          Track { target: body; property: "scale"; keys: [1, 1.2, 1] }
          Track { target: body; property: "x"; keys: [-51, -41, -51] }
        }
      }
    })";

Node& MakeFish(test::EngineTest& test, bool batched) {
  return test.Make(QString(kFishTemplate).arg(batched ? "Node.batched: true" : "").toStdString());
}

void ExpectSameWorld(const Node& drawn, const Node& items) {
  SCOPED_TRACE(items.Path());
  for (const Vec2 point : {Vec2(0), Vec2(30, -20), Vec2(-100, 45)}) {
    const Vec2 a = drawn.LocalToWorld(point);
    const Vec2 b = items.LocalToWorld(point);
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
  }
  EXPECT_NEAR(drawn.Angle(), items.Angle(), 1e-2);
  const Vec3 local_a = drawn.LocalPosition();
  const Vec3 local_b = items.LocalPosition();
  EXPECT_NEAR(local_a.x, local_b.x, 1e-3);
  EXPECT_NEAR(local_a.y, local_b.y, 1e-3);
  EXPECT_EQ(drawn.Size(), items.Size());
}

// What a widget reads and writes of its picture by name is the same whether a layer draws it or its item holds it;
// what a layer cannot draw (a part of a picture, a tint) it refuses, and a name that neither knows fails both.
TEST_F(SpriteLayerTest, APicturesPropertiesReadAndWriteAlikeDrawnByALayerOrWithItems) {
  const auto read_all = [](const ui::Properties& picture) {
    return std::vector<QVariant>{picture.Get("source"),       picture.Get("glyph"),      picture.Get("nativeSize"),
                                 picture.Get("mirror"),       picture.Get("flash"),      picture.Get("ice"),
                                 picture.Get("frost"),        picture.Get("presence"),   picture.Get("textureOffset"),
                                 picture.Get("mode").toInt(), picture.Get("fillAmount"), picture.Get("color")};
  };
  std::vector<std::vector<QVariant>> seen[2];
  for (const bool batched : {false, true}) {
    SCOPED_TRACE(batched ? "drawn by a layer" : "with items");
    Node& body = MakeFish(*this, batched).Child("body");
    ASSERT_EQ(body.Body().IsEntry(), batched);
    const ui::Properties picture(body.Require<ui::Sprite>());
    seen[batched].push_back(read_all(picture));
    picture.SetText("source", "Art/Fish/Angelfish/tail");
    picture.SetFlag("mirror", true);
    picture.SetNumber("flash", 0.5);
    picture.SetNumber("ice", 0.25);
    picture.SetNumber("frost", 0.75);
    picture.SetNumber("presence", 0.5);
    picture.SetPoint("textureOffset", {0.125f, 0.5f});
    picture.SetNumber("fillAmount", 1);
    picture.SetColor("color", Color{1, 1, 1, 1});
    seen[batched].push_back(read_all(picture));
    EXPECT_EQ(picture.Point("nativeSize"), Vec2(49, 65)) << "the tail's own size";
    picture.SetText("glyph", "🐠");
    seen[batched].push_back(read_all(picture));
    picture.SetText("glyph", "");
    test::ExpectError("there is no picture \"Art/none\"");
    picture.SetText("source", "Art/none");
    seen[batched].push_back(read_all(picture));
    EXPECT_THROW(picture.Get("nonsense"), std::logic_error);
    EXPECT_THROW(picture.SetNumber("nonsense", 1), std::logic_error);
    if (batched) {
      EXPECT_THROW(picture.SetNumber("fillAmount", 0.5), std::logic_error);
      EXPECT_THROW(picture.SetColor("color", Color{1, 0, 0, 1}), std::logic_error);
    } else {
      EXPECT_EQ(picture.Text("objectName"), "body") << "the first of an item's properties";
    }
  }
  ASSERT_EQ(seen[0].size(), seen[1].size());
  for (size_t step = 0; step < seen[0].size(); ++step) EXPECT_EQ(seen[0][step], seen[1][step]) << "step " << step;
}

// A world point in an item's own terms: from its top left corner, y down, whatever its pivot and place.
TEST_F(SpriteLayerTest, AWorldPointIsReadFromTheItemsTopLeftCornerDownwards) {
  for (const bool batched : {false, true}) {
    SCOPED_TRACE(batched ? "drawn by a layer" : "with items");
    const Node& tail = MakeFish(*this, batched).Child("tail");
    const Rect rect = tail.LocalRect();
    const Vec2 top_left = ui::WorldToItem(tail, tail.LocalToWorld({rect.x, rect.y + rect.height}));
    const Vec2 bottom_right = ui::WorldToItem(tail, tail.LocalToWorld({rect.x + rect.width, rect.y}));
    EXPECT_NEAR(top_left.x, 0, 1e-3);
    EXPECT_NEAR(top_left.y, 0, 1e-3);
    EXPECT_NEAR(bottom_right.x, 49, 1e-3);
    EXPECT_NEAR(bottom_right.y, 65, 1e-3);
  }
}

// A picture faded out wholly would fill its pixels with nothing: it keeps its place, and its triangles are drawn
// without area until it shows again, however faintly.
TEST_F(SpriteLayerTest, APictureFadedOutWhollyFillsNoPixels) {
  const auto [scene, layer_item, layer, id] = AngelfishAlone();
  for (const float opacity : {1.0f, 0.0f, 0.004f}) {
    SCOPED_TRACE(opacity);
    layer.Edit(id).opacity = opacity;
    layer_item->Changed();
    Step();
    // The window is drawn as it is taken.
    Screenshot("SpriteLayerTest-faded");
    const std::vector<ui::SpriteLayerItem::Drawn> drawn = layer_item->LastDrawn();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].triangles.empty(), opacity == 0);
    EXPECT_EQ(drawn[0].filled > 0, opacity > 0);
    EXPECT_EQ(drawn[0].triangles.size() + 2, opacity > 0 ? drawn[0].outline.size() : 2);
  }
}

// What the layer says it drew of a lone fish: its quad as the picture's frame within the entry's rectangle, its
// outline within that and more than a rectangle, the area that outline fills, and the picture's presence in its
// opacity; moved, all of it moves with the fish and fills as much, and grown, it is drawn at more pixels.
TEST_F(SpriteLayerTest, WhatALayerDrewOfAPictureIsItsFrameItsOutlineAndTheAreaThatFills) {
  const auto [scene, layer_item, layer, id] = AngelfishAlone();
  const auto expect_drawn_within = [](const ui::SpriteLayerItem::Drawn& drawn, const QRectF& placed) {
    const std::array<QPointF, 4>& q = drawn.corners;
    EXPECT_NEAR(q[0].y(), q[1].y(), 1e-3);
    EXPECT_NEAR(q[1].x(), q[2].x(), 1e-3);
    EXPECT_NEAR(q[2].y(), q[3].y(), 1e-3);
    EXPECT_NEAR(q[3].x(), q[0].x(), 1e-3);
    const QRectF frame(q[0], q[2]);
    EXPECT_NEAR(frame.center().x(), placed.center().x(), 1e-3);
    EXPECT_NEAR(frame.center().y(), placed.center().y(), 1e-3);
    EXPECT_TRUE(placed.adjusted(-1e-3, -1e-3, 1e-3, 1e-3).contains(frame));
    EXPECT_GT(frame.width() * frame.height(), 0.5 * placed.width() * placed.height());
    ASSERT_GT(drawn.outline.size(), 4u) << "more than a rectangle";
    EXPECT_EQ(drawn.triangles.size() + 2, drawn.outline.size());
    for (const QPointF& corner : drawn.outline) {
      EXPECT_TRUE(frame.adjusted(-1e-3, -1e-3, 1e-3, 1e-3).contains(corner)) << corner.x() << ", " << corner.y();
    }
    EXPECT_NEAR(drawn.filled, AreaWithin(drawn.outline), 1e-3);
    EXPECT_LT(drawn.filled, 0.95 * frame.width() * frame.height());
    EXPECT_GT(drawn.filled, 0.4 * frame.width() * frame.height());
  };
  // The window is drawn as it is taken.
  const auto draw = [&, layer_item = layer_item] {
    layer_item->Changed();
    Step();
    Screenshot("SpriteLayerTest-drawn");
    return layer_item->LastDrawn();
  };
  std::vector<ui::SpriteLayerItem::Drawn> drawn = draw();
  ASSERT_EQ(drawn.size(), 1u);
  expect_drawn_within(drawn[0], QRectF(100, 50, 113, 150));
  EXPECT_EQ(drawn[0].opacity, 1);
  const QSize pixels = drawn[0].pixels;
  const qreal filled = drawn[0].filled;
  const std::vector<QPointF> outline = drawn[0].outline;

  layer.Edit(id).place = {130, 70};
  drawn = draw();
  ASSERT_EQ(drawn.size(), 1u);
  expect_drawn_within(drawn[0], QRectF(130, 70, 113, 150));
  EXPECT_NEAR(drawn[0].filled, filled, 1e-3);
  ASSERT_EQ(drawn[0].outline.size(), outline.size());
  for (size_t i = 0; i < outline.size(); ++i) {
    EXPECT_NEAR(drawn[0].outline[i].x(), outline[i].x() + 30, 1e-3);
    EXPECT_NEAR(drawn[0].outline[i].y(), outline[i].y() + 20, 1e-3);
  }
  EXPECT_EQ(drawn[0].pixels, pixels) << "moved, the same pixels";

  layer.Edit(id).scale = 2;
  drawn = draw();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_NEAR(drawn[0].pixels.width(), 2 * pixels.width(), 1);
  EXPECT_NEAR(drawn[0].pixels.height(), 2 * pixels.height(), 1);
  // Four times the area, less what the outline fitted closer at more pixels leaves out.
  EXPECT_GT(drawn[0].filled, 3.6 * filled);
  EXPECT_LT(drawn[0].filled, 4 * filled + 1e-3);

  // A look half present draws at half its entry's opacity, the entry moved or not.
  ui::SpriteLayerItem::Look half = *drawn[0].look;
  half.presence = 0.5;
  layer.Edit(id).opacity = 0.8f;
  layer_item->SetLook(id, half);
  drawn = draw();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_FLOAT_EQ(drawn[0].opacity, 0.4f);
  layer.Edit(id).place = {100, 50};
  drawn = draw();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_FLOAT_EQ(drawn[0].opacity, 0.4f);
}

// An opaque picture's core, which the layer draws apart without blending where it draws through OpenGL, hiding what
// lies under it from the layer's depth, is worked out only where its pixels let no light through and nothing fades
// it, as a core drawn so would not fade. The window drawn with and without the cores is held alike by the frame
// benchmark, which draws through OpenGL.
TEST_F(SpriteLayerTest, APicturesOpaqueCoreIsDrawnApartOnlyWhereNothingFadesIt) {
  const auto [scene, layer_item, layer, id] = AngelfishAlone();
  struct Case {
    const char* what;
    float opacity;
    qreal above;
    bool core;
  };
  const Case cases[] = {
      {"opaque", 1, 1, true},       {"faded a little", 0.99f, 1, false},
      {"faded out", 0, 1, false},   {"under a faded item", 1, 0.5, false},
      {"opaque again", 1, 1, true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    layer.Edit(id).opacity = test.opacity;
    scene.Item().setOpacity(test.above);
    layer_item->Changed();
    Step();
    // The window is drawn as it is taken.
    Screenshot("SpriteLayerTest-core");
    const std::vector<ui::SpriteLayerItem::Drawn> drawn = layer_item->LastDrawn();
    ASSERT_EQ(drawn.size(), 1u);
    ASSERT_EQ(drawn[0].core.size(), test.core ? 4u : 0u);
    if (!test.core) continue;
    // Within the picture's rectangle, and the most of it that is opaque: the body's middle.
    const QRectF placed(100, 50, 113, 150);
    const QRectF core = QPolygonF(QList<QPointF>(drawn[0].core.begin(), drawn[0].core.end())).boundingRect();
    EXPECT_TRUE(placed.contains(core)) << core.x() << "," << core.y() << " " << core.width() << "x" << core.height();
    EXPECT_GT(core.width() * core.height(), 0.2 * placed.width() * placed.height());
  }
}

TEST_F(SpriteLayerTest, ABatchedTemplatesNodesHaveNoItemsAndStandWhereItemsWouldAsTheCodeAndClipsMoveThem) {
  Node& drawn = MakeFish(*this, true);
  Node& items = MakeFish(*this, false);
  EXPECT_THROW(drawn.Item(), std::logic_error);
  EXPECT_THROW(drawn.Child("tail").Item(), std::logic_error);
  EXPECT_EQ(drawn.Child("rotate/body").Name(), "body");
  const auto both = [&](const std::function<void(Node&)>& change) {
    change(drawn);
    change(items);
  };
  const auto expect_all_alike = [&] {
    for (const char* part : {"rotate", "tail", "body"}) ExpectSameWorld(drawn.Child(part), items.Child(part));
    ExpectSameWorld(drawn, items);
  };
  expect_all_alike();
  both([](Node& fish) {
    fish.SetLocalPosition(Vec3(-300, 120, 4));
    fish.SetLocalAngle(35);
    fish.SetLocalScale(Vec3(1.5f, -1.5f, 1));
    fish.Child("rotate").SetOffset({10, -5});
    fish.Child("tail").SetLocalEuler({0, 50, 10});
    fish.Child("body").SetSize({120, 140});
  });
  StepFrames(7);
  expect_all_alike();
  both([](Node& fish) {
    fish.SetPosition(Vec2(1.5f, -2));
    fish.Child("body").SetPosition(Vec2(1, -1));
    fish.Child("tail").SetAngle(200);
  });
  StepFrames(5);
  expect_all_alike();
  both([](Node& fish) { fish.Require<ClipPlayer>().ResetPose(); });
  expect_all_alike();
  EXPECT_EQ(drawn.Child("body").Alpha(), 1);
  drawn.Child("body").SetAlpha(2);
  EXPECT_EQ(drawn.Child("body").Alpha(), 1);
}

// A drawn node's place in the world maps through its layer's item, whose map to the stage is kept: whatever moves an
// item above the layer, by the code, by Qt or by a transform added to it, moves the node as it moves the same node
// with items.
TEST_F(SpriteLayerTest, WhatMovesAnItemAboveALayerMovesTheNodesItDraws) {
  Node& outer = Node::Create("outer");
  Node& box = Node::Create("box", &outer);
  box.SetSize({400, 300});
  Node& drawn = MakeFish(*this, true);
  Node& items = MakeFish(*this, false);
  drawn.SetParent(box, false);
  items.SetParent(box, false);
  QQuickItem& item = box.Item();
  PoseTransform* added = nullptr;
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"the code's move", [&] { box.SetLocalPosition(Vec2(120, -40)); }},
      {"the code's turn and scale",
       [&] {
         box.SetLocalAngle(30);
         box.SetLocalScale(Vec3(1.5f, 0.5f, 1));
       }},
      {"Qt's x", [&] { item.setX(35); }},
      {"Qt's y", [&] { item.setY(70); }},
      {"Qt's scale and turn",
       [&] {
         item.setScale(0.75);
         item.setRotation(-20);
       }},
      {"Qt's origin", [&] { item.setTransformOrigin(QQuickItem::TopLeft); }},
      {"a size that moves the pivot",
       [&] {
         item.setSize({600, 100});
       }},
      {"a move of the item above", [&] { outer.SetLocalPosition(Vec2(-80, 25)); }},
      {"a new parent", [&] { box.SetParent(Tree::Get().SceneRoot(), false); }},
      {"a transform added",
       [&] {
         added = new PoseTransform(item);
         added->Set({.offset = {15, 9}, .scale = Vec3(2, 2, 1)});
       }},
      {"the added transform's change",
       [&] {
         added->Set({.offset = {-30, 4}});
       }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    ExpectSameWorld(drawn, items);
    ExpectSameWorld(drawn.Child("tail"), items.Child("tail"));
    change();
    ExpectSameWorld(drawn, items);
    ExpectSameWorld(drawn.Child("tail"), items.Child("tail"));
  }
}

TEST_F(SpriteLayerTest, ABatchedTemplateIsDrawnAsTheSameTemplateWithItems) {
  Node& items = MakeFish(*this, false);
  Node& drawn = MakeFish(*this, true);
  for (Node* fish : {&items, &drawn}) {
    fish->SetLocalAngle(-30);
    fish->Child("body").Require<ui::Sprite>().SetFloat(ui::Sprite::kHit, 1);
    fish->Child("tail").Require<ui::Sprite>().SetFloat(ui::Sprite::kDissolve, ui::Sprite::kWhole / 2);
    fish->Child("tail").SetAlpha(0.8f);
  }
  // Faded out rather than hidden, so that both clips go on alike.
  StepFrames(10);
  drawn.SetAlpha(0);
  Step();
  const QImage with_items(QString::fromStdString(Screenshot("SpriteLayerTest-fish-items").string()));
  drawn.SetAlpha(1);
  items.SetAlpha(0);
  const QImage with_layer(QString::fromStdString(Screenshot("SpriteLayerTest-fish-layer").string()));
  drawn.SetAlpha(0);
  const QImage with_neither(QString::fromStdString(Screenshot("SpriteLayerTest-fish-neither").string()));
  EXPECT_GT(Differing(with_items, with_neither), 0.005);
  EXPECT_LT(Differing(with_items, with_layer), 0.0005);

  // Again once a part's look has changed and the fish has moved on, which the layer draws anew for the pictures that
  // changed alone.
  for (Node* fish : {&items, &drawn}) {
    fish->Child("body").Require<ui::Sprite>().SetFloat(ui::Sprite::kHit, 0);
    fish->SetLocalPosition(Vec3(-150, 80, 0));
  }
  items.SetAlpha(1);
  StepFrames(3);
  const QImage moved_items(QString::fromStdString(Screenshot("SpriteLayerTest-fish-moved-items").string()));
  drawn.SetAlpha(1);
  items.SetAlpha(0);
  const QImage moved_layer(QString::fromStdString(Screenshot("SpriteLayerTest-fish-moved-layer").string()));
  EXPECT_GT(Differing(moved_items, with_items), 0.005);
  EXPECT_LT(Differing(moved_items, moved_layer), 0.0005);
  EXPECT_FLOAT_EQ(drawn.Child("tail").Require<ui::Sprite>().GetFloat(ui::Sprite::kDissolve), ui::Sprite::kWhole / 2);
}

// Pictures of no node of their own, as a layer holds them in place of their items: each turned and scaled about
// another of the nine origins, and others in front and behind, faded, hidden, mirrored, flashed, iced, frosted, half
// there, moved in their texture and filling their rectangles each way.
constexpr const char* kPictures = R"(
    Item {
      width: 1920; height: 1080; %1
      Repeater {
        model: [Item.TopLeft, Item.Top, Item.TopRight, Item.Left, Item.Center, Item.Right, Item.BottomLeft,
                Item.Bottom, Item.BottomRight]
        Sprite {
          required property int index
          required property var modelData
          source: "Art/Fish/Angelfish/body"; x: 120 + 200 * index; y: 120; width: 113; height: 150
          rotation: 25; scale: 0.8; transformOrigin: modelData
        }
      }
      Sprite { source: "Art/Fish/Angelfish/body"; x: 100; y: 500; width: 113; height: 150; z: 1 }
      Sprite { source: "Art/Fish/Angelfish/tail"; x: 150; y: 520; width: 98; height: 130 }
      Sprite { source: "Art/Fish/Angelfish/body"; x: 300; y: 500; width: 113; height: 150; opacity: 0.4 }
      Sprite { source: "Art/Fish/Angelfish/body"; x: 450; y: 500; width: 113; height: 150; visible: false }
      Sprite { source: "Art/Fish/Angelfish/body"; x: 600; y: 500; width: 113; height: 150; mirror: true }
      Sprite { source: "Art/Fish/Angelfish/body"; x: 750; y: 500; width: 113; height: 150; flash: 0.7 }
      Sprite { source: "Art/Fish/Angelfish/body"; x: 900; y: 500; width: 113; height: 150; ice: 0.8 }
      Sprite { source: "Art/Fish/Angelfish/body"; x: 1050; y: 500; width: 113; height: 150; frost: 0.8 }
      Sprite { source: "Art/Fish/Angelfish/body"; x: 1200; y: 500; width: 113; height: 150; presence: 0.5 }
      Sprite {
        source: "Art/Fish/Angelfish/body"; x: 1350; y: 500; width: 113; height: 150; textureOffset: Qt.point(0.3, 0)
      }
      Sprite { source: "Art/Fish/Angelfish/body"; x: 100; y: 800; width: 300; height: 150; mode: Picture.Fit }
      Sprite { source: "Art/Fish/Angelfish/body"; x: 450; y: 800; width: 300; height: 150; mode: Picture.Crop }
      Sprite { source: "Art/Fish/Angelfish/body"; x: 800; y: 800; width: 300; height: 150; mode: Picture.Stretch }
    })";

TEST_F(SpriteLayerTest, ABatchedTemplatesPicturesAreDrawnAsItsItemsAreAtEveryOriginAndLook) {
  Node& items = Make(QString(kPictures).arg("").toStdString());
  Node& drawn = Make(QString(kPictures).arg("Node.batched: true").toStdString());
  ASSERT_TRUE(drawn.Body().IsEntry());
  drawn.SetAlpha(0);
  Step();
  const QImage with_items(QString::fromStdString(Screenshot("SpriteLayerTest-pictures-items").string()));
  drawn.SetAlpha(1);
  items.SetAlpha(0);
  const QImage with_layer(QString::fromStdString(Screenshot("SpriteLayerTest-pictures-layer").string()));
  drawn.SetAlpha(0);
  const QImage with_neither(QString::fromStdString(Screenshot("SpriteLayerTest-pictures-neither").string()));
  EXPECT_GT(Differing(with_items, with_neither), 0.01);
  EXPECT_LT(Differing(with_items, with_layer), 0.0005);
  EXPECT_FALSE(items.Get<ui::Sprite>()) << "a picture of no node is no widget of the node that holds it";
  EXPECT_FALSE(drawn.Get<ui::Sprite>()) << "a picture of no node is no widget of the node that holds it";
}

// A layer whose item stands away from the window's corner, as a spawner's does, and that gains and moves pictures
// after it was first drawn: the software scene graph places what joins the layer's nodes later by the state it keeps
// for their parent, so the new pictures must stand where items would, not at the layer's place left out.
TEST_F(SpriteLayerTest, PicturesThatJoinALayerAfterItsFirstDrawingStandWhereItemsWould) {
  const auto make_sea = [&](bool batched, int fish_count) -> Node& {
    Node& sea = Make("Item { width: 1920; height: 1080; Item { objectName: \"spawner\"; x: 900; y: 500 } }");
    for (int i = 0; i < fish_count; ++i) {
      Node& fish = MakeFish(*this, batched);
      fish.Require<ClipPlayer>().SetSpeed(0);
      fish.SetParent(sea.Child("spawner"));
      fish.SetLocalPosition(Vec3(-450.0f + 300.0f * static_cast<float>(i), 40.0f * static_cast<float>(i), 0));
    }
    return sea;
  };
  Node& with_layer = make_sea(true, 1);
  Step();
  Screenshot("SpriteLayerTest-joined-first");
  // A second fish joins and the first moves on.
  Node& second = MakeFish(*this, true);
  second.Require<ClipPlayer>().SetSpeed(0);
  second.SetParent(with_layer.Child("spawner"));
  second.SetLocalPosition(Vec3(-150, 40, 0));
  with_layer.Child("spawner").ChildAt(0).SetLocalPosition(Vec3(-450, 0, 0));
  Step();
  const QImage layer(QString::fromStdString(Screenshot("SpriteLayerTest-joined-layer").string()));
  with_layer.SetActive(false);
  Node& with_items = make_sea(false, 2);
  Step();
  const QImage items(QString::fromStdString(Screenshot("SpriteLayerTest-joined-items").string()));
  with_items.SetActive(false);
  Step();
  const QImage neither(QString::fromStdString(Screenshot("SpriteLayerTest-joined-neither").string()));
  EXPECT_GT(Differing(items, neither), 0.005);
  EXPECT_LT(Differing(items, layer), 0.0005);
}

TEST_F(SpriteLayerTest, ABatchedInstanceMovesToTheLayerOfItsNewParentAndLeavesNoEntryBehindWhenDestroyed) {
  Node& fish = MakeFish(*this, true);
  Node& elsewhere = Make("Item { objectName: \"elsewhere\"; x: 200; y: 100; rotation: 10 }");
  StepFrames(3);
  const Vec2 tail = fish.Child("tail").LocalToWorld(Vec2(5, 5));
  ui::SpriteLayerItem& first = fish.Body().Layer();
  EXPECT_EQ(first.Layer().Count(), 5u);
  fish.SetParent(elsewhere, true);
  EXPECT_EQ(first.Layer().Count(), 0u);
  ui::SpriteLayerItem& second = fish.Child("tail").Body().Layer();
  EXPECT_NE(&first, &second);
  EXPECT_EQ(second.Layer().Count(), 5u);
  const Vec2 moved = fish.Child("tail").LocalToWorld(Vec2(5, 5));
  EXPECT_NEAR(moved.x, tail.x, 1e-3);
  EXPECT_NEAR(moved.y, tail.y, 1e-3);
  // Its clip goes on moving its new entries, and not those that take the places it left in the first layer.
  std::vector<Id> taken;
  for (int entry = 0; entry < 5; ++entry) taken.push_back(first.Layer().Add(SpriteLayer::kLayer));
  EXPECT_TRUE(std::ranges::is_permutation(taken, std::vector<Id>{0, 1, 2, 3, 4}));
  const float before = second.Layer().Get(fish.Child("tail").Body().Id()).rotation;
  StepFrames(4);
  EXPECT_NE(second.Layer().Get(fish.Child("tail").Body().Id()).rotation, before);
  for (const Id id : taken) {
    const SpriteLayer::Entry& entry = first.Layer().Get(id);
    EXPECT_EQ(std::tie(entry.place, entry.rotation, entry.scale), std::tuple(Vec2(0), 0.0f, 1.0f)) << id;
    first.Layer().Remove(id);
  }
  fish.Child("rotate").Destroy();
  Step();
  EXPECT_EQ(second.Layer().Count(), 1u);
  fish.Destroy();
  Step();
  EXPECT_EQ(second.Layer().Count(), 0u);
  // A node with an item has no place below one that a layer draws.
  Node& another = MakeFish(*this, true);
  EXPECT_THROW(Node::Create("child", &elsewhere).SetParent(another.Child("tail")), std::logic_error);
}

// The sea of the room: fish at depths on either side of their effects, whose node has an item, drawn by their
// spawner's layers as they change places, against the same sea built afresh with items. The clips stand still, so
// that a fish made later stands as one made before.
TEST_F(SpriteLayerTest, BatchedInstancesAmongItemsOfAnotherKindAreDrawnInQtsOrder) {
  struct Sea {
    // Nearer than the effects, farther off, at their depth (placed after them, and so drawn above), and again nearer.
    std::vector<Vec3> fish{{-360, 110, -5}, {-320, 80, 5}, {-280, 50, 0}, {-240, 20, -12}, {-200, -10, 3}};
    std::optional<float> effects = 0;
    // A fish with items, placed after the others.
    std::optional<Vec3> between;
  };
  const auto make_sea = [&](const Sea& sea, bool batched) -> Node& {
    Node& made = Make(Format(R"(
      Item {{
        width: 1920; height: 1080
        Item {{
          objectName: "effects"; visible: {0}
          Sprite {{ source: "Art/Effect/flame"; x: 480; y: 250; width: 260; height: 320 }}
        }}
      }})",
                             sea.effects ? "true" : "false"));
    if (sea.effects) made.Child("effects").SetLocalPosition(Vec3(0, 0, *sea.effects));
    for (const Vec3 at : sea.fish) {
      Node& fish = MakeFish(*this, batched);
      fish.Require<ClipPlayer>().SetSpeed(0);
      fish.SetParent(made);
      fish.SetLocalPosition(at);
    }
    return made;
  };
  const auto make_between = [&](Node& sea, Vec3 at) {
    Node& fish = MakeFish(*this, false);
    fish.Require<ClipPlayer>().SetSpeed(0);
    fish.SetParent(sea);
    fish.SetLocalPosition(at);
  };
  Sea sea;
  Node& with_layers = make_sea(sea, true);
  const auto expect_alike = [&](const char* what) {
    SCOPED_TRACE(what);
    Node& with_items = make_sea(sea, false);
    if (sea.between) make_between(with_items, *sea.between);
    with_layers.SetActive(false);
    Step();
    const QImage items(QString::fromStdString(Screenshot("SpriteLayerTest-sea-items").string()));
    with_items.SetActive(false);
    with_layers.SetActive(true);
    const QImage layers(QString::fromStdString(Screenshot("SpriteLayerTest-sea-layers").string()));
    with_layers.SetActive(false);
    const QImage neither(QString::fromStdString(Screenshot("SpriteLayerTest-sea-neither").string()));
    with_layers.SetActive(true);
    with_items.Destroy();
    Step();
    EXPECT_GT(Differing(items, neither), 0.01);
    EXPECT_LT(Differing(items, layers), 0.0005);
  };
  const auto layers_drawing = [&] {
    int drawing = 0;
    for (const QQuickItem* child : with_layers.Item().childItems()) {
      const auto* layer = qobject_cast<const ui::SpriteLayerItem*>(child);
      if (layer && layer->Layer().Count() > 0) ++drawing;
    }
    return drawing;
  };
  const auto fish = [&](size_t index) -> Node& { return with_layers.ChildAt(static_cast<int>(index) + 1); };
  expect_alike("placed");
  EXPECT_EQ(layers_drawing(), 2) << "one layer on either side of the effects";
  // The order of drawing that the window follows, as the pictures show it.
  const std::vector<int> effects = with_layers.Child("effects").DrawingPlace();
  EXPECT_GT(fish(0).DrawingPlace(), effects) << "nearer";
  EXPECT_LT(fish(1).DrawingPlace(), effects) << "farther off";
  EXPECT_GT(fish(2).DrawingPlace(), effects) << "at their depth, placed after them";
  EXPECT_LT(fish(0).Child("rotate/body").DrawingPlace(), fish(3).DrawingPlace()) << "nearer in the same run";
  EXPECT_GT(fish(0).Child("rotate/body").DrawingPlace(), fish(0).Child("rotate/tail").DrawingPlace()) << "in its own";

  // A fish moves to the near side of the effects, and the effects move in front of the fish at their old depth.
  sea.fish[1] = {-320, 80, -8};
  fish(1).SetLocalPosition(sea.fish[1]);
  sea.effects = -2;
  with_layers.Child("effects").SetLocalPosition(Vec3(0, 0, *sea.effects));
  expect_alike("moved");

  // Another kind of item between the fish: the fish are drawn in three runs.
  sea.between = Vec3(-260, 40, -7);
  make_between(with_layers, *sea.between);
  expect_alike("another item");
  EXPECT_EQ(layers_drawing(), 3);

  // The effects gone, the fish on their two sides are drawn as before.
  sea.effects.reset();
  with_layers.Child("effects").Destroy();
  expect_alike("the effects gone");
}

TEST_F(SpriteLayerTest, ATemplateThatALayerCannotDrawIsBuiltWithItems) {
  test::ExpectError("is drawn with items, as");
  Node& fish = Make(R"(Item { Node.batched: true; Plate { objectName: "plate"; width: 10; height: 10 } })");
  EXPECT_NO_THROW(fish.Child("plate").Item());
}

// A layer's entries hold what clips move of the template's own nodes: the root or a named item, and a track that
// names no item moves nothing. An unnamed item has no entry of a node to move, so a template whose clips move one is
// built with items.
TEST_F(SpriteLayerTest, ATemplateIsDrawnByALayerOnlyWhereItsClipsMoveItsOwnNodes) {
  const struct {
    const char* what;
    const char* track;
    bool batched;
  } cases[] = {
      {"the root", "target: root; property: \"x\"", true},
      {"a named item", "target: named; property: \"rotation\"", true},
      {"no item", "property: \"x\"", true},
      {"an unnamed item", "target: unnamed; property: \"opacity\"", false},
  };
  for (const auto& [what, track, batched] : cases) {
    SCOPED_TRACE(what);
    if (!batched) test::ExpectError("clips move an item that is no node of the template");
    if (std::string_view(what) == "no item") test::ExpectError("a track without a target is left out");
    Node& made = Make(QString(R"(
      Item {
        id: root; Node.batched: true
        Item { id: named; objectName: "named"; Item { id: unnamed } }
        Clips { Clip { name: "Move"; length: 1; Track { %1; keys: [0, 1] } } }
      })")
                          .arg(track)
                          .toStdString());
    EXPECT_EQ(made.Body().IsEntry(), batched);
    made.Destroy();
    Step();
  }
}

TEST_F(SpriteLayerTest, AnInstanceBelowANodeThatALayerDrawsIsDrawnByThatLayerOrNotMadeAtAll) {
  const test::TempFolder folder;
  int made_templates = 0;
  const auto make_template = [&](std::string_view qml) {
    const std::filesystem::path file = folder.Path() / ("Part" + std::to_string(++made_templates) + ".qml");
    std::ofstream(file) << "import QtQuick\nimport Coral.Kit\n" << qml << "\n";
    return Template::Load(file.string());
  };
  Node& fish = MakeFish(*this, true);
  Node& body = fish.Child("body");
  const int children = body.ChildCount();
  const TemplatePtr spark = make_template(R"(Item { Node.batched: true
                                            Sprite { objectName: "spark"; source: "Art/Fish/Angelfish/fin"
                                                     width: 20; height: 20 } })");
  Node& made = spark->Instantiate(&body);
  EXPECT_EQ(&made.Child("spark").Body().Layer(), &body.Body().Layer());
  EXPECT_EQ(made.Parent().Get(), &body);
  const TemplatePtr plate = make_template(R"(Item { Plate { width: 10; height: 10 } })");
  EXPECT_THROW(plate->Instantiate(&body), std::logic_error);
  EXPECT_EQ(body.ChildCount(), children + 1);
}

}  // namespace
}  // namespace coral

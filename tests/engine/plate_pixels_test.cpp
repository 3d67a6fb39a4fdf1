// Where a plate stands unscaled in its window it is drawn with each side of its rectangle and of its layers on the
// window's nearest whole pixels, whatever the pixels a canvas unit takes; scaled evenly, on those where it stands once
// the scale ends; scaled along one axis or turned, as laid out.
#include <gtest/gtest.h>

#include <QRectF>
#include <QTransform>
#include <cmath>

#include "engine/widgets/qt/plate_item.h"

namespace coral::ui {
namespace {

using Shape = PlateItem::Shape;

constexpr qreal kThirds = 2.0 / 3;

bool WholePixel(qreal units, qreal density, qreal origin) {
  const qreal pixels = units * density + origin;
  return std::abs(pixels - std::round(pixels)) < 1e-9;
}

QTransform At(qreal density, qreal dx, qreal dy) { return QTransform(density, 0, 0, density, dx, dy); }

TEST(PlatePixels, UnscaledAtAnyDensityEverySideAndLayerFallsOnTheNearestWholePixel) {
  struct Case {
    qreal density;
    qreal dx;
    qreal dy;
    QRectF box;
  };
  for (const Case& one : {Case{kThirds, 0.4, 17.2, {0, 0, 301, 40}}, Case{kThirds, 123.6, 0.5, {2.5, 1, 95, 61}},
                          Case{1.5, 0.25, 0.75, {0, 0, 333, 47}}, Case{0.5, 3.3, 9.9, {1, 1, 1001, 99}}}) {
    SCOPED_TRACE(one.density);
    const Shape shape = Shape::At(one.box, 4, 3, At(one.density, one.dx, one.dy), one.density);
    const QRectF& box = shape.box;
    for (const qreal x : {box.left(), box.right()}) EXPECT_TRUE(WholePixel(x, one.density, one.dx)) << x;
    for (const qreal y : {box.top(), box.bottom()}) EXPECT_TRUE(WholePixel(y, one.density, one.dy)) << y;
    // Moved by under half a pixel on each side.
    const qreal half = 0.5 / one.density + 1e-9;
    EXPECT_LE(std::abs(box.left() - one.box.left()), half);
    EXPECT_LE(std::abs(box.right() - one.box.right()), half);
    EXPECT_LE(std::abs(box.top() - one.box.top()), half);
    EXPECT_LE(std::abs(box.bottom() - one.box.bottom()), half);
    // The layers' widths, and so their rows from the drawn top, are whole pixels.
    for (const qreal width : {shape.edge, shape.half, shape.lip, shape.straight}) {
      EXPECT_TRUE(WholePixel(width, one.density, 0)) << width;
      EXPECT_GT(width, 0);
    }
    EXPECT_TRUE(WholePixel(shape.Up(13), one.density, 0));
    EXPECT_GE(shape.Up(13), 13 - 1e-9);
  }
}

TEST(PlatePixels, WhatMeetsStillMeetsAndWholePixelsStayAsLaidOut) {
  // Side by side and one over the other, under one map: the shared side rounds to one pixel.
  const QTransform map = At(kThirds, 10.4, 7.9);
  const Shape left = Shape::At({0, 0, 301, 40}, 0, 0, map, kThirds);
  const Shape right = Shape::At({301, 0, 299, 40}, 0, 0, map, kThirds);
  const Shape below = Shape::At({0, 40, 301, 41}, 0, 0, map, kThirds);
  EXPECT_DOUBLE_EQ(left.box.right(), right.box.left());
  EXPECT_DOUBLE_EQ(left.box.bottom(), below.box.top());
  // A fill cut inside its frame keeps to the frame's sides where they meet.
  EXPECT_DOUBLE_EQ(left.Snap({0, 0, 120.2, 40}).left(), left.box.left());
  EXPECT_DOUBLE_EQ(left.Snap({0, 0, 120.2, 40}).bottom(), left.box.bottom());

  // Already on whole pixels, a unit a pixel: nothing moves and no layer changes.
  const Shape whole = Shape::At({3, 5, 400, 60}, 4, 6, At(1, 200, 100), 1);
  EXPECT_EQ(whole.box, QRectF(3, 5, 400, 60));
  EXPECT_EQ(whole.edge, 4);
  EXPECT_EQ(whole.half, 2);
  EXPECT_EQ(whole.lip, 6);
  EXPECT_EQ(whole.straight, 6);
  EXPECT_EQ(whole.Up(13), 13);
}

TEST(PlatePixels, ScaledTurnedOrWithoutADensityItIsDrawnAsLaidOut) {
  const QRectF box(0.5, 0, 301, 40);
  QTransform turned = At(kThirds, 0.4, 0.4);
  turned.rotate(10);
  for (const auto& [map, density] :
       {std::pair{At(kThirds * 0.9, 0.4, 0.4), kThirds},
        std::pair{QTransform(kThirds * 0.9, 0, 0, kThirds, 0.4, 0.4), kThirds},
        std::pair{QTransform(kThirds, 0, 0, kThirds * 1.1, 0.4, 0.4), kThirds}, std::pair{turned, kThirds},
        std::pair{QTransform(kThirds, 0, 0.2, kThirds, 0.4, 0.4), kThirds}, std::pair{At(kThirds, 0.4, 0.4), 0.0},
        std::pair{At(1, 0.4, 0), 1.0 / 3}}) {
    const Shape shape = Shape::At(box, 3, 5, map, density);
    EXPECT_EQ(shape.box, box);
    EXPECT_EQ(shape.edge, 3);
    EXPECT_EQ(shape.half, 1.5);
    EXPECT_EQ(shape.lip, 5);
    EXPECT_EQ(shape.density, 0);
    EXPECT_EQ(shape.Up(13.2), 13.2);
    EXPECT_EQ(shape.Snap({0.3, 0.3, 9, 9}), QRectF(0.3, 0.3, 9, 9));
  }
}

TEST(PlatePixels, ScaledEvenlyItStandsOnThePixelsOfItsScalesEnd) {
  // A screen's pose scales it about a pivot: the plate's map as it pops up, and once it stands.
  const QRectF box(0.5, 0, 301, 41);
  const QTransform standing = At(kThirds, 10.4, 7.9);
  const Shape stood = Shape::At(box, 3, 5, standing, kThirds);
  for (const qreal scale : {1.2, 1.0001, 0.5}) {
    SCOPED_TRACE(scale);
    const QTransform popping = standing * QTransform::fromTranslate(-640, -360) * QTransform::fromScale(scale, scale) *
                               QTransform::fromTranslate(640, 360);
    const Shape shape = Shape::At(box, 3, 5, popping, kThirds, standing);
    EXPECT_EQ(shape.box, stood.box);
    EXPECT_EQ(shape.origin, stood.origin);
    EXPECT_EQ(shape.density, kThirds);
    // Its rows from its top, and its height, are whole texels of its picture, as its bands need.
    for (const qreal rows : {shape.edge, shape.half, shape.lip, shape.box.height()}) {
      EXPECT_TRUE(WholePixel(rows, kThirds, 0)) << rows;
    }
  }
  // Shrunk evenly where it stands (a panel fitted to a narrow window): on whole texels of a grid that plates shrunk
  // with it share, so that what meets still meets and their rows fall on whole texels of their pictures.
  const QTransform shrunk = At(kThirds * 0.988, 13.7, 2.2);
  const Shape left = Shape::At({0, 0, 301, 40}, 4, 3, shrunk, kThirds, shrunk);
  const Shape right = Shape::At({301, 0, 299, 40}, 4, 3, shrunk, kThirds, shrunk);
  EXPECT_EQ(left.density, kThirds);
  EXPECT_DOUBLE_EQ(left.box.right(), right.box.left());
  EXPECT_TRUE(WholePixel(left.box.right(), kThirds, left.origin.x()));
  for (const qreal rows : {left.edge, left.half, left.lip, left.box.height()}) {
    EXPECT_TRUE(WholePixel(rows, kThirds, 0)) << rows;
  }
  EXPECT_LE(std::abs(left.box.right() - 301), 0.5 / kThirds + 1e-9);

  // Scaled along one axis or turned, or where it will stand turned or scaled along one axis, it is drawn as laid out.
  QTransform turned = At(kThirds, 0.4, 0.4);
  turned.rotate(10);
  for (const auto& [map, unscaled] :
       {std::pair{QTransform(kThirds * 1.2, 0, 0, kThirds, 0.4, 0.4), standing}, std::pair{turned, standing},
        std::pair{At(kThirds * 1.2, 0.4, 0.4), turned},
        std::pair{At(kThirds * 1.2, 0.4, 0.4), QTransform(kThirds * 1.1, 0, 0, kThirds, 0, 0)},
        std::pair{At(-kThirds, 0.4, 0.4), standing}}) {
    const Shape shape = Shape::At(box, 3, 5, map, kThirds, unscaled);
    EXPECT_EQ(shape.box, box);
    EXPECT_EQ(shape.density, 0);
    EXPECT_EQ(shape.lip, 5);
  }
}

}  // namespace
}  // namespace coral::ui

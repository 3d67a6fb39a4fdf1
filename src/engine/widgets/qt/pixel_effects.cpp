#include "engine/widgets/qt/pixel_effects.h"

#include <QLineF>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <span>

#include "engine/widgets/qt/artwork.h"

namespace coral::ui {
namespace {

std::span<QRgb> Row(QImage& image, int y) {
  return {reinterpret_cast<QRgb*>(image.scanLine(y)), static_cast<size_t>(image.width())};
}

void Cover(QImage& image, const QColor& color, QPainter::CompositionMode mode) {
  QPainter painter(&image);
  painter.setCompositionMode(mode);
  painter.fillRect(image.rect(), color);
}

// What an outline's triangles cost Mesa's software driver beyond the pixels inside, in pixels: it shades a triangle in
// blocks of four by four pixels, each whole where the triangle covers any of it, and a side crosses about a block
// every three pixels of its length at the slants that a picture turns to. A block that a side of the outline crosses
// is half outside on average, and one on a diagonal that two triangles share is shaded by both.
constexpr qreal kSideCost = 2.5;
constexpr qreal kDiagonalCost = 5;

// What Mesa's software driver spends to fill a convex outline drawn as the sprite layer draws it, its triangles taken
// from its two ends in turn (0, 1, n-1, 2, n-2, ...), in pixels: those inside, and the blocks along its sides and
// along the diagonals that its triangles share.
qreal FillCost(const std::vector<QPointF>& outline) {
  const size_t n = outline.size();
  qreal twice = 0;
  for (size_t i = 0; i < n; ++i) {
    const QPointF& a = outline[i];
    const QPointF& b = outline[(i + 1) % n];
    twice += a.x() * b.y() - b.x() * a.y();
  }
  std::vector<size_t> order(n);
  for (size_t c = 1, front = 1, back = n - 1; c < n; ++c) order[c] = c % 2 == 1 ? front++ : back--;
  qreal shared = 0;
  for (size_t t = 1; t + 2 < n; ++t) shared += QLineF(outline[order[t]], outline[order[t + 1]]).length();
  qreal around = 0;
  for (size_t i = 0; i < n; ++i) around += QLineF(outline[i], outline[(i + 1) % n]).length();
  return std::abs(twice) / 2 + kDiagonalCost * shared + kSideCost * around;
}

qreal Cross(QPointF a, QPointF b) { return a.x() * b.y() - a.y() * b.x(); }

// The convex hull of the points, clockwise on the screen (down the y axis), with no corner on a straight side.
std::vector<QPointF> Hull(std::vector<QPointF> points) {
  std::ranges::sort(points, [](QPointF a, QPointF b) { return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y()); });
  std::vector<QPointF> hull;
  // Andrew's two chains: the top one left to right, then the bottom one back.
  for (int pass = 0; pass < 2; ++pass) {
    const size_t base = hull.size();
    for (const QPointF& p : points) {
      while (hull.size() >= base + 2 && Cross(hull.back() - hull[hull.size() - 2], p - hull.back()) <= 0) {
        hull.pop_back();
      }
      hull.push_back(p);
    }
    hull.pop_back();
    std::ranges::reverse(points);
  }
  return hull;
}

// Takes away the side of the convex outline whose two neighbours, drawn on until they meet, add the least area, and
// answers whether there was one that they meet beyond.
bool DropSide(std::vector<QPointF>& outline) {
  const size_t n = outline.size();
  size_t dropped = n;
  qreal least = std::numeric_limits<qreal>::infinity();
  QPointF meeting;
  for (size_t i = 0; i < n; ++i) {
    const QPointF& before = outline[(i + n - 1) % n];
    const QPointF& from = outline[i];
    const QPointF& to = outline[(i + 1) % n];
    const QPointF& after = outline[(i + 2) % n];
    const QPointF in = from - before;
    const QPointF out = after - to;
    const qreal turn = Cross(in, out);
    if (turn <= 1e-12) continue;
    const QPointF side = to - from;
    const qreal s = Cross(side, out) / turn;
    const qreal u = Cross(in, side) / turn;
    if (s < 0 || u < 0) continue;
    const QPointF p = from + in * s;
    if (const qreal added = std::abs(Cross(from - p, to - p)) / 2; added < least) {
      least = added;
      dropped = i;
      meeting = p;
    }
  }
  if (dropped == n) return false;
  outline[dropped] = meeting;
  outline.erase(outline.begin() + static_cast<std::ptrdiff_t>((dropped + 1) % n));
  return true;
}

// The convex outline cut to where the normal reaches no farther than that.
std::vector<QPointF> CutBy(const std::vector<QPointF>& outline, QPointF normal, qreal reach) {
  const auto beyond = [&](const QPointF& p) { return QPointF::dotProduct(normal, p) - reach; };
  std::vector<QPointF> kept;
  for (size_t i = 0; i < outline.size(); ++i) {
    const QPointF& from = outline[i];
    const QPointF& to = outline[(i + 1) % outline.size()];
    const qreal a = beyond(from);
    const qreal b = beyond(to);
    if (a <= 0) kept.push_back(from);
    if ((a < 0 && b > 0) || (a > 0 && b < 0)) kept.push_back(from + (to - from) * (a / (a - b)));
  }
  return kept;
}

// The convex outline cut to the rectangle from the origin of that width and height.
std::vector<QPointF> WithinRectangle(std::vector<QPointF> outline, qreal width, qreal height) {
  outline = CutBy(outline, {-1, 0}, 0);
  outline = CutBy(outline, {1, 0}, width);
  outline = CutBy(outline, {0, -1}, 0);
  return CutBy(outline, {0, 1}, height);
}
}  // namespace

void Multiply(QImage& image, const QColor& top, const QColor& bottom, qreal top_row, qreal bottom_row) {
  const QRgb from = qPremultiply(top.rgba());
  const QRgb to = qPremultiply(bottom.rgba());
  for (int y = 0; y < image.height(); ++y) {
    // A flat picture has no height for the gradient to run along: it takes the bottom colour.
    const qreal along =
        bottom_row <= top_row ? 1.0 : qBound(0.0, (y - top_row) / std::max(1.0, bottom_row - top_row), 1.0);
    const auto factor = [&](int (*channel)(QRgb)) { return qRound(std::lerp(channel(from), channel(to), along)); };
    const int red = factor(qRed), green = factor(qGreen), blue = factor(qBlue), alpha = factor(qAlpha);
    for (QRgb& pixel : Row(image, y)) {
      pixel = qRgba(qRed(pixel) * red / 255, qGreen(pixel) * green / 255, qBlue(pixel) * blue / 255,
                    qAlpha(pixel) * alpha / 255);
    }
  }
}

void Desaturate(QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    for (QRgb& pixel : Row(image, y)) {
      // A little darker and cooler than plain grey, to sit well on the blue panels.
      const int grey = qGray(pixel);
      pixel = qRgba(grey * 13 / 16, grey * 14 / 16, grey * 15 / 16, qAlpha(pixel));
    }
  }
}

void Wash(QImage& image, const QColor& color, qreal amount) {
  if (amount <= 0) return;
  QColor wash = color;
  wash.setAlphaF(static_cast<float>(std::min(amount, 1.0)));
  Cover(image, wash, QPainter::CompositionMode_SourceAtop);
}

void Outline(QImage& image, const QColor& color, int width) {
  constexpr int kStamps = 12;
  QImage shape = image;
  Cover(shape, color, QPainter::CompositionMode_SourceIn);
  QImage outlined = BlankImage(image.size());
  QPainter painter(&outlined);
  for (int i = 0; i < kStamps; ++i) {
    const qreal angle = 2 * std::numbers::pi * i / kStamps;
    painter.drawImage(qRound(width * std::cos(angle)), qRound(width * std::sin(angle)), shape);
  }
  painter.drawImage(0, width + 1, shape);
  painter.drawImage(0, 0, image);
  painter.end();
  image = outlined;
}

QRect ShownBounds(const QImage& image) {
  const QImage argb = image.format() == QImage::Format_ARGB32_Premultiplied || image.format() == QImage::Format_ARGB32
                          ? image
                          : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  int left = argb.width();
  int right = -1;
  int top = argb.height();
  int bottom = -1;
  for (int y = 0; y < argb.height(); ++y) {
    const std::span line(reinterpret_cast<const QRgb*>(argb.constScanLine(y)), static_cast<size_t>(argb.width()));
    for (int x = 0; x < argb.width(); ++x) {
      if (qAlpha(line[static_cast<size_t>(x)]) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return QRect(0, 0, 1, 1) & argb.rect();
  return QRect(QPoint(left, top), QPoint(right, bottom)).adjusted(-1, -1, 1, 1) & argb.rect();
}

std::vector<QPointF> ShownOutline(const QImage& image) {
  const QImage argb = image.format() == QImage::Format_ARGB32_Premultiplied || image.format() == QImage::Format_ARGB32
                          ? image
                          : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const auto width = static_cast<qreal>(argb.width());
  const auto height = static_cast<qreal>(argb.height());
  std::vector<QPointF> rectangle = {{0, 0}, {width, 0}, {width, height}, {0, height}};
  if (argb.isNull()) return rectangle;
  // Linear filtering reads a pixel up to one pixel from its centre on each axis, so each pixel that shows reaches
  // the square of side 2 around its centre, and the hull of a row's first and last such squares holds the row's.
  std::vector<QPointF> reached;
  for (int y = 0; y < argb.height(); ++y) {
    const std::span line(reinterpret_cast<const QRgb*>(argb.constScanLine(y)), static_cast<size_t>(argb.width()));
    int first = 0;
    while (first < argb.width() && qAlpha(line[static_cast<size_t>(first)]) == 0) ++first;
    if (first == argb.width()) continue;
    int last = argb.width() - 1;
    while (qAlpha(line[static_cast<size_t>(last)]) == 0) --last;
    for (const int x : {first, last}) {
      for (const qreal dx : {-0.5, 1.5}) {
        for (const qreal dy : {-0.5, 1.5}) reached.emplace_back(x + dx, y + dy);
      }
    }
  }
  if (reached.empty()) return rectangle;
  // Of the outlines tried, each begun at every corner, the one that costs the fill least; of two alike, the first.
  std::vector<QPointF> best = rectangle;
  qreal best_cost = FillCost(rectangle);
  const auto consider = [&](std::vector<QPointF> shape) {
    for (size_t start = 0; shape.size() >= 3 && shape.size() <= kOutlineCorners && start < shape.size(); ++start) {
      if (const qreal cost = FillCost(shape); cost < best_cost) {
        best_cost = cost;
        best = shape;
      }
      std::rotate(shape.begin(), shape.begin() + 1, shape.end());
    }
  };
  // The rectangle cut by any of four sides at its diagonals' slants, as the image is stretched, which hold an
  // ellipse that fills it closely.
  constexpr std::array<QPointF, 4> kSlants = {{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
  for (int cuts = 1; cuts < 1 << kSlants.size(); ++cuts) {
    std::vector<QPointF> shape = rectangle;
    for (size_t k = 0; k < kSlants.size(); ++k) {
      if ((cuts >> k & 1) == 0) continue;
      const QPointF normal(kSlants[k].x() / width, kSlants[k].y() / height);
      qreal reach = -std::numeric_limits<qreal>::infinity();
      for (const QPointF& p : reached) reach = std::max(reach, QPointF::dotProduct(normal, p));
      shape = CutBy(shape, normal, reach);
    }
    consider(std::move(shape));
  }
  // And the hull held by fewer and fewer corners, each outline cut to the image's rectangle.
  std::vector<QPointF> held = Hull(std::move(reached));
  while (true) {
    if (held.size() <= kOutlineCorners + 4) consider(WithinRectangle(held, width, height));
    if (held.size() <= 3 || !DropSide(held)) break;
  }
  return best;
}

void KeepSector(QImage& image, qreal fraction, bool clockwise) {
  // Qt counts sixteenths of a degree, anticlockwise from three o'clock.
  constexpr int kTurn = 360 * 16;
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  const QRect around = image.rect().adjusted(-image.width(), -image.height(), image.width(), image.height());
  painter.drawPie(around, kTurn / 4, qRound((1 - fraction) * kTurn) * (clockwise ? 1 : -1));
}

}  // namespace coral::ui

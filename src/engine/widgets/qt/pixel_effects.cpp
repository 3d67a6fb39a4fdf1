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

// Twice the area that the corners enclose, positive when they run clockwise on the screen.
qreal TwiceArea(const std::vector<QPointF>& corners) {
  qreal twice = 0;
  for (size_t i = 0; i < corners.size(); ++i) twice += Cross(corners[i], corners[(i + 1) % corners.size()]);
  return twice;
}

// Where c lies from the line a to b: above nought on its clockwise side on the screen.
qreal Side(QPointF a, QPointF b, QPointF c) { return Cross(b - a, c - a); }

constexpr qreal kNear = 1e-9;

bool Between(QPointF a, QPointF b, QPointF c) {
  return std::min(a.x(), b.x()) - kNear <= c.x() && c.x() <= std::max(a.x(), b.x()) + kNear &&
         std::min(a.y(), b.y()) - kNear <= c.y() && c.y() <= std::max(a.y(), b.y()) + kNear;
}

// Whether the segments from a to b and from c to d have any point in common.
bool Meet(QPointF a, QPointF b, QPointF c, QPointF d) {
  const qreal abc = Side(a, b, c);
  const qreal abd = Side(a, b, d);
  const qreal cda = Side(c, d, a);
  const qreal cdb = Side(c, d, b);
  if (((abc > kNear && abd < -kNear) || (abc < -kNear && abd > kNear)) &&
      ((cda > kNear && cdb < -kNear) || (cda < -kNear && cdb > kNear))) {
    return true;
  }
  return (std::abs(abc) <= kNear && Between(a, b, c)) || (std::abs(abd) <= kNear && Between(a, b, d)) ||
         (std::abs(cda) <= kNear && Between(c, d, a)) || (std::abs(cdb) <= kNear && Between(c, d, b));
}

// Whether the segment between the corners i and j of a simple polygon, clockwise on the screen, runs inside it and
// meets its sides only at its ends.
bool Diagonal(const std::vector<QPointF>& polygon, size_t i, size_t j) {
  const size_t n = polygon.size();
  const QPointF a = polygon[i];
  const QPointF b = polygon[j];
  for (size_t k = 0; k < n; ++k) {
    const size_t l = (k + 1) % n;
    if (k == i || k == j || l == i || l == j) continue;
    if (Meet(a, b, polygon[k], polygon[l])) return false;
  }
  // It leaves a between the sides that meet there.
  const QPointF before = polygon[(i + n - 1) % n];
  const QPointF after = polygon[(i + 1) % n];
  if (Side(before, a, after) >= 0) return Side(a, b, before) > 0 && Side(b, a, after) > 0;
  return !(Side(a, b, after) >= 0 && Side(b, a, before) >= 0);
}

// The triangles that fill a simple polygon, clockwise on the screen, whose shared diagonals are the shortest in
// all, as indices of its corners; none where its corners do not make one.
std::vector<std::array<uint8_t, 3>> Triangulate(const std::vector<QPointF>& polygon) {
  const size_t n = polygon.size();
  if (n < 3 || n > kOutlineCorners || TwiceArea(polygon) <= 0) return {};
  constexpr qreal kNone = std::numeric_limits<qreal>::infinity();
  // The length that joining i and j adds: nothing for a side, infinite where the two cannot be joined.
  std::array<std::array<qreal, kOutlineCorners>, kOutlineCorners> join{};
  for (size_t i = 0; i < n; ++i) {
    for (size_t j = i + 1; j < n; ++j) {
      const bool side = j == i + 1 || (i == 0 && j == n - 1);
      join[i][j] = side ? 0 : Diagonal(polygon, i, j) ? QLineF(polygon[i], polygon[j]).length() : kNone;
    }
  }
  // The least length of the diagonals that fill the polygon's part from corner i to corner j, through which apex.
  std::array<std::array<qreal, kOutlineCorners>, kOutlineCorners> least{};
  std::array<std::array<uint8_t, kOutlineCorners>, kOutlineCorners> apex{};
  for (size_t gap = 2; gap < n; ++gap) {
    for (size_t i = 0; i + gap < n; ++i) {
      const size_t j = i + gap;
      least[i][j] = kNone;
      for (size_t k = i + 1; k < j; ++k) {
        const qreal length = least[i][k] + least[k][j] + join[i][k] + join[k][j];
        if (length < least[i][j]) {
          least[i][j] = length;
          apex[i][j] = static_cast<uint8_t>(k);
        }
      }
    }
  }
  if (least[0][n - 1] == kNone) return {};
  std::vector<std::array<uint8_t, 3>> triangles;
  std::vector<std::pair<size_t, size_t>> parts = {{0, n - 1}};
  while (!parts.empty()) {
    const auto [i, j] = parts.back();
    parts.pop_back();
    if (j < i + 2) continue;
    const size_t k = apex[i][j];
    triangles.push_back({static_cast<uint8_t>(i), static_cast<uint8_t>(k), static_cast<uint8_t>(j)});
    parts.emplace_back(i, k);
    parts.emplace_back(k, j);
  }
  return triangles;
}

// The polygon that the spans of what shows reach, line by line (the rows, or the columns), as stairs clockwise on
// the screen. A band of lines holds the spans of the lines that reach into it; lines are taken in bands of a few, so
// that the stairs keep a few hundred corners, and a band between two parts that reaches nothing is a thin neck
// between them.
std::vector<QPointF> Stairs(const QImage& argb, bool columns) {
  const int lines = columns ? argb.width() : argb.height();
  const int across = columns ? argb.height() : argb.width();
  const auto shows = [&](int line, int at) {
    const QRgb pixel = columns ? reinterpret_cast<const QRgb*>(argb.constScanLine(at))[line]
                               : reinterpret_cast<const QRgb*>(argb.constScanLine(line))[at];
    return qAlpha(pixel) != 0;
  };
  std::vector<int> first(static_cast<size_t>(lines), -1);
  std::vector<int> last(static_cast<size_t>(lines), -1);
  for (int line = 0; line < lines; ++line) {
    int from = 0;
    while (from < across && !shows(line, from)) ++from;
    if (from == across) continue;
    int to = across - 1;
    while (!shows(line, to)) --to;
    first[static_cast<size_t>(line)] = from;
    last[static_cast<size_t>(line)] = to;
  }
  const int band = std::max(2, (lines + 99) / 100);
  struct Step {
    qreal from, to, left, right;
  };
  std::vector<Step> steps;
  for (int start = 0; start * band - 0.5 < lines; ++start) {
    const qreal from = std::max(0.0, start * band - 0.5);
    const qreal to = std::min<qreal>(lines, (start + 1) * band - 0.5);
    qreal left = std::numeric_limits<qreal>::infinity();
    qreal right = -left;
    for (int line = std::max(0, start * band - 1); line <= std::min(lines - 1, (start + 1) * band - 1); ++line) {
      if (first[static_cast<size_t>(line)] < 0) continue;
      left = std::min(left, std::max(0.0, first[static_cast<size_t>(line)] - 0.5));
      right = std::max(right, std::min<qreal>(across, last[static_cast<size_t>(line)] + 1.5));
    }
    if (left > right && steps.empty()) continue;
    steps.push_back({from, to, left, right});
  }
  while (!steps.empty() && steps.back().left > steps.back().right) steps.pop_back();
  if (steps.empty()) return {};
  for (size_t i = 1; i < steps.size(); ++i) {
    if (steps[i].left <= steps[i].right) continue;
    const qreal middle = (steps[i - 1].left + steps[i - 1].right) / 2;
    steps[i].left = middle - 0.5;
    steps[i].right = middle + 0.5;
  }
  const auto at = [columns](qreal line, qreal across_at) {
    return columns ? QPointF(line, across_at) : QPointF(across_at, line);
  };
  std::vector<QPointF> stairs;
  for (const Step& step : steps) {
    stairs.push_back(at(step.from, step.right));
    stairs.push_back(at(step.to, step.right));
  }
  for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
    stairs.push_back(at(step->to, step->left));
    stairs.push_back(at(step->from, step->left));
  }
  // No corner twice, nor one on a straight side.
  std::vector<QPointF> kept;
  for (const QPointF& p : stairs) {
    if (kept.empty() || QLineF(kept.back(), p).length() > kNear) kept.push_back(p);
  }
  while (kept.size() > 1 && QLineF(kept.back(), kept.front()).length() <= kNear) kept.pop_back();
  for (bool again = true; again && kept.size() > 3;) {
    again = false;
    for (size_t i = 0; i < kept.size() && kept.size() > 3; ++i) {
      const size_t n = kept.size();
      if (std::abs(Side(kept[(i + n - 1) % n], kept[i], kept[(i + 1) % n])) <= kNear) {
        kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(i));
        again = true;
      }
    }
  }
  if (TwiceArea(kept) < 0) std::ranges::reverse(kept);
  return kept;
}

// Whether the polygon, with its corner `changed` new and joined to its neighbours by new sides, and the new part
// `added` (a triangle whose corners are corners of it or gone) holding no other corner, is still simple.
bool StaysSimple(const std::vector<QPointF>& polygon, size_t changed, const std::array<QPointF, 3>& added) {
  const size_t n = polygon.size();
  const size_t before = (changed + n - 1) % n;
  const size_t after = (changed + 1) % n;
  // A part of no area holds no corner that the new sides do not meet.
  const bool flat = std::abs(Side(added[0], added[1], added[2])) <= kNear;
  for (size_t k = 0; !flat && k < n; ++k) {
    if (k == changed || k == before || k == after) continue;
    const QPointF p = polygon[k];
    const qreal a = Side(added[0], added[1], p);
    const qreal b = Side(added[1], added[2], p);
    const qreal c = Side(added[2], added[0], p);
    if ((a >= -kNear && b >= -kNear && c >= -kNear) || (a <= kNear && b <= kNear && c <= kNear)) return false;
  }
  for (const size_t from : {before, changed}) {
    const size_t to = (from + 1) % n;
    for (size_t k = 0; k < n; ++k) {
      const size_t l = (k + 1) % n;
      if (k == from || l == from || k == to || l == to) continue;
      if (Meet(polygon[from], polygon[to], polygon[k], polygon[l])) return false;
    }
  }
  return true;
}

// Holds the stairs by fewer and fewer corners, each step adding the least area that takes one away: a corner that
// turns inwards is cut off by the side between its neighbours, and a side between two that turn outwards goes as
// those on either side are drawn on until they meet. Every shape of at most the most corners goes to `consider`.
template <class Consider>
void HoldByFewer(std::vector<QPointF> polygon, qreal width, qreal height, const Consider& consider) {
  struct Step {
    qreal added;
    size_t corner;
    bool cut;
  };
  std::vector<Step> steps;
  while (polygon.size() > 3) {
    const size_t n = polygon.size();
    steps.clear();
    for (size_t i = 0; i < n; ++i) {
      const QPointF before = polygon[(i + n - 1) % n];
      const QPointF from = polygon[i];
      const QPointF to = polygon[(i + 1) % n];
      const QPointF after = polygon[(i + 2) % n];
      if (const qreal turn = Side(before, from, to); turn <= 0) {
        steps.push_back({std::abs(turn) / 2 + kSideCost * (QLineF(before, to).length() - QLineF(before, from).length() -
                                                           QLineF(from, to).length()),
                         i, true});
        continue;
      }
      const QPointF in = from - before;
      const QPointF out = after - to;
      const qreal turn = Cross(in, out);
      if (Side(from, to, after) <= 0 || turn <= 1e-12) continue;
      const QPointF side = to - from;
      const qreal s = Cross(side, out) / turn;
      const qreal u = Cross(in, side) / turn;
      if (s < 0 || u < 0) continue;
      const QPointF p = from + in * s;
      if (p.x() < -kNear || p.y() < -kNear || p.x() > width + kNear || p.y() > height + kNear) continue;
      steps.push_back({std::abs(Cross(from - p, to - p)) / 2 +
                           kSideCost * (QLineF(from, p).length() + QLineF(p, to).length() - QLineF(from, to).length()),
                       i, false});
    }
    std::ranges::sort(steps, [](const Step& a, const Step& b) { return a.added < b.added; });
    bool taken = false;
    for (const Step& step : steps) {
      std::vector<QPointF> next = polygon;
      const size_t i = step.corner;
      if (step.cut) {
        const std::array<QPointF, 3> added = {polygon[(i + n - 1) % n], polygon[i], polygon[(i + 1) % n]};
        next.erase(next.begin() + static_cast<std::ptrdiff_t>(i));
        // The side between the neighbours is new: it is the side after the corner before.
        if (!StaysSimple(next, i > 0 ? i - 1 : next.size() - 1, added)) continue;
      } else {
        const QPointF before = polygon[(i + n - 1) % n];
        const QPointF from = polygon[i];
        const QPointF to = polygon[(i + 1) % n];
        const QPointF in = from - before;
        const QPointF out = polygon[(i + 2) % n] - to;
        const QPointF p = from + in * (Cross(to - from, out) / Cross(in, out));
        next[i] = p;
        next.erase(next.begin() + static_cast<std::ptrdiff_t>((i + 1) % n));
        if (!StaysSimple(next, (i + 1) % n == 0 ? i - 1 : i, {from, p, to})) continue;
      }
      polygon = std::move(next);
      taken = true;
      break;
    }
    if (!taken) return;
    if (polygon.size() <= kOutlineCorners) consider(polygon);
  }
}

// What Mesa's software driver spends to fill the outline drawn as its triangles, in pixels: those inside, and the
// blocks along its sides and along the diagonals that its triangles share.
qreal FillCost(const ShownShape& shape) {
  const std::vector<QPointF>& corners = shape.corners;
  const size_t n = corners.size();
  qreal around = 0;
  for (size_t i = 0; i < n; ++i) around += QLineF(corners[i], corners[(i + 1) % n]).length();
  // Each diagonal is a side of the two triangles that share it.
  qreal shared = 0;
  for (const std::array<uint8_t, 3>& triangle : shape.triangles) {
    for (size_t e = 0; e < 3; ++e) {
      const size_t i = std::min(triangle[e], triangle[(e + 1) % 3]);
      const size_t j = std::max(triangle[e], triangle[(e + 1) % 3]);
      if (j != i + 1 && !(i == 0 && j == n - 1)) shared += QLineF(corners[i], corners[j]).length() / 2;
    }
  }
  return std::abs(TwiceArea(corners)) / 2 + kDiagonalCost * shared + kSideCost * around;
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

ShownShape ShownOutline(const QImage& image) {
  const QImage argb = image.format() == QImage::Format_ARGB32_Premultiplied || image.format() == QImage::Format_ARGB32
                          ? image
                          : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const auto width = static_cast<qreal>(argb.width());
  const auto height = static_cast<qreal>(argb.height());
  std::vector<QPointF> rectangle = {{0, 0}, {width, 0}, {width, height}, {0, height}};
  ShownShape best{rectangle, Triangulate(rectangle)};
  if (argb.isNull()) return best;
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
  if (reached.empty()) return best;
  // Of the outlines tried, the one that costs the fill least; of two alike, the first.
  qreal best_cost = FillCost(best);
  const auto consider = [&](const std::vector<QPointF>& corners) {
    if (corners.size() < 3 || corners.size() > kOutlineCorners) return;
    ShownShape shape{corners, Triangulate(corners)};
    if (shape.triangles.size() + 2 != corners.size()) return;
    if (const qreal cost = FillCost(shape); cost < best_cost) {
      best_cost = cost;
      best = std::move(shape);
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
    consider(shape);
  }
  // The hull held by fewer and fewer corners, each outline cut to the image's rectangle.
  std::vector<QPointF> held = Hull(std::move(reached));
  while (true) {
    if (held.size() <= kOutlineCorners + 4) consider(WithinRectangle(held, width, height));
    if (held.size() <= 3 || !DropSide(held)) break;
  }
  // And the spans of the rows, or of the columns, held by fewer and fewer corners: they follow a tail's notch, the
  // fins and the gap between two parts, which a hull spans.
  for (const bool columns : {false, true}) HoldByFewer(Stairs(argb, columns), width, height, consider);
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

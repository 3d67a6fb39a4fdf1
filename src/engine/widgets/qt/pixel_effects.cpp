#include "engine/widgets/qt/pixel_effects.h"

#include <QLineF>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>
#include <span>
#include <sstream>
#include <string>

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
void HoldByFewer(std::vector<QPointF> polygon, qreal width, qreal height, qreal scale, const Consider& consider) {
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
        steps.push_back({std::abs(turn) / 2 + kSideCost * scale *
                                                  (QLineF(before, to).length() - QLineF(before, from).length() -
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
      steps.push_back(
          {std::abs(Cross(from - p, to - p)) / 2 +
               kSideCost * scale * (QLineF(from, p).length() + QLineF(p, to).length() - QLineF(from, to).length()),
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
qreal FillCost(const ShownShape& shape, qreal scale) {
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
  return std::abs(TwiceArea(corners)) / 2 + scale * (kDiagonalCost * shared + kSideCost * around);
}

// The squares around the pixels that show are made of cells of side 1 centred on the pixels' corners: the cell
// (i, j) spans i - 0.5 to i + 0.5 across and j - 0.5 to j + 0.5 down, within the image. Those that a shape must hold.
struct ShownCells {
  int width = 0;
  int height = 0;
  size_t across = 0;
  size_t down = 0;
  std::vector<uint8_t> needed;
  bool any = false;
  // The runs of needed cells side by side, the first and the last of each, row by row: those of the row j are
  // runs[row_runs[j]] up to runs[row_runs[j + 1]].
  std::vector<std::pair<uint32_t, uint32_t>> runs;
  std::vector<size_t> row_runs;
};

ShownCells CellsOf(const QImage& image) {
  const QImage argb = image.format() == QImage::Format_ARGB32_Premultiplied || image.format() == QImage::Format_ARGB32
                          ? image
                          : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  ShownCells cells{.width = argb.width(),
                   .height = argb.height(),
                   .across = static_cast<size_t>(argb.width()) + 1,
                   .down = static_cast<size_t>(argb.height()) + 1};
  cells.needed.assign(cells.across * cells.down, 0);
  for (int y = 0; y < argb.height(); ++y) {
    const std::span line(reinterpret_cast<const QRgb*>(argb.constScanLine(y)), static_cast<size_t>(argb.width()));
    uint8_t* above = cells.needed.data() + static_cast<size_t>(y) * cells.across;
    uint8_t* below = above + cells.across;
    for (size_t x = 0; x < line.size(); ++x) {
      if (qAlpha(line[x]) == 0) continue;
      cells.any = true;
      above[x] = above[x + 1] = below[x] = below[x + 1] = 1;
    }
  }
  cells.row_runs.push_back(0);
  for (size_t j = 0; j < cells.down; ++j) {
    const uint8_t* row = cells.needed.data() + j * cells.across;
    for (size_t i = 0; i < cells.across;) {
      if (row[i] == 0) {
        ++i;
        continue;
      }
      const size_t first = i;
      while (i < cells.across && row[i] != 0) ++i;
      cells.runs.emplace_back(static_cast<uint32_t>(first), static_cast<uint32_t>(i - 1));
    }
    cells.row_runs.push_back(cells.runs.size());
  }
  return cells;
}

// A cell is held where the sides wind once around each of its corners and no corner of the shape lies inside it, as
// a side that crossed it would then part its corners.
bool Holds(const ShownCells& cells, const ShownShape& shape) {
  const std::vector<QPointF>& corners = shape.corners;
  const size_t n = corners.size();
  if (cells.width == 0 || cells.height == 0 || n < 3 || n > kOutlineCorners || shape.triangles.size() + 2 != n)
    return false;
  const int width = cells.width;
  const int height = cells.height;
  const size_t cells_across = cells.across;
  const size_t cells_down = cells.down;
  const std::vector<uint8_t>& needed = cells.needed;
  for (const QPointF& c : corners) {
    if (!(c.x() >= -kNear && c.x() <= width + kNear && c.y() >= -kNear && c.y() <= height + kNear)) return false;
  }
  // Triangles that all turn one way fill each point as often as the sides wind around it. Where that is not once,
  // nothing shows and the pixels filled are left as they were, but for their cost.
  const qreal turn = TwiceArea(corners);
  if (std::abs(turn) <= kNear) return false;
  for (const std::array<uint8_t, 3>& t : shape.triangles) {
    if (t[0] >= n || t[1] >= n || t[2] >= n) return false;
    if (Side(corners[t[0]], corners[t[1]], corners[t[2]]) * turn < -kNear) return false;
  }
  if (!cells.any) return true;
  for (const QPointF& c : corners) {
    const qreal i = std::floor(c.x() + 0.5);
    const qreal j = std::floor(c.y() + 0.5);
    const bool inside = c.x() - (i - 0.5) > kNear && (i + 0.5) - c.x() > kNear && c.y() - (j - 0.5) > kNear &&
                        (j + 0.5) - c.y() > kNear && c.x() > kNear && c.x() < width - kNear && c.y() > kNear &&
                        c.y() < height - kNear;
    if (inside && i >= 0 && j >= 0 && needed[static_cast<size_t>(j) * cells_across + static_cast<size_t>(i)] != 0)
      return false;
  }
  // Each run of cells side by side in a row is held where, along its top and its bottom taken a little inside it (so
  // that a side along its edge holds it), no side crosses and the sides wind once around its start: those that cross
  // the line to its right, running down the screen less those running up.
  static constexpr qreal kInside = 1e-4;
  const int wanted = turn > 0 ? 1 : -1;
  const auto low = [](size_t k) { return std::max(static_cast<qreal>(k) - 0.5, 0.0) + kInside; };
  const auto high = [](size_t k, int side) { return std::min(static_cast<qreal>(k) + 0.5, side + 0.0) - kInside; };
  std::vector<std::pair<qreal, int>> crossings;
  const auto runs_held = [&](qreal line, std::span<const std::pair<uint32_t, uint32_t>> runs) {
    crossings.clear();
    for (size_t e = 0; e < n; ++e) {
      const QPointF a = corners[e];
      const QPointF b = corners[(e + 1) % n];
      if ((a.y() <= line) == (b.y() <= line)) continue;
      crossings.emplace_back(a.x() + (line - a.y()) / (b.y() - a.y()) * (b.x() - a.x()), b.y() > a.y() ? 1 : -1);
    }
    std::ranges::sort(crossings);
    int winding = 0;
    for (const auto& crossing : crossings) winding += crossing.second;
    size_t next = 0;
    for (const auto& [first, last] : runs) {
      const qreal from = low(first);
      while (next < crossings.size() && crossings[next].first <= from) winding -= crossings[next++].second;
      if (winding != wanted) return false;
      if (next < crossings.size() && crossings[next].first <= high(last, width)) return false;
    }
    return true;
  };
  for (size_t j = 0; j < cells_down; ++j) {
    const std::span<const std::pair<uint32_t, uint32_t>> runs(cells.runs.data() + cells.row_runs[j],
                                                              cells.runs.data() + cells.row_runs[j + 1]);
    if (runs.empty()) continue;
    if (!runs_held(low(j), runs) || !runs_held(high(j, height), runs)) return false;
  }
  return true;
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

QRectF OpaqueCore(const QImage& picture) {
  const QImage image =
      picture.format() == QImage::Format_ARGB32_Premultiplied || picture.format() == QImage::Format_ARGB32
          ? picture
          : picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const int width = image.width();
  // For each column, how many opaque pixels end at the row; the largest rectangle under that histogram, a row at a
  // time, by the stack of the columns whose heights rise.
  std::vector<int> heights(static_cast<size_t>(width) + 1, 0);
  std::vector<int> rising;
  int best_area = 0;
  QRect best;
  for (int y = 0; y < image.height(); ++y) {
    const std::span line(reinterpret_cast<const QRgb*>(image.constScanLine(y)), static_cast<size_t>(width));
    for (int x = 0; x < width; ++x) {
      auto& height = heights[static_cast<size_t>(x)];
      height = qAlpha(line[static_cast<size_t>(x)]) == 255 ? height + 1 : 0;
    }
    rising.clear();
    for (int x = 0; x <= width; ++x) {
      const int height = heights[static_cast<size_t>(x)];
      while (!rising.empty() && heights[static_cast<size_t>(rising.back())] >= height) {
        const int top = heights[static_cast<size_t>(rising.back())];
        rising.pop_back();
        const int left = rising.empty() ? 0 : rising.back() + 1;
        // Between the centres of its pixels, a block of w by h pixels spans (w - 1) by (h - 1).
        const int area = (x - left - 1) * (top - 1);
        if (area > best_area) {
          best_area = area;
          best = QRect(left, y - top + 1, x - left, top);
        }
      }
      rising.push_back(x);
    }
  }
  if (best_area == 0) return {};
  return QRectF(best.x() + 0.5, best.y() + 0.5, best.width() - 1, best.height() - 1);
}

ShownShape ShownOutline(const QImage& image, OutlineKinds kinds, qreal scale) {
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
  qreal best_cost = FillCost(best, scale);
  const auto consider = [&](const std::vector<QPointF>& corners) {
    if (corners.size() < 3 || corners.size() > kOutlineCorners) return;
    ShownShape shape{corners, Triangulate(corners)};
    if (shape.triangles.size() + 2 != corners.size()) return;
    if (const qreal cost = FillCost(shape, scale); cost < best_cost) {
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
  if (kinds == OutlineKinds::All) {
    for (const bool columns : {false, true}) HoldByFewer(Stairs(argb, columns), width, height, scale, consider);
  }
  return best;
}

bool HoldsShown(const QImage& image, const ShownShape& shape) { return Holds(CellsOf(image), shape); }

std::optional<ShownShape> FitOutline(const QImage& image, const ShownShape& cut) {
  const size_t n = cut.corners.size();
  if (n < 3 || n > kOutlineCorners || cut.triangles.size() + 2 != n) return std::nullopt;
  const qreal turn = TwiceArea(cut.corners) > 0 ? 1 : -1;
  // Each side's normal away from the inside.
  std::vector<QPointF> normals(n);
  for (size_t i = 0; i < n; ++i) {
    const QPointF side = cut.corners[(i + 1) % n] - cut.corners[i];
    const qreal length = std::hypot(side.x(), side.y());
    normals[i] = length > kNear ? QPointF(side.y(), -side.x()) * (turn / length) : QPointF();
  }
  // How far and which way each corner moves as the outline grows by a pixel: to where the two sides that meet there,
  // each moved out by a pixel, meet again. At a sharp corner that point lies far out, and the corner goes as far along
  // the same line as it may.
  constexpr qreal kFarthest = 8;
  std::vector<QPointF> outwards(n);
  for (size_t i = 0; i < n; ++i) {
    const QPointF sum = normals[(i + n - 1) % n] + normals[i];
    const qreal length = std::hypot(sum.x(), sum.y());
    const qreal meet = 1 + QPointF::dotProduct(normals[(i + n - 1) % n], normals[i]);
    outwards[i] = length <= kNear ? QPointF() : sum / length * std::min(length / std::max(meet, kNear), kFarthest);
  }
  const ShownCells cells = CellsOf(image);
  const qreal width = image.width();
  const qreal height = image.height();
  const auto within = [&](QPointF c) { return c.x() >= 0 && c.y() >= 0 && c.x() <= width && c.y() <= height; };
  constexpr qreal kStep = 0.25;
  constexpr int kSteps = 12;
  for (int step = 0; step <= kSteps; ++step) {
    const qreal growth = step * kStep;
    ShownShape grown{cut.corners, cut.triangles};
    for (size_t i = 0; i < n; ++i) grown.corners[i] += outwards[i] * growth;
    if (!std::ranges::all_of(grown.corners, within)) {
      // What reaches beyond the image's rectangle is cut off at it, and the outline so cut filled anew.
      grown.corners = WithinRectangle(grown.corners, width, height);
      if (grown.corners.size() < 3 || grown.corners.size() > kOutlineCorners) continue;
      grown.triangles = Triangulate(grown.corners);
      if (Holds(cells, grown)) return grown;
      continue;
    }
    if (!Holds(cells, grown)) continue;
    // Each corner then moves back as far as the outline still holds, as the growth that one part of the picture asks
    // for another may not.
    for (size_t i = 0; i < n && growth > 0; ++i) {
      const QPointF held = grown.corners[i];
      for (int back = 0; back < step; ++back) {
        grown.corners[i] = cut.corners[i] + outwards[i] * (back * kStep);
        if (Holds(cells, grown)) break;
        grown.corners[i] = held;
      }
    }
    return grown;
  }
  return std::nullopt;
}

std::string OutlineText(const ShownShape& shape) {
  std::string text = "corners";
  char number[32];
  for (const QPointF& c : shape.corners) {
    std::snprintf(number, sizeof number, " %.6f %.6f", c.x(), c.y());
    text += number;
  }
  text += "\ntriangles";
  for (const std::array<uint8_t, 3>& t : shape.triangles) {
    for (const uint8_t corner : t) text += " " + std::to_string(corner);
  }
  return text + "\n";
}

std::optional<ShownShape> ParseOutline(std::string_view text) {
  std::istringstream in{std::string(text)};
  std::string line;
  std::string word;
  ShownShape shape;
  if (!std::getline(in, line)) return std::nullopt;
  std::istringstream corners(line);
  if (!(corners >> word) || word != "corners") return std::nullopt;
  for (qreal x = 0, y = 0; corners >> x >> y;) {
    if (!(x >= 0 && x <= 1 && y >= 0 && y <= 1)) return std::nullopt;
    shape.corners.emplace_back(x, y);
  }
  if (!corners.eof()) return std::nullopt;
  if (!std::getline(in, line)) return std::nullopt;
  std::istringstream triangles(line);
  if (!(triangles >> word) || word != "triangles") return std::nullopt;
  for (int a = 0, b = 0, c = 0; triangles >> a >> b >> c;) {
    for (const int corner : {a, b, c}) {
      if (corner < 0 || static_cast<size_t>(corner) >= shape.corners.size()) return std::nullopt;
    }
    shape.triangles.push_back({static_cast<uint8_t>(a), static_cast<uint8_t>(b), static_cast<uint8_t>(c)});
  }
  if (!triangles.eof()) return std::nullopt;
  const size_t n = shape.corners.size();
  if (n < 3 || n > kOutlineCorners || shape.triangles.size() + 2 != n) return std::nullopt;
  return shape;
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

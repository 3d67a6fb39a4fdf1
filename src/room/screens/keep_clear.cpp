/*
 * Finds where a floating effect can stand by trying a fixed grid of moves against rectangles in
 * world units. KeepClearMove ties it together: it searches with every obstacle, then with shorter
 * leading runs of the list, and at last settles for the window alone. Callers must therefore put
 * the obstacles that matter most first.
 */
#include "room/screens/keep_clear.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/screen.h"

namespace coral {
namespace {

constexpr float kStep = 0.2f;
constexpr int kSteps = 20;

// Every move within reach, nearest first.
const std::vector<Vec2>& NearestFirst() {
  // Built and sorted once, on first use: 41 by 41 moves, 1681 in all.
  static const std::vector<Vec2> kMoves = [] {
    std::vector<Vec2> made;
    for (int x = -kSteps; x <= kSteps; ++x) {
      for (int y = -kSteps; y <= kSteps; ++y)
        made.emplace_back(static_cast<float>(x) * kStep, static_cast<float>(y) * kStep);
    }
    // Squared length sorts as length does. The zero move comes first, so a rectangle already clear
    // stays put, and the stable sort settles ties the same way each time, which keeps an effect
    // from jittering between equal places.
    std::ranges::stable_sort(made, {}, [](Vec2 move) { return glm::dot(move, move); });
    return made;
  }();
  return kMoves;
}

bool Inside(const Rect& at, const Rect& bounds) {
  return at.x >= bounds.x && at.y >= bounds.y && at.x + at.width <= bounds.x + bounds.width &&
         at.y + at.height <= bounds.y + bounds.height;
}

// Along one axis.
float MoveInside(float from, float size, float low, float extent) {
  // Too large to fit, it spills equally on both sides: size 12 in an extent of 10 from -5 starts
  // at -6.
  if (size >= extent) return low + (extent - size) / 2 - from;
  if (from < low) return low - from;
  if (from + size > low + extent) return low + extent - (from + size);
  return 0;
}

}  // namespace

Rect WorldRectOf(const Node& node) {
  const Rect local = node.LocalRect();
  const Vec2 a = node.LocalToWorld({local.x, local.y});
  const Vec2 b = node.LocalToWorld({local.x + local.width, local.y + local.height});
  // A mirrored node swaps its corners; min and abs keep the size positive.
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

Rect Enclosing(const Rect& a, const Rect& b) {
  if (b.width <= 0 || b.height <= 0) return a;
  if (a.width <= 0 || a.height <= 0) return b;
  const float left = std::min(a.x, b.x);
  const float bottom = std::min(a.y, b.y);
  return {left, bottom, std::max(a.x + a.width, b.x + b.width) - left,
          std::max(a.y + a.height, b.y + b.height) - bottom};
}

// A node folded to nothing, as a panel shut by its scale, draws nowhere.
Rect DrawnRectOf(const Node& node) {
  Rect drawn = WorldRectOf(node);
  for (const Ref<Node>& child : node.Children()) {
    // A hidden child is skipped with everything below it.
    if (child->ActiveSelf()) drawn = Enclosing(drawn, DrawnRectOf(*child));
  }
  return drawn;
}

Rect WindowRectInWorld() {
  const Vec2 size = screen::Size() / kCanvasUnitsPerWorldUnit;
  // Assumes the view is centred on the world's origin.
  return {-size.x / 2, -size.y / 2, size.x, size.y};
}

std::optional<Vec2> NearestClearMove(const Rect& at, const Rect& bounds, std::span<const Rect> obstacles) {
  for (const Vec2 move : NearestFirst()) {
    const Rect moved{at.x + move.x, at.y + move.y, at.width, at.height};
    if (Inside(moved, bounds) &&
        std::ranges::none_of(obstacles, [&](const Rect& obstacle) { return moved.Overlaps(obstacle); })) {
      return move;
    }
  }
  return std::nullopt;
}

Vec2 MoveInside(const Rect& at, const Rect& bounds) {
  return {MoveInside(at.x, at.width, bounds.x, bounds.width), MoveInside(at.y, at.height, bounds.y, bounds.height)};
}

Vec2 KeepClearMove(const Rect& at, std::span<const Rect> obstacles, std::initializer_list<size_t> fewer) {
  const Rect window = WindowRectInWorld();
  // Tests whether a move was found, not its value: a zero move is a valid answer.
  if (const auto move = NearestClearMove(at, window, obstacles)) return *move;
  for (const size_t count : fewer) {
    // `first` must not be asked for more than the span holds, hence the min.
    if (const auto move = NearestClearMove(at, window, obstacles.first(std::min(count, obstacles.size())))) {
      return *move;
    }
  }
  return MoveInside(at, window);
}

}  // namespace coral

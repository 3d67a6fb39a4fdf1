// Where a node lies in the world, which the room's floating effects compare to stay clear of one another and of the
// heads-up controls, and the nearest place where such an effect is clear of them and whole on the screen.
#pragma once

#include <initializer_list>
#include <optional>
#include <span>

#include "base/geometry.h"
#include "engine/node.h"

namespace coral {

// In world units, whatever the node's pivot, scale and turn.
Rect WorldRectOf(const Node& node);

// The smallest rectangle that holds both; an empty one, no wider or no taller than nothing, adds nothing.
Rect Enclosing(const Rect& a, const Rect& b);

// What the node draws, in world units: its own rectangle and those of the shown nodes below it, such as the caption
// that hangs below a round button and the count that stands over its rim.
Rect DrawnRectOf(const Node& node);

// The window, in world units.
Rect WindowRectInWorld();

// The shortest move, in steps of a fifth of a world unit and at most four units each way, that puts `at` whole inside
// `bounds` and over none of `obstacles`; none when no place within reach does.
std::optional<Vec2> NearestClearMove(const Rect& at, const Rect& bounds, std::span<const Rect> obstacles);

// The shortest move that puts `at` inside `bounds`, or centres it there when it is the larger.
Vec2 MoveInside(const Rect& at, const Rect& bounds);

// The shortest move that keeps `at` whole on the window and clear of the obstacles: of all of them when it can, and
// otherwise of as many of the first as it can, trying those counts in turn; failing them all, only whole on the window.
Vec2 KeepClearMove(const Rect& at, std::span<const Rect> obstacles, std::initializer_list<size_t> fewer);

}  // namespace coral

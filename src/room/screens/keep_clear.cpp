#include "room/screens/keep_clear.h"

#include <algorithm>
#include <cmath>

namespace coral {

Rect WorldRectOf(const Node& node) {
  const Rect local = node.LocalRect();
  const Vec2 a = node.LocalToWorld({local.x, local.y});
  const Vec2 b = node.LocalToWorld({local.x + local.width, local.y + local.height});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

}  // namespace coral

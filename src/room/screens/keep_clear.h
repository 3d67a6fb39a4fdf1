// Where a node lies in the world, which the room's floating effects compare to stay clear of one another and of the
// heads-up controls.
#pragma once

#include "base/geometry.h"
#include "engine/node.h"

namespace coral {

// In world units, whatever the node's pivot, scale and turn.
Rect WorldRectOf(const Node& node);

}  // namespace coral

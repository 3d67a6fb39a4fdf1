// The source of the path tables: a JSON tree of named nodes, some of which carry a path.
//
//   {"name": "Paths", "children": [
//     {"name": "Across", "position": [-1200, 0, 0], "waypoints": [[0, 150, 0], [1200, 0, 0]], "closed": false}
//   ]}
//
// A node with "waypoints" is a path that starts at the node. A position counts from the parent's position; way points
// count from the centre of the screen.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"

namespace coral {

struct PathTreeNode {
  std::string name;
  Vec3 position{0};
  std::optional<std::vector<Vec3>> waypoints;
  // A closed path returns to its start.
  bool closed = false;
  std::vector<PathTreeNode> children;
};

// Throws std::runtime_error, naming the node at fault.
PathTreeNode ParsePathTree(std::string_view json);

}  // namespace coral

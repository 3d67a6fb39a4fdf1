/*
 * Finds a template by climbing from a node through its parents, so the nearest declaration wins.
 */
#include "activities/task_rows.h"

#include <stdexcept>

#include "base/format.h"
#include "engine/node.h"

namespace coral {

std::shared_ptr<const Template> PrefabAbove(const Node& from, std::string_view name) {
  for (Ref<Node> node = &const_cast<Node&>(from); node; node = node->Parent()) {
    try {
      // An empty result and an exception are treated alike: the search goes on.
      if (auto found = node->Prefab(name)) return found;
    } catch (const std::exception&) {
      // Not declared here: look further up.
    }
  }
  throw std::runtime_error(Format("no node above {0} declares the template {1}", from.Path(), name));
}

}  // namespace coral

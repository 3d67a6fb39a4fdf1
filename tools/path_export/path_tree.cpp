/*
 * Reads the JSON text of a path tree into PathTreeNode values, checking its shape on the way.
 * ParsePathTree hands the root to ReadNode, which calls itself for each child. Each level puts its
 * name before an error from below, so a fault in a nested node reads like "Paths: Across: ...".
 */
#include "tools/path_export/path_tree.h"

#include <stdexcept>

#include "base/format.h"
#include "base/json.h"

namespace coral {
namespace {

Vec3 ReadPoint(const Value& point) {
  if (point.AsList().size() != 3) throw ValueError(ToJson(point) + " is not [x, y, z]");
  return {point.At(0).AsFloat(), point.At(1).AsFloat(), point.At(2).AsFloat()};
}

const ValueList& ReadList(const Value& node, std::string_view key) {
  // A missing key passes this check; a value of another kind is refused.
  if (node.Has(key) && node[key].GetKind() != Value::Kind::List) throw ValueError(Format("\"{0}\" is not a list", key));
  return node[key].AsList();
}

PathTreeNode ReadNode(const Value& source) {
  PathTreeNode node{.name = source["name"].AsString()};
  // Checked outside the try, as the handler needs the name for its prefix.
  if (node.name.empty()) throw ValueError("a node has no name");
  try {
    if (source.Has("position")) node.position = ReadPoint(source["position"]);
    // Set even for an empty list, because the presence of the key is what makes the node a path.
    if (source.Has("waypoints")) node.waypoints.emplace();
    for (const Value& point : ReadList(source, "waypoints")) node.waypoints->push_back(ReadPoint(point));
    node.closed = source["closed"].AsBool();
    for (const Value& child : ReadList(source, "children")) node.children.push_back(ReadNode(child));
  } catch (const ValueError& error) {
    throw ValueError(Format("{0}: {1}", node.name, error.what()));
  }
  return node;
}

}  // namespace

PathTreeNode ParsePathTree(std::string_view json) {
  const auto root = ParseJson(json);
  if (!root) throw std::runtime_error("the path tree is not JSON");
  return ReadNode(*root);
}

}  // namespace coral

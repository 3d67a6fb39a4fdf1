#include "room/screens/room_layers.h"

#include <algorithm>
#include <cmath>

namespace coral {
namespace {

// Setting a position lets a node go of its anchors, so the templates give the anchored layers their depths and this
// only mends a node that stands elsewhere.
void SetDepth(Node& node, float depth) {
  const Vec3 at = node.LocalPosition();
  if (at.z != depth) node.SetLocalPosition(Vec3(Vec2(at), depth));
}

}  // namespace

float DepthOf(RoomLayer layer) {
  return static_cast<float>(static_cast<int>(RoomLayer::Controls) - static_cast<int>(layer));
}

RoomLayer LayerOf(const Node& screen, const Node& node) {
  const Node* child = &node;
  while (child->Parent() && child->Parent().Get() != &screen) child = child->Parent().Get();
  if (!child->Parent()) return RoomLayer::Controls;
  const long layer = static_cast<int>(RoomLayer::Controls) + std::lround(-child->LocalPosition().z);
  return static_cast<RoomLayer>(
      std::clamp(layer, static_cast<long>(RoomLayer::Effects), static_cast<long>(RoomLayer::Panels)));
}

void StackRoomLayers(Node& screen) {
  for (const RoomLayerNode& entry : kRoomLayerNodes) {
    if (const Ref<Node> layer = screen.Find(entry.name)) SetDepth(*layer, DepthOf(entry.layer));
  }
}

void PutInLayer(Node& screen, Node& child, RoomLayer layer) {
  SetDepth(child, DepthOf(layer));
  for (const RoomLayerNode& entry : kRoomLayerNodes) {
    const Ref<Node> first = screen.Find(entry.name);
    if (entry.layer == layer && first && &child != first.Get()) {
      child.SetSiblingIndex(first->SiblingIndex());
      return;
    }
  }
}

void LiftIntoLayer(Node& within, Node& node, RoomLayer layer) {
  // The room screen is the one that holds the layer nodes.
  for (Ref<Node> screen(&within); screen; screen = screen->Parent()) {
    if (screen->Find(kRoomLayerNodes.back().name)) {
      node.SetParent(*screen, true);
      PutInLayer(*screen, node, layer);
      return;
    }
  }
}

}  // namespace coral

/*
 * Finds or creates the node that a kept singleton sits on.
 */
#include "framework/core/ddol_singleton.h"

#include "engine/engine.h"
#include "engine/scenes.h"

namespace coral {
namespace {

constexpr std::string_view kSharedNodeName = "Singletons";

}  // namespace

Node& KeptSingletonNode(const Ref<Node>& chosen) {
  // The search comes first, so that a shared node already in the tree is used again.
  Ref<Node> node = chosen ? chosen : Engine::Get().Root().FindDeep(kSharedNodeName);
  if (!node) node = Node::Create(kSharedNodeName);
  scenes::Keep(*node);
  return *node;
}

}  // namespace coral

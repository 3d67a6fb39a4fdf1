// A sprite layer's entry for a node's item, for the tests that lay items out by templates and draw them by the layer.
#pragma once

#include "engine/node.h"
#include "engine/sprite_layer.h"

namespace coral::test {

// What a layer's entry would hold for that item and the pose of its node, as the item itself holds it.
SpriteLayer::Entry EntryOf(const Node& node);

}  // namespace coral::test

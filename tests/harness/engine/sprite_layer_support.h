// For the tests that lay items out by templates and draw them by the sprite layer: a node's entry, and how far the
// layer's pictures stand from the items'.
#pragma once

#include <QImage>

#include "engine/node.h"
#include "engine/sprite_layer.h"

namespace coral::test {

// What a layer's entry would hold for that item and the pose of its node, as the item itself holds it.
SpriteLayer::Entry EntryOf(const Node& node);

// The share of pixels that differ by more than a little in any channel.
double Differing(const QImage& a, const QImage& b);

}  // namespace coral::test

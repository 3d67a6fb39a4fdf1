/*
 * Copies a node's geometry, drawing state and pose into the entry a sprite layer would hold; the
 * item is only read.
 */
#include "tests/harness/engine/sprite_entry.h"

#include <QQuickItem>

namespace coral::test {

SpriteLayer::Entry EntryOf(const Node& node) {
  const QQuickItem& item = node.Item();
  SpriteLayer::Entry entry;
  entry.place = {item.x(), item.y()};
  entry.size = {item.width(), item.height()};
  // The origin is a fraction of the size: 50 across an item 200 wide gives 0.25. Without a width
  // or height the default stays.
  if (item.width() > 0 && item.height() > 0) {
    entry.origin = {item.transformOriginPoint().x() / item.width(), item.transformOriginPoint().y() / item.height()};
  }
  entry.rotation = static_cast<float>(item.rotation());
  entry.scale = static_cast<float>(item.scale());
  entry.pose_offset = node.Offset();
  entry.pose_linear = PoseLinear(node.LocalRotation(), node.LocalScale());
  entry.z = static_cast<float>(item.z());
  entry.opacity = static_cast<float>(item.opacity());
  entry.visible = item.isVisible();
  return entry;
}

}  // namespace coral::test

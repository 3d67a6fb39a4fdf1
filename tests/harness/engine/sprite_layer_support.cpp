/*
 * Supports comparing a sprite layer's drawing with the items' own: one function turns a node into
 * a layer entry, the other measures how far two pictures differ.
 */
#include "tests/harness/engine/sprite_layer_support.h"

#include <QQuickItem>
#include <algorithm>
#include <cstdlib>

namespace coral::test {

SpriteLayer::Entry EntryOf(const Node& node) {
  const QQuickItem& item = node.Item();
  SpriteLayer::Entry entry;
  entry.place = {item.x(), item.y()};
  entry.size = {item.width(), item.height()};
  // Origins are shares of the size, so an item with no area keeps the default rather than divide
  // by zero.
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

double Differing(const QImage& a, const QImage& b) {
  // Pictures of different sizes count as wholly different.
  if (a.size() != b.size()) return 1;
  // Both become 32 bits a pixel, so that a row can be read as QRgb whatever the format was.
  const QImage x = a.convertToFormat(QImage::Format_ARGB32);
  const QImage y = b.convertToFormat(QImage::Format_ARGB32);
  size_t differing = 0;
  for (int row = 0; row < x.height(); ++row) {
    const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
    const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
    for (int column = 0; column < x.width(); ++column) {
      const int most =
          std::max({std::abs(qRed(p[column]) - qRed(q[column])), std::abs(qGreen(p[column]) - qGreen(q[column])),
                    std::abs(qBlue(p[column]) - qBlue(q[column]))});
      // The widest channel gap decides: 24 still passes, 25 counts. Alpha is not compared.
      if (most > 24) ++differing;
    }
  }
  return static_cast<double>(differing) / (static_cast<double>(x.width()) * x.height());
}

}  // namespace coral::test

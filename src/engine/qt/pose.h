// A node's Qt side: its item, and the transform that poses the item without disturbing its anchors or layout.
#pragma once

#include <QMatrix4x4>

#include <QPointF>
#include <QPointer>
#include <QQuickItem>

#include "base/geometry.h"

namespace coral {

// Offset, scale and turn about the pivot. It is applied before the item's own scale and rotation, so that a clip or
// a binding that changes those adds to what the code sets.
class PoseTransform : public QQuickTransform {
  Q_OBJECT

 public:
  explicit PoseTransform(QQuickItem& item);

  void applyTo(QMatrix4x4* matrix) const override;
  // No offset, scale or turn: the pivot then changes nothing either.
  bool IsIdentity() const;
  void Changed() { update(); }
  QQuickItem* Target() const { return item_; }

  // In canvas units, y up.
  Vec2 offset{0};
  Vec3 scale{1};
  Quat rotation = kNoRotation;
  Vec3 euler{0};
  // Fractions of the size, from the top left.
  QPointF pivot{0.5, 0.5};
  // The item's size when its pivot was last kept in place.
  QSizeF placed_size;

 private:
  QPointer<QQuickItem> item_;
};

class Pose {
 public:
  explicit Pose(QQuickItem& item);
  ~Pose();

  // Throws once Qt has deleted the item.
  QQuickItem& Item() const;
  bool HasItem() const { return !item_.isNull(); }
  PoseTransform& Transform() const { return *transform_; }
  // Deletes the item with everything in it, if Qt has not.
  void DeleteItem();
  // Leaves the item to be deleted with an ancestor's.
  void ReleaseItem() { item_ = nullptr; }

  // Where the pivot is, in the item's own coordinates.
  QPointF PivotPoint() const;
  // The local z, which only sorts: smaller is nearer.
  float z = 0;
  bool pointer_enabled = true;
  // Once the code has placed the item, the template's anchors no longer hold it.
  bool anchors_released = false;
  bool blocks_pointer = false;

 private:
  QPointer<QQuickItem> item_;
  QPointer<PoseTransform> transform_;
};

}  // namespace coral

#include "engine/qt/pose.h"

#include <stdexcept>

#include "engine/sprite_layer.h"

namespace coral {

PoseTransform::PoseTransform(QQuickItem& item) : QQuickTransform(&item), item_(&item) { appendToItem(&item); }

void PoseTransform::applyTo(QMatrix4x4* matrix) const {
  // Most nodes are never posed, and Qt asks every item's transforms whenever it maps or draws the item: a pose that
  // does nothing leaves the matrix as it is, and its type too, so that Qt keeps to its cheaper paths for it.
  if (!item_ || IsIdentity()) return;
  const qreal px = pivot.x() * item_->width();
  const qreal py = pivot.y() * item_->height();
  const auto [a, b, c, d] = PoseLinear(rotation, scale);
  QMatrix4x4 linear(a, b, 0, 0,  //
                    c, d, 0, 0,  //
                    0, 0, 1, 0,  //
                    0, 0, 0, 1);
  QMatrix4x4 pose;
  pose.translate(static_cast<float>(offset.x + px), static_cast<float>(-offset.y + py));
  pose *= linear;
  pose.translate(static_cast<float>(-px), static_cast<float>(-py));
  // Built from a general matrix, the pose would be taken for one, and so would every item below it: its type follows
  // from what it holds, a turn and an offset in the plane for most, which Qt maps and combines on cheaper paths.
  pose.optimize();
  *matrix *= pose;
}

bool PoseTransform::IsIdentity() const {
  return offset.x == 0 && offset.y == 0 && scale == Vec3(1) && rotation == kNoRotation;
}

Pose::Pose(QQuickItem& item) : item_(&item), transform_(new PoseTransform(item)) {}

Pose::~Pose() = default;

QQuickItem& Pose::Item() const {
  if (!item_) throw std::logic_error("the node's item has been deleted");
  return *item_;
}

void Pose::DeleteItem() {
  // Taken out of its parent first, the item's bindings to that parent would run once more and fail.
  delete item_.data();
}

QPointF Pose::PivotPoint() const {
  if (!item_) return {};
  return {transform_->pivot.x() * item_->width(), transform_->pivot.y() * item_->height()};
}

}  // namespace coral

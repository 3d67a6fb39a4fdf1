#include "engine/qt/pose.h"

#include <stdexcept>

#include "engine/qt/layer_runs.h"
#include "engine/sprite_layer.h"
#include "engine/widgets/qt/sprite_layer_item.h"

namespace coral {

bool PoseValues::IsIdentity() const {
  return offset.x == 0 && offset.y == 0 && scale == Vec3(1) && rotation == kNoRotation;
}

PoseTransform::PoseTransform(QQuickItem& item) : QQuickTransform(&item), item_(&item) { appendToItem(&item); }

void PoseTransform::Set(const PoseValues& values) {
  values_ = values;
  update();
  Q_EMIT Moved();
}

void PoseTransform::applyTo(QMatrix4x4* matrix) const {
  // Most nodes are never posed, and Qt asks every item's transforms whenever it maps or draws the item: a pose that
  // does nothing leaves the matrix as it is, and its type too, so that Qt keeps to its cheaper paths for it.
  if (!item_ || values_.IsIdentity()) return;
  Apply(*item_, values_, matrix);
}

void PoseTransform::ApplyUnscaledTo(QMatrix4x4* matrix) const {
  if (!item_) return;
  PoseValues unscaled = values_;
  unscaled.scale = Vec3(1);
  if (!unscaled.IsIdentity()) Apply(*item_, unscaled, matrix);
}

void PoseTransform::Apply(const QQuickItem& item, const PoseValues& values, QMatrix4x4* matrix) {
  const qreal px = values.pivot.x() * item.width();
  const qreal py = values.pivot.y() * item.height();
  const auto [a, b, c, d] = PoseLinear(values.rotation, values.scale);
  QMatrix4x4 linear(a, b, 0, 0,  //
                    c, d, 0, 0,  //
                    0, 0, 1, 0,  //
                    0, 0, 0, 1);
  QMatrix4x4 pose;
  pose.translate(static_cast<float>(values.offset.x + px), static_cast<float>(-values.offset.y + py));
  pose *= linear;
  pose.translate(static_cast<float>(-px), static_cast<float>(-py));
  // Built from a general matrix, the pose would be taken for one, and so would every item below it: its type follows
  // from what it holds, a turn and an offset in the plane for most, which Qt maps and combines on cheaper paths.
  pose.optimize();
  *matrix *= pose;
}

Pose::Pose(QQuickItem& item) : item_(&item), transform_(new PoseTransform(item)) {}

Pose::Pose(LayerEntry entry) : entry_(std::move(entry)) {}

Pose::~Pose() = default;

QQuickItem& Pose::Item() const {
  if (IsEntry()) throw std::logic_error("the node is drawn by a sprite layer and has no item");
  if (!item_) throw std::logic_error("the node's item has been deleted");
  return *item_;
}

ui::SpriteLayerItem& Pose::Layer() const {
  if (!entry_.layer) throw std::logic_error("the node's sprite layer has been deleted");
  return *entry_.layer;
}

const SpriteLayer::Entry& Pose::Entry() const { return Layer().Layer().Get(entry_.id); }

void Pose::PrefetchEntry() const {
  if (const ui::SpriteLayerItem* layer = entry_.layer.data(); layer && IsEntry()) layer->Layer().Prefetch(entry_.id);
}

SpriteLayer::Entry& Pose::EditEntry() const {
  ui::SpriteLayerItem& layer = Layer();
  layer.Changed();
  return layer.Layer().Edit(entry_.id);
}

void Pose::DeleteItem() {
  if (IsEntry()) {
    // What was below it went first, each node with its own entry; the pictures of no node go with it.
    if (entry_.layer && entry_.layer->Layer().Contains(entry_.id)) {
      entry_.layer->Layer().Remove(entry_.id);
      entry_.layer->Changed();
    }
    entry_ = {};
    return;
  }
  // Taken out of its parent first, the item's bindings to that parent would run once more and fail.
  delete item_.data();
}

void Pose::Changed() {
  if (IsEntry()) {
    SpriteLayer::Entry& entry = EditEntry();
    entry.pose_offset = values.offset;
    entry.pose_linear = PoseLinear(values.rotation, values.scale);
    entry.pivot = {static_cast<float>(values.pivot.x()), static_cast<float>(values.pivot.y())};
  } else if (transform_) {
    transform_->Set(values);
  }
}

QSizeF Pose::Size() const {
  if (IsEntry()) {
    const Vec2 size = Entry().size;
    return {size.x, size.y};
  }
  return item_ ? item_->size() : QSizeF();
}

QPointF Pose::PivotPoint() const {
  const QSizeF size = Size();
  return {values.pivot.x() * size.width(), values.pivot.y() * size.height()};
}

LayerRuns& Pose::ChildLayers() {
  if (!child_layers_) child_layers_ = std::make_unique<LayerRuns>(Item());
  return *child_layers_;
}

QTransform ToQTransform(const Affine& affine) { return {affine.a, affine.b, affine.c, affine.d, affine.tx, affine.ty}; }

}  // namespace coral

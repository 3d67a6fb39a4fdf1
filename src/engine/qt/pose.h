// A node's Qt side: its item, and the transform that poses the item without disturbing its anchors or layout; or,
// for a node without an item, its entry in the sprite layer that draws it.
#pragma once

#include <QMatrix4x4>

#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QTransform>
#include <memory>

#include "base/geometry.h"
#include "engine/sprite_layer.h"

namespace coral {

namespace ui {
class SpriteLayerItem;
}
class LayerRuns;

// What the node's code sets: offset, scale and turn about the pivot. The offset and the pivot, which every move reads,
// come first.
struct PoseValues {
  // In canvas units, y up.
  Vec2 offset{0};
  // Fractions of the size, from the top left.
  QPointF pivot{0.5, 0.5};
  Vec3 scale{1};
  Quat rotation = kNoRotation;
  Vec3 euler{0};

  // No offset, scale or turn: the pivot then changes nothing either.
  bool IsIdentity() const;
};

// The pose applied to an item before its own scale and rotation, so that a clip or a binding that changes those adds
// to what the code sets.
class PoseTransform : public QQuickTransform {
  Q_OBJECT

 public:
  explicit PoseTransform(QQuickItem& item);

  void applyTo(QMatrix4x4* matrix) const override;
  // The pose as it applies with its scale at one, about the same pivot: where the item stands once a scaling of it has
  // ended.
  void ApplyUnscaledTo(QMatrix4x4* matrix) const;
  void Set(const PoseValues& values);
  QQuickItem* Target() const { return item_; }
  const PoseValues& Values() const { return values_; }

  // The item's size when its pivot was last kept in place.
  QSizeF placed_size;

 Q_SIGNALS:
  // The values changed.
  void Moved();

 private:
  static void Apply(const QQuickItem& item, const PoseValues& values, QMatrix4x4* matrix);

  QPointer<QQuickItem> item_;
  PoseValues values_;
};

// Where an itemless node is drawn: its layer's item and its entry there.
struct LayerEntry {
  QPointer<ui::SpriteLayerItem> layer;
  SpriteLayer::Id id = SpriteLayer::kLayer;
};

// What a frame reads of most poses it passes, of nodes that move and of the boxes of the contacts, comes first: the
// entry, the depth and the offset and pivot, which with the pose aligned to a cache line lie in one line, as a frame
// after a drawn one has to fetch it for every node it moves.
class alignas(64) Pose {
 public:
  explicit Pose(QQuickItem& item);
  explicit Pose(LayerEntry entry);
  ~Pose();

  // Throws once Qt has deleted the item, and for a node that has none.
  QQuickItem& Item() const;
  bool HasItem() const { return !item_.isNull(); }
  // Whether the node is drawn by a layer instead, which is then there.
  bool IsEntry() const { return entry_.id != SpriteLayer::kLayer; }
  ui::SpriteLayerItem& Layer() const;
  SpriteLayer::Id Id() const { return entry_.id; }
  void MoveEntry(LayerEntry entry) { entry_ = std::move(entry); }
  const SpriteLayer::Entry& Entry() const;
  // Asks for the entry's slot in its layer ahead of a walk that reads it (base/prefetch.h); nothing for a node that a
  // layer does not draw.
  void PrefetchEntry() const;
  // For changing the entry: its layer is drawn anew.
  SpriteLayer::Entry& EditEntry() const;
  // Deletes the item with everything in it, if Qt has not; takes the entry out of its layer.
  void DeleteItem();
  // Leaves the item to be deleted with an ancestor's.
  void ReleaseItem() { item_ = nullptr; }
  PoseTransform& Transform() const { return *transform_; }

  // Takes the values to the item's transform or to the entry.
  void Changed();

  // The node's size, in canvas units.
  QSizeF Size() const;
  // Where the pivot is, in the item's own coordinates.
  QPointF PivotPoint() const;

 private:
  LayerEntry entry_;

 public:
  // The local z, which only sorts: smaller is nearer.
  float z = 0;
  bool pointer_enabled = true;
  // Once the code has placed the item, the template's anchors no longer hold it.
  bool anchors_released = false;
  bool blocks_pointer = false;
  PoseValues values;

  // The layers that draw the itemless children of this node's item, made on first use.
  LayerRuns& ChildLayers();
  bool HasChildLayers() const { return child_layers_ != nullptr; }

 private:
  QPointer<QQuickItem> item_;
  QPointer<PoseTransform> transform_;
  std::unique_ptr<LayerRuns> child_layers_;
};

QTransform ToQTransform(const Affine& affine);

}  // namespace coral

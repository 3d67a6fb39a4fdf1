// How an item's coordinates map to those of the items above it, as Qt's own mapping would, without going through the
// window and back; and an item's map to the stage, kept while none of the items on the way changes.
#pragma once

#include <QMetaObject>
#include <QQuickItem>
#include <QTransform>
#include <optional>
#include <vector>

namespace coral {

// Its position, its transforms, then its scale and rotation about its origin.
QTransform ItemToParent(QQuickItem& item);
// The same steps applied to its parent's map, as Qt works out an item's map from its parent's: the same to the bit.
QTransform ItemThrough(QQuickItem& item, const QTransform& parent_map);
// The same with the nodes' poses at their scales of one, as `ItemToWindowUnscaled` maps each item on its way.
QTransform ItemThroughUnscaled(QQuickItem& item, const QTransform& parent_map);
// To an item above it; Qt's mapping when that item is not above it.
QTransform ItemToAncestor(QQuickItem& item, QQuickItem& ancestor);
// To the window's coordinates, with the scale of every node's pose on the way at one about its pivot: where the item
// stands once the scalings of the nodes above it have ended (a screen popping up from its outer scale).
QTransform ItemToWindowUnscaled(QQuickItem& item);
// How many units of the map's target a unit of its source spans, along the axis that it stretches the more.
qreal ScaleOf(const QTransform& map);

// An item's map to an item above it, worked out once and kept until the item or one between them moves, turns,
// scales, changes its size, its origin, its transforms or its parent, or goes. A sprite layer's item is what every
// lookup of a drawn node's place in the world maps through, many times a frame, and Qt's map of each item on the way
// costs far more than the node's own.
class KeptItemMap {
 public:
  explicit KeptItemMap(QQuickItem& item) : item_(item) {}
  ~KeptItemMap() { Forget(); }
  KeptItemMap(const KeptItemMap&) = delete;
  KeptItemMap& operator=(const KeptItemMap&) = delete;

  QTransform To(QQuickItem& ancestor);

 private:
  // An item on the way, and how many transforms it had: a transform added to an item sends no signal.
  struct Passed {
    QQuickItem* item;
    qsizetype transforms;
  };

  void Forget();
  // Whether every item on the way still has the transforms it had.
  bool Holds() const;

  QQuickItem& item_;
  QQuickItem* ancestor_ = nullptr;
  std::optional<QTransform> kept_;
  std::vector<Passed> passed_;
  std::vector<QMetaObject::Connection> watching_;
};

}  // namespace coral

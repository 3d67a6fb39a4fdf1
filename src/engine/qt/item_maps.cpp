/*
 * Works out where an item's own coordinates fall in its parent, an ancestor or the window.
 * `ToParent` alone holds the order of an item's position, transforms, scale and rotation, and the
 * other maps chain its results along the line of parents. `KeptItemMap` keeps such a chained map
 * between calls until something on the way changes.
 */
#include "engine/qt/item_maps.h"

#include <QMatrix4x4>

#include <QQmlListProperty>
#include <QQuickTransform>
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/qt/pose.h"

namespace coral {
namespace {

qsizetype TransformCount(QQuickItem& item) {
  QQmlListProperty<QQuickTransform> transforms = item.transform();
  return transforms.count(&transforms);
}

// Its position, its transforms (the nodes' poses at their scales, or at one), then its scale and rotation, applied to
// `to_parent` in turn.
QTransform ToParent(QQuickItem& item, bool poses_unscaled, QTransform to_parent = {}) {
  if (item.x() != 0 || item.y() != 0) to_parent.translate(item.x(), item.y());
  QQmlListProperty<QQuickTransform> transforms = item.transform();
  if (const qsizetype count = transforms.count(&transforms); count > 0) {
    QMatrix4x4 matrix(to_parent);
    // What is multiplied in last meets a point first, so running backwards lets the list's first
    // transform act first.
    for (qsizetype i = count - 1; i >= 0; --i) {
      QQuickTransform* transform = transforms.at(&transforms, i);
      const auto* pose = poses_unscaled ? qobject_cast<const PoseTransform*>(transform) : nullptr;
      if (pose) {
        pose->ApplyUnscaledTo(&matrix);
      } else {
        transform->applyTo(&matrix);
      }
    }
    to_parent = matrix.toTransform();
  }
  if (item.scale() != 1 || item.rotation() != 0) {
    const QPointF origin = item.transformOriginPoint();
    // Scale and rotation turn about the origin: at scale 2 about (50, 50), the corner (0, 0) lands
    // on (-50, -50).
    to_parent.translate(origin.x(), origin.y());
    to_parent.scale(item.scale(), item.scale());
    to_parent.rotate(item.rotation());
    to_parent.translate(-origin.x(), -origin.y());
  }
  return to_parent;
}

}  // namespace

QTransform ItemToParent(QQuickItem& item) { return ToParent(item, false); }

QTransform ItemThrough(QQuickItem& item, const QTransform& parent_map) { return ToParent(item, false, parent_map); }

// The lengths to which the map brings a unit step along x and along y, the longer of them: 3 for a
// map that stretches x by 2 and y by 3, however it is rotated.
qreal ScaleOf(const QTransform& map) {
  return std::max(std::hypot(map.m11(), map.m12()), std::hypot(map.m21(), map.m22()));
}

QTransform ItemThroughUnscaled(QQuickItem& item, const QTransform& parent_map) {
  return ToParent(item, true, parent_map);
}

QTransform ItemToWindowUnscaled(QQuickItem& item) {
  // From the window down, as Qt works out an item's map, so that a map kept for each item on the way is the same.
  constexpr size_t kDeepest = 32;
  // The reserve is only room set aside: a deeper item makes the vector grow.
  std::vector<QQuickItem*> way;
  way.reserve(kDeepest);
  for (QQuickItem* at = &item; at; at = at->parentItem()) way.push_back(at);
  QTransform to_window;
  for (auto at = way.rbegin(); at != way.rend(); ++at) to_window = ToParent(**at, true, to_window);
  return to_window;
}

QTransform ItemToAncestor(QQuickItem& item, QQuickItem& ancestor) {
  QTransform to_ancestor;
  for (QQuickItem* at = &item; at != &ancestor; at = at->parentItem()) {
    // The walk ran past the root, so `ancestor` is not above the item, and Qt maps between the two
    // instead.
    if (at == nullptr) return item.itemTransform(&ancestor, nullptr);
    // The nearer item's map stands on the left, as `QTransform` applies the left factor first.
    to_ancestor = to_ancestor * ItemToParent(*at);
  }
  return to_ancestor;
}

QTransform KeptItemMap::To(QQuickItem& ancestor) {
  // The connections below tell nothing of a transform added to an item's list or taken from it, so
  // `Holds` compares the counts at each call.
  if (kept_ && ancestor_ == &ancestor && Holds()) return *kept_;
  Forget();
  const auto forget = [this] { Forget(); };
  QTransform map;
  for (QQuickItem* at = &item_; at != &ancestor; at = at->parentItem()) {
    if (at == nullptr) {
      Forget();
      return item_.itemTransform(&ancestor, nullptr);
    }
    QQmlListProperty<QQuickTransform> transforms = at->transform();
    const qsizetype count = transforms.count(&transforms);
    for (qsizetype i = 0; i < count; ++i) {
      const auto* pose = qobject_cast<const PoseTransform*>(transforms.at(&transforms, i));
      if (pose == nullptr) {
        // Another kind of transform changes by properties of its own: the map is worked out every time instead.
        Forget();
        return ItemToAncestor(item_, ancestor);
      }
      // These connections have no receiver object: they last until `Forget` ends them or their
      // sender is gone.
      watching_.push_back(QObject::connect(pose, &PoseTransform::Moved, forget));
    }
    // The size matters because the transform origin follows it: a centre origin moves from 50 to
    // 60 as the width grows from 100 to 120.
    for (const auto signal : {&QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::widthChanged,
                              &QQuickItem::heightChanged, &QQuickItem::scaleChanged, &QQuickItem::rotationChanged}) {
      watching_.push_back(QObject::connect(at, signal, forget));
    }
    watching_.push_back(QObject::connect(at, &QQuickItem::transformOriginChanged, forget));
    watching_.push_back(QObject::connect(at, &QQuickItem::parentChanged, forget));
    watching_.push_back(QObject::connect(at, &QObject::destroyed, forget));
    passed_.push_back({at, count});
    map = map * ItemToParent(*at);
  }
  // Set only after the whole walk, so the early returns above leave nothing kept.
  ancestor_ = &ancestor;
  kept_ = map;
  return map;
}

void KeptItemMap::Forget() {
  for (const QMetaObject::Connection& connection : watching_) QObject::disconnect(connection);
  watching_.clear();
  passed_.clear();
  kept_.reset();
  ancestor_ = nullptr;
}

bool KeptItemMap::Holds() const {
  for (const Passed& passed : passed_) {
    if (TransformCount(*passed.item) != passed.transforms) return false;
  }
  return true;
}

}  // namespace coral

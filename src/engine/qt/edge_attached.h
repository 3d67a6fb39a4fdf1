// The attached `Edge` properties, by which a template holds an item to the edges and corners of its parent, clear of
// the safe area's insets: `Edge.right: 40; Edge.top: 20` keeps the item's right side 40 units from the right edge and
// its top 20 from the top edge on every shape of screen, and that much further in where the window declares insets.
// The parent is taken to reach the screen's edges on the sides that its children hold to, as a screen's root, a bar
// along one side or a layer filling the screen does. Of left and right, and of top and bottom, the first given wins.
#pragma once

#include <QtQml/qqml.h>

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <optional>

namespace coral {

class EdgeAttached : public QObject {
  Q_OBJECT
  Q_PROPERTY(qreal left READ Left WRITE SetLeft)
  Q_PROPERTY(qreal top READ Top WRITE SetTop)
  Q_PROPERTY(qreal right READ Right WRITE SetRight)
  Q_PROPERTY(qreal bottom READ Bottom WRITE SetBottom)
  QML_ATTACHED(EdgeAttached)

 public:
  explicit EdgeAttached(QObject* object);
  static EdgeAttached* qmlAttachedProperties(QObject* object) { return new EdgeAttached(object); }

  qreal Left() const { return left_.value_or(0); }
  qreal Top() const { return top_.value_or(0); }
  qreal Right() const { return right_.value_or(0); }
  qreal Bottom() const { return bottom_.value_or(0); }
  void SetLeft(qreal distance) { Hold(left_, distance); }
  void SetTop(qreal distance) { Hold(top_, distance); }
  void SetRight(qreal distance) { Hold(right_, distance); }
  void SetBottom(qreal distance) { Hold(bottom_, distance); }

 private:
  void Hold(std::optional<qreal>& side, qreal distance);
  // Follows the size of whatever parent the item has now.
  void FollowParent();
  void Place();

  QPointer<QQuickItem> item_;
  QPointer<QQuickItem> parent_;
  QMetaObject::Connection parent_width_;
  QMetaObject::Connection parent_height_;
  std::optional<qreal> left_;
  std::optional<qreal> top_;
  std::optional<qreal> right_;
  std::optional<qreal> bottom_;
};

}  // namespace coral

// The safe area's insets as the templates read them (`SafeArea.left`, `top`, `right`, `bottom`): how far a notch or
// rounded corners reach into the canvas from each side, in canvas units. All 0 on a window that declares none.
#pragma once

#include <QObject>

namespace coral {

class SafeAreaInsets : public QObject {
  Q_OBJECT
  Q_PROPERTY(qreal left READ Left NOTIFY changed)
  Q_PROPERTY(qreal top READ Top NOTIFY changed)
  Q_PROPERTY(qreal right READ Right NOTIFY changed)
  Q_PROPERTY(qreal bottom READ Bottom NOTIFY changed)

 public:
  using QObject::QObject;

  qreal Left() const { return left_; }
  qreal Top() const { return top_; }
  qreal Right() const { return right_; }
  qreal Bottom() const { return bottom_; }
  // Tells the templates only when something moved.
  void Set(qreal left, qreal top, qreal right, qreal bottom);

 Q_SIGNALS:
  void changed();

 private:
  qreal left_ = 0;
  qreal top_ = 0;
  qreal right_ = 0;
  qreal bottom_ = 0;
};

}  // namespace coral

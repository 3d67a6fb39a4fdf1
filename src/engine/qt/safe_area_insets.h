// The safe area as the templates read it, in canvas units: its insets (`SafeArea.left`, `top`, `right`, `bottom`), how
// far a notch or rounded corners reach into the canvas from each side, all 0 on a window that declares none; its size
// (`width`, `height`); and `centredWidth`, the width about the canvas's middle that keeps clear of both sides, for what
// stands about the middle.
#pragma once

#include <QObject>

namespace coral {

class SafeAreaInsets : public QObject {
  Q_OBJECT
  Q_PROPERTY(qreal left READ Left NOTIFY changed)
  Q_PROPERTY(qreal top READ Top NOTIFY changed)
  Q_PROPERTY(qreal right READ Right NOTIFY changed)
  Q_PROPERTY(qreal bottom READ Bottom NOTIFY changed)
  Q_PROPERTY(qreal width READ Width NOTIFY changed)
  Q_PROPERTY(qreal height READ Height NOTIFY changed)
  Q_PROPERTY(qreal centredWidth READ CentredWidth NOTIFY changed)

 public:
  using QObject::QObject;

  qreal Left() const { return left_; }
  qreal Top() const { return top_; }
  qreal Right() const { return right_; }
  qreal Bottom() const { return bottom_; }
  qreal Width() const { return width_; }
  qreal Height() const { return height_; }
  qreal CentredWidth() const;
  // From the canvas's size and the insets; tells the templates only when something moved.
  void Set(qreal canvas_width, qreal canvas_height, qreal left, qreal top, qreal right, qreal bottom);

 Q_SIGNALS:
  void changed();

 private:
  qreal left_ = 0;
  qreal top_ = 0;
  qreal right_ = 0;
  qreal bottom_ = 0;
  qreal width_ = 0;
  qreal height_ = 0;
  qreal canvas_width_ = 0;
};

}  // namespace coral

// A rounded rectangle with a vertical gradient, an edge, a gloss on its upper half and a lip below it.
#pragma once

#include "engine/widgets/qt/fillable_item.h"

namespace coral::ui {

class PlateItem : public FillableItem {
  Q_OBJECT
  Q_PROPERTY(QColor topColor MEMBER top_ NOTIFY paintChanged)
  Q_PROPERTY(QColor bottomColor MEMBER bottom_ NOTIFY paintChanged)
  Q_PROPERTY(QColor edgeColor MEMBER edge_ NOTIFY paintChanged)
  Q_PROPERTY(QColor lipColor MEMBER lip_color_ NOTIFY paintChanged)
  Q_PROPERTY(qreal gloss MEMBER gloss_ NOTIFY paintChanged)
  Q_PROPERTY(qreal radius MEMBER radius_ NOTIFY radiusChanged)
  Q_PROPERTY(qreal edgeWidth MEMBER edge_width_ NOTIFY edgeWidthChanged)
  Q_PROPERTY(qreal lip MEMBER lip_ NOTIFY lipChanged)

 public:
  PlateItem();

  // The straight middle of a wide plate of opaque colours, whole, from its top to its bottom.
  QRectF OpaqueArea() const override;

 Q_SIGNALS:
  void paintChanged();
  void radiusChanged();
  void edgeWidthChanged();
  void lipChanged();

 private:
  Drawing Draw() override;
  qreal Radius() const;
  QImage Render(QSizeF size) const;
  void Band(Drawing& drawing, qreal left, qreal right) const;
  void PaintGloss(QPainter& painter, const QRectF& face, qreal radius) const;

  QColor top_;
  QColor bottom_;
  QColor edge_;
  QColor lip_color_;
  qreal gloss_ = 0;
  qreal radius_ = 0;
  qreal edge_width_ = 0;
  qreal lip_ = 0;
};

}  // namespace coral::ui

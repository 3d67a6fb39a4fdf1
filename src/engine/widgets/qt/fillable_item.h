// A raster item of which a fraction can be shown.
#pragma once

#include "engine/widgets/qt/raster_item.h"

namespace coral::ui {

class FillableItem : public RasterItem {
  Q_OBJECT
  Q_PROPERTY(qreal fillAmount READ FillAmount WRITE SetFillAmount NOTIFY fillAmountChanged)
  Q_PROPERTY(FillMethod fillMethod MEMBER method_ NOTIFY fillChanged)
  Q_PROPERTY(bool fillReversed MEMBER reversed_ NOTIFY fillChanged)

 public:
  // From the left, from the bottom, and clockwise from the top.
  enum FillMethod { Horizontal, Vertical, Radial };
  Q_ENUM(FillMethod)

  FillableItem();

  qreal FillAmount() const { return amount_; }
  void SetFillAmount(qreal amount);
  // Cuts the patches to what lies inside the window.
  static void Clip(Patches& patches, const QRectF& window);

 Q_SIGNALS:
  void fillAmountChanged();
  void fillChanged();

 protected:
  FillMethod Method() const { return method_; }
  // The part of the rectangle that a horizontal or vertical fill covers.
  QRectF Filled(QRectF whole) const;
  // Cuts away what the fill leaves out of a drawing that covers `whole`.
  void CutToFill(Drawing& drawing, const QRectF& whole) const;

 private:
  qreal amount_ = 1;
  FillMethod method_ = Horizontal;
  bool reversed_ = false;
};

}  // namespace coral::ui

/*
 * Cuts a picture down to its filled fraction. Horizontal and vertical fills only trim the patches'
 * rectangles and leave the image alone, while a radial fill wraps the drawing's render function
 * and clears part of the image it makes.
 */
#include "engine/widgets/qt/fillable_item.h"

#include <cmath>

#include "engine/widgets/qt/pixel_effects.h"

namespace coral::ui {

FillableItem::FillableItem() { connect(this, &FillableItem::fillChanged, this, &QQuickItem::update); }

void FillableItem::SetFillAmount(qreal amount) {
  // Comparisons with NaN tell nothing, so it becomes 0 before the bounds are applied.
  amount = std::isnan(amount) ? 0 : qBound(0.0, amount, 1.0);
  if (amount == amount_) return;
  amount_ = amount;
  update();
  Q_EMIT fillAmountChanged();
}

QRectF FillableItem::Filled(QRectF whole) const {
  // At 0.25 a rectangle 200 wide has a rest of 150: the left 50 stay, or the right 50 when
  // reversed.
  const QSizeF rest = whole.size() * (1 - amount_);
  if (method_ == Horizontal)
    return reversed_ ? whole.adjusted(rest.width(), 0, 0, 0) : whole.adjusted(0, 0, -rest.width(), 0);
  return reversed_ ? whole.adjusted(0, 0, 0, -rest.height()) : whole.adjusted(0, rest.height(), 0, 0);
}

void FillableItem::CutToFill(Drawing& drawing, const QRectF& whole) const {
  if (amount_ == 1) return;
  if (method_ != Radial) return Clip(drawing.patches, Filled(whole));
  // The fill changes the pixels, so it goes into the key, to three decimals.
  drawing.key += QString::asprintf(" %.3f %d", amount_, reversed_);
  drawing.shared = false;
  drawing.render = [this, render = std::move(drawing.render)] {
    QImage image = render();
    KeepSector(image, amount_, !reversed_);
    return image;
  };
}

void FillableItem::Clip(Patches& patches, const QRectF& window) {
  for (auto& [source, target, in_bands] : patches) {
    const QRectF kept = target & window;
    // Source pixels to a target unit. With 100 pixels on 50 units, keeping the last 20 units moves
    // the source by 60 and leaves it 40 wide.
    const qreal x_scale = source.width() / target.width();
    const qreal y_scale = source.height() / target.height();
    source = {source.x() + (kept.x() - target.x()) * x_scale, source.y() + (kept.y() - target.y()) * y_scale,
              kept.width() * x_scale, kept.height() * y_scale};
    target = kept;
  }
  patches.removeIf([](const Patch& patch) { return patch.target.isEmpty(); });
}

}  // namespace coral::ui

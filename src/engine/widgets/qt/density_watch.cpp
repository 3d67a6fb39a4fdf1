#include "engine/widgets/qt/density_watch.h"

#include <algorithm>
#include <cmath>

#include "engine/screen.h"
#include "engine/widgets/qt/raster_item.h"

namespace coral::ui {
namespace {

// Qt tells no item that an ancestor was scaled, and asking all of them in each frame would cost too much.
constexpr size_t kChecksPerFrame = 24;
// Enlargement is followed in coarse steps, so that an animated scale does not redraw in each frame.
constexpr qreal kZoomStep = 0.5;
constexpr qreal kMaxZoom = 3;

}  // namespace

DensityWatch::DensityWatch(QQuickWindow& window) : QObject(&window), window_(window) {
  connect(&window, &QQuickWindow::afterAnimating, this, &DensityWatch::CheckSome);
}

qreal DensityWatch::DensityOf(const QQuickItem& item) const { return DensityAt(item.itemTransform(nullptr, nullptr)); }

qreal DensityWatch::DensityAt(const QTransform& to_window) const {
  const Vec2 screen = screen::Size();
  const qreal fit = std::min(std::max(window_.width(), 1) / screen.x, std::max(window_.height(), 1) / screen.y);
  const qreal scale =
      std::max(std::hypot(to_window.m11(), to_window.m12()), std::hypot(to_window.m21(), to_window.m22()));
  const qreal zoom = qBound(1.0, std::round(scale / fit / kZoomStep) * kZoomStep, kMaxZoom);
  return fit * zoom * window_.effectiveDevicePixelRatio();
}

void DensityWatch::Watch(RasterItem& item) { items_.emplace_back(&item); }

void DensityWatch::CheckSome() {
  for (size_t checks = std::min(kChecksPerFrame, items_.size()); checks > 0; --checks) {
    if (next_ >= items_.size()) {
      std::erase(items_, nullptr);
      next_ = 0;
      return;
    }
    RasterItem* item = items_[next_++];
    if (item && item->isVisible() && item->Density() != DensityOf(*item)) item->update();
  }
}

}  // namespace coral::ui

#include "engine/widgets/qt/density_watch.h"

#include <QSGRendererInterface>
#include <algorithm>
#include <cmath>

#include "engine/qt/item_maps.h"
#include "engine/screen.h"
#include "engine/widgets/qt/pixel_grid.h"
#include "engine/widgets/qt/raster_item.h"
#include "engine/widgets/qt/window_service.h"

namespace coral::ui {
namespace {

// Qt tells no item that an ancestor was scaled, and asking all of them in each frame would cost too much.
constexpr size_t kChecksPerFrame = 24;
// Enlargement is followed in coarse steps, so that an animated scale does not redraw in each frame.
constexpr qreal kZoomStep = 0.5;
constexpr qreal kMaxZoom = 3;
// A steady shrink's density is kept to this fraction of a pixel a unit, so that the items it shrinks alike share one
// to the bit whatever the order of their maps' products, and each still stands at it within a ten-millionth.
constexpr qreal kSteadyStep = 1.0 / (1 << 24);
// A fitting scale closer to one than this leaves the canvas's density.
constexpr qreal kLeastShrink = 1.0 / (1 << 14);

}  // namespace

DensityWatch::DensityWatch(QQuickWindow& window) : QObject(&window), window_(window) {
  connect(&window, &QQuickWindow::afterAnimating, this, &DensityWatch::CheckSome);
}

qreal DensityWatch::DensityOf(const QQuickItem& item) const {
  // Where the scene graph draws through a graphics API, an item that a scale fitting it to the window keeps smaller
  // than the canvas (a panel shrunk to fit a narrow window, inside an item that says so with `fitsWindow`) is made at
  // the density it stands at, texel for pixel: its plates then stand on the window's whole pixels and are sampled
  // without filtering, and its pictures are not filtered down from more texels than they cover. Other scales, a
  // pose's (a screen popping up) or a pressed button's, leave it at that density, so that nothing is drawn again for
  // them. The software scene graph draws every item at the canvas's density or more, as before.
  if (window_.rendererInterface()->graphicsApi() != QSGRendererInterface::Software) {
    qreal fitted = 1;
    for (const QQuickItem* at = &item; at; at = at->parentItem()) {
      if (at->scale() != 1 && at->property("fitsWindow").toBool()) fitted *= at->scale();
    }
    if (fitted > 0 && fitted < 1 - kLeastShrink) {
      return std::round(Fit() * fitted * window_.effectiveDevicePixelRatio() / kSteadyStep) * kSteadyStep;
    }
  }
  return DensityAt(item.itemTransform(nullptr, nullptr));
}

qreal DensityWatch::Fit() const {
  const Vec2 screen = screen::Size();
  return std::min(std::max(window_.width(), 1) / screen.x, std::max(window_.height(), 1) / screen.y);
}

qreal DensityWatch::DensityAt(const QTransform& to_window) const {
  const qreal fit = Fit();
  const qreal scale = ScaleOf(to_window);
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
    if (item && item->isVisible() && item->Density() != DensityOf(*item))
      WindowService<PixelGrid>(window_).DrawAgain(*item);
  }
}

}  // namespace coral::ui

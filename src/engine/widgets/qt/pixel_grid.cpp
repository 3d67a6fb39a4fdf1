#include "engine/widgets/qt/pixel_grid.h"

#include <QHash>
#include <algorithm>
#include <cmath>

#include "engine/qt/item_maps.h"
#include "engine/widgets/qt/raster_item.h"

namespace coral::ui {
namespace {

// Far below what linear filtering tells apart: its weights are eighths of a texel's 1/256.
constexpr qreal kSlack = 1.0 / 1024;

bool Whole(qreal pixels) { return std::abs(pixels - std::round(pixels)) < kSlack; }
// Qt maps an item through its ancestors in single precision, and the grid works a row's map out from its parent's: the
// two scales of one item that stands still differ by as much as that leaves, which over a window 4,096 pixels wide
// moves no pixel by more than a 256th.
bool SameScale(qreal one, qreal other) {
  constexpr qreal kSingleHair = 1.0 / (1 << 20);
  return std::abs(one - other) <= kSingleHair * std::abs(other);
}

}  // namespace

bool AtDensity(const QTransform& to_pixels, qreal density) {
  constexpr qreal kOffDensity = 1e-5;
  return density > 0 && to_pixels.type() <= QTransform::TxScale &&
         std::abs(to_pixels.m11() / density - 1) < kOffDensity && std::abs(to_pixels.m22() / density - 1) < kOffDensity;
}

bool OnPixelGrid(const QTransform& to_pixels, const QRectF& target, const QRectF& texels) {
  if (to_pixels.type() > QTransform::TxScale) return false;
  const QRectF shown = to_pixels.mapRect(target);
  return Whole(shown.left()) && Whole(shown.top()) && std::abs(shown.width() - texels.width()) < kSlack &&
         std::abs(shown.height() - texels.height()) < kSlack && Whole(texels.left()) && Whole(texels.top());
}

bool SameGrid(const QTransform& one, const QTransform& other) {
  if (one.type() > QTransform::TxScale || other.type() > QTransform::TxScale) return one == other;
  return SameScale(one.m11(), other.m11()) && SameScale(one.m22(), other.m22()) && Whole(one.dx() - other.dx()) &&
         Whole(one.dy() - other.dy());
}

bool SameTexelGrid(const QTransform& one, const QTransform& other, qreal density) {
  if (!(density > 0) || one.type() > QTransform::TxScale || other.type() > QTransform::TxScale) return true;
  if (one.m11() != other.m11() || one.m22() != other.m22() || one.m11() <= 0 || one.m22() <= 0) return true;
  const qreal across = one.m11() / density;
  const qreal down = one.m22() / density;
  return Whole((one.dx() - other.dx()) / across) && Whole((one.dy() - other.dy()) / down);
}

quint64 OnPixelGrid(const QTransform& to_pixels, const GridPatches& patches) {
  quint64 on = 0;
  for (qsizetype at = 0; at < std::min<qsizetype>(patches.size(), 64); ++at) {
    if (OnPixelGrid(to_pixels, patches[at].target, patches[at].texels)) on |= quint64{1} << at;
  }
  return on;
}

GridCheck CheckMove(const QTransform& now, const QTransform& drawn, bool put_on_pixels, qreal density,
                    const GridPatches& patches, quint64 on_grid, bool shown) {
  if (SameGrid(now, drawn)) return GridCheck::Stays;
  const GridCheck again = shown ? GridCheck::Draws : GridCheck::Waits;
  // One that puts itself on the pixels from where it stands is put there again once it stands unscaled, and when it
  // stays scaled alike (a panel shrunk to fit a narrow window) and moves by other than its whole texels, as a list's
  // row does when it is taken from one end of the list to the other.
  if (put_on_pixels && (AtDensity(now, density) || AtDensity(drawn, density) || !SameTexelGrid(now, drawn, density))) {
    return again;
  }
  // Moved, scaled or turned with no patch coming onto the grid or leaving it (a screen popping up): drawn as it is.
  return OnPixelGrid(now, patches) == on_grid ? GridCheck::Follows : again;
}

PixelGrid::PixelGrid(QQuickWindow& window) : QObject(&window), window_(window) {
  connect(&window, &QQuickWindow::afterAnimating, this, &PixelGrid::Check);
}

QTransform PixelGrid::ToPixels(const QQuickItem& item) const {
  const qreal ratio = window_.effectiveDevicePixelRatio();
  return item.itemTransform(nullptr, nullptr) * QTransform::fromScale(ratio, ratio);
}

void PixelGrid::Watch(RasterItem& item) { items_.emplace_back(&item); }

void PixelGrid::Unseen(std::span<QQuickItem* const> roots) {
  unseen_.assign(roots.begin(), roots.end());
  Q_EMIT told();
}

bool PixelGrid::Shows(const QQuickItem& item) const {
  for (const QQuickItem* at = &item; at && !unseen_.empty(); at = at->parentItem()) {
    if (std::ranges::find(unseen_, at) != unseen_.end()) return false;
  }
  return true;
}

void PixelGrid::DrawAgain(QQuickItem& item) {
  item.update();
  drawn_again_ = true;
}

void PixelGrid::Check() {
  std::erase(items_, nullptr);
  std::erase(unseen_, nullptr);
  const auto within_unseen = [this](const QQuickItem* item) {
    for (const QQuickItem* at = item; at; at = at->parentItem()) {
      if (std::ranges::find(unseen_, at) != unseen_.end()) return true;
    }
    return false;
  };
  // The rows of a list share their parents: each parent's map, and whether it is seen, is worked out once a frame.
  struct Parent {
    QTransform to_pixels;
    bool unseen = false;
  };
  QHash<const QQuickItem*, Parent> parents;
  const qreal ratio = window_.effectiveDevicePixelRatio();
  for (const QPointer<RasterItem>& item : items_) {
    if (!item->isVisible() || !item->drawn_to_pixels_) continue;
    const QQuickItem* parent = item->parentItem();
    auto found = parents.constFind(parent);
    if (found == parents.cend()) {
      // What no picture of the frame shows needs no map: the lobby under a screen's scrim is most of the window's
      // items, and not one of them is looked at until the snapshot is taken again.
      const bool unseen = !unseen_.empty() && within_unseen(parent);
      found =
          parents.insert(parent, {unseen || !parent ? QTransform::fromScale(ratio, ratio) : ToPixels(*parent), unseen});
    }
    // An item that no picture of the frame shows waits, drawn as it was under the map it was drawn under, whatever a
    // move would ask of it: the first frame that shows it compares where it stands then with that map.
    if (found->unseen || std::ranges::find(unseen_, item.data()) != unseen_.end()) continue;
    const QTransform to_pixels = ItemToParent(*item) * found->to_pixels;
    switch (CheckMove(to_pixels, *item->drawn_to_pixels_, item->PutOnPixels(), item->Density(), item->grid_patches_,
                      item->on_grid_, true)) {
      case GridCheck::Stays:
      case GridCheck::Waits:
        break;
      case GridCheck::Follows:
        item->drawn_to_pixels_ = to_pixels;
        break;
      case GridCheck::Draws:
        item->drawn_to_pixels_.reset();
        DrawAgain(*item);
        break;
    }
  }
  // What was unseen in this frame may show in the next.
  unseen_.clear();
}

}  // namespace coral::ui

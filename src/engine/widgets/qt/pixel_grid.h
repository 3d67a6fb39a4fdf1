// Where a raster item's patches stand on the window's whole pixels, each texel of its texture on one pixel, they are
// sampled without filtering: the picture is the same, as every pixel's centre falls on a texel's centre, and the fill
// reads one texel a pixel rather than four. An item drawn so is watched before each frame, and drawn again when a
// move of it or of an item above it could take a patch onto the grid or off it.
#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QRectF>
#include <QTransform>
#include <QVarLengthArray>
#include <span>
#include <utility>
#include <vector>

namespace coral::ui {

class RasterItem;

// Whether a patch drawn over `target` (in its item's coordinates, which `to_pixels` maps to the window's pixels) from
// `texels` (in its texture's pixels) puts each texel on one whole pixel of the window.
bool OnPixelGrid(const QTransform& to_pixels, const QRectF& target, const QRectF& texels);
// Whether the map moves an item and scales it by the pixels of its density, no more.
bool AtDensity(const QTransform& to_pixels, qreal density);
// Whether every patch is on the grid under one map exactly when it is under the other: the two differ by whole pixels
// alone.
bool SameGrid(const QTransform& one, const QTransform& other);

// Whether an item scaled by one map as by the other, by the same factors, stands on the same grid of its texels
// (`density` of them a unit, each that factor over `density` pixels wide and high) under both: the two differ by whole
// texels alone. Maps that scale it otherwise, or not alike, are taken as on the same grid.
bool SameTexelGrid(const QTransform& one, const QTransform& other, qreal density);

// A patch as the grid sees it: where in its item it is drawn, and from which of its texture's pixels.
struct GridPatch {
  QRectF target;
  QRectF texels;
};
using GridPatches = QVarLengthArray<GridPatch, 4>;
// One bit for each patch, the first the lowest, set where it is on the grid under the map; patches past the 64th are
// never on it.
quint64 OnPixelGrid(const QTransform& to_pixels, const GridPatches& patches);

// What a check does for an item drawn under `drawn` that stands under `now`: nothing (`Stays`), takes `now` as the
// map it was drawn under, as nothing that it draws comes onto the grid or leaves it (`Follows`), or draws it again
// (`Draws`); or, where it would be drawn again but no picture of the frame shows it, leaves it as it was drawn until
// one does (`Waits`), so that the first check in which it shows finds it off its grid still.
enum class GridCheck { Stays, Follows, Draws, Waits };
// `put_on_pixels`: the item puts what it draws on the whole pixels from where it stands; `patches` and `on_grid`: what
// it drew and which of those stood on the grid; `shown`: whether a picture of the frame shows it.
GridCheck CheckMove(const QTransform& now, const QTransform& drawn, bool put_on_pixels, qreal density,
                    const GridPatches& patches, quint64 on_grid, bool shown);

class PixelGrid : public QObject {
  Q_OBJECT

 public:
  explicit PixelGrid(QQuickWindow& window);

  // An item's map to the window's pixels as it stands.
  QTransform ToPixels(const QQuickItem& item) const;
  // Watches the item from now on, drawn under that map.
  void Watch(RasterItem& item);
  // No picture of the window's next frame shows the items within these (what an opaque cover hides, what a snapshot
  // holds that is not taken again in that frame): each of them waits, unmapped and drawn as it was, until a frame
  // shows it, whatever its moves would ask. It holds for the next check alone, so that a frame drawn without being
  // told (one that Qt asks for, a picture of the window) draws each as it stands.
  void Unseen(std::span<QQuickItem* const> roots);
  // Whether a picture of the window's next frame may show the item: it lies within none of what the grid was last
  // told unseen, before its check.
  bool Shows(const QQuickItem& item) const;
  // Draws the item again in the frame under way: the window's checks, which run as the frame begins, ask so, and
  // the frame draws it. Qt asks the window for one more frame after any frame in which an item asked to be drawn
  // again, which would draw the window again as it stands.
  void DrawAgain(QQuickItem& item);
  // Whether a check asked for an item to be drawn again in its frame since this was last asked.
  bool TakeDrawnAgain() { return std::exchange(drawn_again_, false); }

 Q_SIGNALS:
  // The grid was told what the next frame shows, before the frame is drawn.
  void told();

 private:
  void Check();

  QQuickWindow& window_;
  std::vector<QPointer<RasterItem>> items_;
  std::vector<QPointer<QQuickItem>> unseen_;
  bool drawn_again_ = false;
};

}  // namespace coral::ui

// A rounded rectangle with a vertical gradient, an edge, a gloss on its upper half and a lip below it.
#pragma once

#include <QPointer>
#include <QRectF>
#include <QTransform>
#include <QVariantList>
#include <memory_resource>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/widgets/qt/fillable_item.h"

namespace coral::ui {

class PlateFolds;

// Whether the bands, or the rectangles, of one list are those of the other but for a hair, in the items' coordinates,
// each side within it and each colour the same: what Qt's mapping in single precision leaves between two searches of
// the same parts as the plates move together, and what draws the same.
bool SameWithin(const std::vector<RasterItem::Band>& one, const std::vector<RasterItem::Band>& other, qreal hair);
bool SameWithin(const std::vector<QRectF>& one, const std::vector<QRectF>& other, qreal hair);

// Each item's map to its window's coordinates as Qt works it out (its parent's map, then the item's position, its
// transforms and its scale and rotation about its origin applied to that in turn), the same to the bit, each item on
// the way worked out once however many items under it ask: the rows of a list share every item above them. Kept until
// cleared, so that it holds while nothing moves. Its maps with the nodes' poses at their scales of one
// (`ItemToWindowUnscaled`) are kept alike.
class WindowMaps {
 public:
  const QTransform& Of(const QQuickItem& item);
  const QTransform& UnscaledOf(const QQuickItem& item);
  void Clear();

 private:
  // Each frame's maps take the room that the last frame's left, rather than the heap's, item by item.
  std::pmr::unsynchronized_pool_resource room_;
  std::pmr::unordered_map<const QQuickItem*, QTransform> maps_{&room_};
  std::pmr::unordered_map<const QQuickItem*, QTransform> unscaled_{&room_};
};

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
  // The part of the plate that the plate under it draws in its own bands wherever bands are drawn, in its own
  // coordinates; empty when none.
  Q_PROPERTY(QRectF foldedArea READ FoldedArea)
  // The parts of its middle that it leaves out of its bands wherever bands are drawn, as the opaque middles of plates
  // drawn after it hide them, in its own coordinates.
  Q_PROPERTY(QVariantList hiddenAreas READ HiddenAreas)

 public:
  PlateItem();

  // The straight middle of a wide plate of opaque colours, whole, from its top to its bottom.
  QRectF OpaqueArea() const override;
  // The straight middle, and then the rows of its rounded ends between their corners, from one side to the other.
  std::vector<QRectF> OpaqueAreas() const override;
  QRectF FoldedArea() const;
  QVariantList HiddenAreas() const;

  // Where it is drawn and the widths of its layers: where the scene graph draws through a graphics API and the plate
  // stands unscaled in its window, each side of its rectangle and of each layer on the window's nearest whole pixel,
  // so that its texture's texels stand one to a pixel and its middle's rows fall on whole pixels at any scale; scaled
  // evenly (a screen popping up, a panel shrunk to fit), on whole texels of the grid where it would stand unscaled, so
  // that its middle is still drawn in bands; as laid out elsewhere.
  struct Shape {
    QRectF box;
    qreal edge = 0;
    qreal half = 0;
    qreal lip = 0;
    qreal straight = 0;
    // The window's pixels at `x` in its coordinates are `x * density + origin.x()`, when it is put on them.
    qreal density = 0;
    QPointF origin;

    // As laid out, unless `to_pixels` maps the plate to the window's pixels at `density` with no more than a move: then
    // on the nearest whole pixels; or scales it evenly and `unscaled`, its map once the scalings of the nodes' poses
    // have ended, is at `density` with no more than a move: then on the pixels that it will stand on; or scales it
    // evenly too: then on whole texels of the grid those pixels make with its scale undone about the window's corner.
    static Shape At(const QRectF& box, qreal edge, qreal lip, const QTransform& to_pixels, qreal density,
                    const std::optional<QTransform>& unscaled = std::nullopt);
    // The rectangle with each side on the nearest whole pixel.
    QRectF Snap(const QRectF& rect) const;
    // The length taken up to whole pixels.
    qreal Up(qreal units) const;
  };

 Q_SIGNALS:
  void paintChanged();
  void radiusChanged();
  void edgeWidthChanged();
  void lipChanged();

 private:
  friend class PlateFolds;
  // A plate over this one whose straight middle this one draws in its own bands, laid over its own: `bands` are the
  // other's, where they lie in this plate.
  struct Fold {
    QPointer<PlateItem> over;
    QRectF place;
    std::vector<RasterItem::Band> bands;
  };

  // Put on its window's pixels from its maps to the window's coordinates in `maps`, or from Qt's when none are given.
  Shape Shaped(WindowMaps* maps = nullptr) const;
  // Whether its colour is opaque, read once each time it changes.
  bool ColourOpaque() const;

  Drawing Draw() override;
  bool PutOnPixels() const override { return true; }
  void itemChange(ItemChange change, const ItemChangeData& value) override;
  qreal Radius() const;
  QImage Render(QSizeF size, const Shape& shape) const;
  // The bands of its straight middle, from `left` to `right`, when it is drawn in bands: a wide plate, whole,
  // untinted and without gloss, whose layers begin and end on whole pixels.
  std::optional<std::vector<RasterItem::Band>> BandedMiddle() const;
  std::optional<std::vector<RasterItem::Band>> BandedMiddle(const Shape& shape) const;
  std::optional<std::vector<RasterItem::Band>> MiddleRows(const Shape& shape, qreal cap) const;
  // Its middle's bands with the middles folded into it laid over them.
  std::vector<RasterItem::Band> WithFolds(const std::vector<RasterItem::Band>& own) const;
  // Whether its middle, `middle` as it stands, is drawn in bands that let nothing under them through: where bands are
  // drawn, a plate of opaque colours, not folded into another, unfaded in its window.
  bool HidesWithMiddle(const std::optional<std::vector<RasterItem::Band>>& middle) const;
  void PaintGloss(QPainter& painter, const QRectF& face, qreal radius) const;

  QColor top_;
  QColor bottom_;
  QColor edge_;
  QColor lip_color_;
  qreal gloss_ = 0;
  qreal radius_ = 0;
  qreal edge_width_ = 0;
  qreal lip_ = 0;
  std::vector<Fold> folds_;
  // The parts of its middle left out of its bands, which opaque plates drawn after it cover.
  std::vector<QRectF> hidden_;
  // The plate that draws this one's middle, and whether one did when last drawn.
  QPointer<PlateItem> under_;
  bool folded_ = false;
  bool watched_ = false;
  // Whether it took its density and its window's bands, once before it was first drawn or as it was drawn.
  bool taken_ = false;
  // Whether its window drew its bands when it was last drawn.
  bool window_draws_bands_ = false;
  mutable std::optional<bool> colour_opaque_;
  // What the middle's bands follow from but for where the plate stands, and the bands so worked out.
  struct MiddleLook {
    qreal width, height, edge, half, lip, straight, shape_density;
    qreal radius, density;
    QColor top, bottom, edge_colour, lip_colour;
    bool operator==(const MiddleLook&) const = default;
  };
  struct KeptMiddle {
    MiddleLook look;
    std::optional<std::vector<RasterItem::Band>> rows;
  };
  mutable std::optional<KeptMiddle> kept_middle_;
};

// Finds before each frame, for each plate drawn in bands, the plates over it whose middles it can draw in its own
// bands, laid over its own, so that the window fills those pixels once: a well on a panel. A plate folds into the
// nearest plate under it that contains it when nothing drawn between the two touches its middle, when neither is
// faded, clipped, turned or scaled apart, when it stands on the other's whole pixels and when each of its bands is of
// one alpha but the row of texels where one layer goes into the next, so that what the two make together is still
// shaded evenly down each band. A plate that takes folds is not folded itself.
// It also finds the plates drawn after it, over its middle, whose own middles are drawn in opaque bands (a grid's
// cards on a panel), and leaves their part of its middle out of its bands: every pixel there is drawn again, opaque,
// whatever was under it. Only a move, a scale or a turn of the two together keeps that, and a clip between them
// narrows it.
class PlateFolds : public QObject {
  Q_OBJECT

 public:
  explicit PlateFolds(QQuickWindow& window);
  void Watch(PlateItem& plate);
  // No picture of the window's next frame shows the items within these (what an opaque cover hides, what a snapshot
  // holds that is not taken again in that frame): the plates among them keep their folds and the parts they leave out
  // as they stand, and are checked in the first frame that shows them, before it draws them. It holds for the next
  // check alone, as a frame drawn without being told (one that Qt asks for, a picture of the window) draws each as it
  // stands.
  void Unseen(std::span<QQuickItem* const> roots);
  // The items that effect sources hide, drawing them from their textures, until told again.
  void DrawnApart(std::span<QQuickItem* const> sources);
  // Whether plates fold into the plates under them (as they do unless told otherwise), so that a test can hold the
  // window folded to it unfolded. Taken in before the next frame is drawn.
  static void Fold(bool fold);

 private:
  void Check();
  // A plate put on the window's pixels and its middle's bands there, found once a check however many plates it is
  // tested against: nothing that a check changes moves a plate or changes its bands.
  struct Mapped {
    PlateItem::Shape shape;
    std::optional<std::vector<RasterItem::Band>> middle;
    // The map back from the window's coordinates, where it has one.
    std::optional<QTransform> from_window;
  };
  const Mapped& MappedOf(const PlateItem& plate);
  std::vector<PlateItem::Fold> FoldsOf(const PlateItem& plate);
  std::optional<PlateItem::Fold> FoldOf(const PlateItem& under, const std::vector<RasterItem::Band>& middle,
                                        PlateItem& over);
  // A part of a plate's middle that a plate over it hides, and that plate.
  struct Hider {
    QRectF part;
    const PlateItem* over;
  };
  std::vector<Hider> HidersOf(const PlateItem& plate);
  // The map from one item to another through the window, as Qt's `itemTransform` maps it, from the check's maps.
  QTransform Between(const QQuickItem& from, const PlateItem& to);
  // Whether anything drawn by the item or under it touches the area, in the coordinates of the item that
  // `from_window` maps the window's coordinates to.
  bool DrawsOver(const QQuickItem& item, const QTransform& from_window, const QRectF& area);

  QQuickWindow& window_;
  std::vector<QPointer<PlateItem>> plates_;
  std::vector<QPointer<QQuickItem>> unseen_;
  std::vector<QPointer<QQuickItem>> drawn_apart_;
  // What each plate met in the check under way came to; empty between checks.
  std::pmr::unsynchronized_pool_resource mapped_room_;
  std::pmr::unordered_map<const PlateItem*, Mapped> mapped_{&mapped_room_};
  // The items still to be looked at in a walk down from a plate, kept from one walk to the next.
  std::vector<QQuickItem*> pending_;
  // Every item's map to the window that the check under way met; empty between checks.
  WindowMaps maps_;
};

}  // namespace coral::ui

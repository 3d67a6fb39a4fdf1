#include "engine/widgets/qt/plate_item.h"

#include <QPainter>
#include <QPainterPath>
#include <QSGRendererInterface>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/qt/item_maps.h"
#include "engine/widgets/qt/artwork.h"
#include "engine/widgets/qt/pixel_grid.h"
#include "engine/widgets/qt/window_service.h"

namespace coral::ui {
namespace {

// A plate wider than this is painted narrow, and its middle is stretched.
constexpr qreal kWidestPaintedWhole = 320;
// The straight part that each end of a narrow painting keeps, so that stretching smears nothing curved.
constexpr qreal kStraight = 6;
constexpr qreal kGlossInset = 3;

QPainterPath Rounded(const QRectF& rect, qreal radius) {
  radius = std::max(0.0, std::min({radius, rect.width() / 2, rect.height() / 2}));
  QPainterPath path;
  path.addRoundedRect(rect, radius, radius);
  return path;
}

QRectF Inset(const QRectF& rect, qreal by) { return rect.adjusted(by, by, -by, -by); }

using Rgba = std::array<qreal, 4>;

// A band's premultiplied colour at height `y`, in 0 to 255 a channel.
Rgba At(const RasterItem::Band& band, qreal y) {
  const qreal share = (y - band.top) / (band.bottom - band.top);
  const auto channel = [share](int from, int to) { return from + (to - from) * share; };
  return {channel(qRed(band.from), qRed(band.to)), channel(qGreen(band.from), qGreen(band.to)),
          channel(qBlue(band.from), qBlue(band.to)), channel(qAlpha(band.from), qAlpha(band.to))};
}

QRgb Over(const Rgba& top, const Rgba& under) {
  const auto byte = [&](size_t at) { return qBound(0, qRound(top[at] + under[at] * (1 - top[3] / 255)), 255); };
  return qRgba(byte(0), byte(1), byte(2), byte(3));
}

// The band of `bands` that holds the height, if any.
const RasterItem::Band* BandAt(const std::vector<RasterItem::Band>& bands, qreal y) {
  const auto found =
      std::ranges::find_if(bands, [y](const RasterItem::Band& band) { return band.top <= y && y < band.bottom; });
  return found == bands.end() ? nullptr : &*found;
}

// The opacity that the item and its ancestors give it in the window.
qreal OpacityInWindow(const QQuickItem& item) {
  qreal opacity = 1;
  for (const QQuickItem* at = &item; at; at = at->parentItem()) opacity *= at->opacity();
  return opacity;
}

// Whether `first` is drawn before `second`, two children of one item.
bool DrawnBefore(const QQuickItem& first, const QQuickItem& second, const QList<QQuickItem*>& siblings) {
  if (first.z() != second.z()) return first.z() < second.z();
  return siblings.indexOf(&first) < siblings.indexOf(&second);
}

// The bands less the parts that `hidden` covers, each cut along the hidden parts' sides; where a band is cut across
// its height, its shade at the cut is worked out from its two ends.
std::vector<RasterItem::Band> WithoutHidden(const std::vector<RasterItem::Band>& bands,
                                            const std::vector<QRectF>& hidden) {
  std::vector<RasterItem::Band> kept;
  for (const RasterItem::Band& band : bands) {
    const QRectF area(QPointF(band.left, band.top), QPointF(band.right, band.bottom));
    std::vector<qreal> columns = {band.left, band.right};
    std::vector<qreal> rows = {band.top, band.bottom};
    std::vector<QRectF> over;
    for (const QRectF& part : hidden) {
      const QRectF cut = part & area;
      if (cut.isEmpty()) continue;
      over.push_back(cut);
      columns.insert(columns.end(), {cut.left(), cut.right()});
      rows.insert(rows.end(), {cut.top(), cut.bottom()});
    }
    if (over.empty()) {
      kept.push_back(band);
      continue;
    }
    for (std::vector<qreal>* cuts : {&columns, &rows}) {
      std::ranges::sort(*cuts);
      cuts->erase(std::unique(cuts->begin(), cuts->end()), cuts->end());
    }
    const auto shade = [&band](qreal y) {
      if (y == band.top) return band.from;
      if (y == band.bottom) return band.to;
      return Over({}, At(band, y));
    };
    for (size_t row = 0; row + 1 < rows.size(); ++row) {
      const qreal top = rows[row];
      const qreal bottom = rows[row + 1];
      const QRgb from = shade(top);
      const QRgb to = shade(bottom);
      bool open = false;
      for (size_t column = 0; column + 1 < columns.size(); ++column) {
        const QPointF middle((columns[column] + columns[column + 1]) / 2, (top + bottom) / 2);
        if (std::ranges::any_of(over, [&](const QRectF& part) { return part.contains(middle); })) {
          open = false;
          continue;
        }
        if (open) {
          kept.back().right = columns[column + 1];
        } else {
          kept.push_back({top, bottom, from, to, columns[column], columns[column + 1]});
          open = true;
        }
      }
    }
  }
  return kept;
}

// Whether each side of one lies within the hair of the other's.
bool Near(const QRectF& one, const QRectF& other, qreal hair) {
  return std::abs(one.left() - other.left()) <= hair && std::abs(one.top() - other.top()) <= hair &&
         std::abs(one.right() - other.right()) <= hair && std::abs(one.bottom() - other.bottom()) <= hair;
}

QLinearGradient Shade(const QRectF& rect, const QColor& top, const QColor& bottom) {
  QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
  gradient.setStops({{0, top}, {1, bottom}});
  return gradient;
}

}  // namespace

PlateItem::PlateItem() {
  for (const auto signal :
       {&PlateItem::paintChanged, &PlateItem::radiusChanged, &PlateItem::edgeWidthChanged, &PlateItem::lipChanged}) {
    connect(this, signal, this, &QQuickItem::update);
  }
  connect(this, &RasterItem::colorChanged, this, [this] { colour_opaque_.reset(); });
}

bool PlateItem::ColourOpaque() const {
  if (!colour_opaque_) colour_opaque_ = property("color").value<QColor>().alpha() == 255;
  return *colour_opaque_;
}

qreal PlateItem::Radius() const { return std::max(0.0, std::min({radius_, width() / 2, (height() - lip_) / 2})); }

QRectF PlateItem::OpaqueArea() const {
  const qreal end = std::ceil(Radius()) + kStraight;
  const bool stretched = Method() != Radial && width() > std::max(kWidestPaintedWhole, 3 * end);
  const auto opaque = [](const QColor& colour) { return colour.alpha() == 255; };
  // The middle's rows from the top: the edge alone, the body under it, the lip alone.
  const bool rows_opaque =
      opaque(top_) && opaque(bottom_) && (edge_width_ <= 0 || opaque(edge_)) && (lip_ <= 0 || opaque(lip_color_));
  if (!stretched || FillAmount() < 1 || !rows_opaque || !TintKeepsOpaque() || size().isEmpty()) return {};
  const qreal cap = std::min(end, width() / 2);
  return boundingRect().adjusted(cap, 0, -cap, 0);
}

std::vector<QRectF> PlateItem::OpaqueAreas() const {
  const QRectF middle = OpaqueArea();
  if (middle.isEmpty()) return {};
  std::vector<QRectF> areas = {middle};
  // Between the corners an end is opaque at every column: the edge over the body, or the lip below the face, whose
  // straight sides hold the face's lower corners where the lip runs deep enough below them. A unit in from each side
  // and from each corner, as the plate stands on the nearest whole pixels and its edges are smoothed.
  const qreal corner = std::ceil(Radius()) + 1;
  const qreal face = height() - lip_;
  const qreal bottom = lip_ <= 0 || face - corner >= lip_ + corner ? height() - corner : face - corner;
  const QRectF ends(QPointF(1, corner), QPointF(width() - 1, bottom));
  if (ends.isValid() && !ends.isEmpty() && !middle.contains(ends)) areas.push_back(ends);
  return areas;
}

QRectF PlateItem::Shape::Snap(const QRectF& rect) const {
  if (density <= 0) return rect;
  const auto across = [this](qreal x) { return (std::round(x * density + origin.x()) - origin.x()) / density; };
  const auto down = [this](qreal y) { return (std::round(y * density + origin.y()) - origin.y()) / density; };
  return {QPointF(across(rect.left()), down(rect.top())), QPointF(across(rect.right()), down(rect.bottom()))};
}

qreal PlateItem::Shape::Up(qreal units) const {
  constexpr qreal kHair = 1e-6;
  return density <= 0 ? units : std::ceil(units * density - kHair) / density;
}

namespace {

// Whether the map scales both axes alike, with no more than a move besides.
bool EvenlyScaled(const QTransform& to_pixels) {
  constexpr qreal kOffDensity = 1e-5;
  return to_pixels.type() <= QTransform::TxScale && to_pixels.m11() > 0 &&
         std::abs(to_pixels.m22() / to_pixels.m11() - 1) <= kOffDensity;
}

}  // namespace

PlateItem::Shape PlateItem::Shape::At(const QRectF& box, qreal edge, qreal lip, const QTransform& to_pixels,
                                      qreal density, const std::optional<QTransform>& unscaled) {
  Shape shape{.box = box, .edge = edge, .half = edge / 2, .lip = lip, .straight = kStraight};
  // A plate that a node's pose scales evenly in its window (a screen popping up) stands on the pixels it will stand on
  // once that scale is one: its sides and layers on whole texels of its picture, so that its middle is drawn in bands
  // as the screen scales, and plates scaled together stand whole texels apart, as a well folds into its panel. One
  // that stays scaled evenly (a panel shrunk to fit a narrow window) stands on the grid of its texels that those pixels
  // make with that scale undone about the window's corner, for the same. Scaled along one axis, sheared, turned or
  // without a map at its scale's end, it is drawn as laid out.
  if (density <= 0) return shape;
  QPointF origin(to_pixels.dx(), to_pixels.dy());
  if (!AtDensity(to_pixels, density)) {
    if (!unscaled || !EvenlyScaled(to_pixels) || !EvenlyScaled(*unscaled)) return shape;
    const qreal scale = unscaled->m11() / density;
    origin = QPointF(unscaled->dx(), unscaled->dy()) / (AtDensity(*unscaled, density) ? 1 : scale);
  }
  shape.density = density;
  shape.origin = origin;
  // Each side rounded on its own, so that what meets another item's side in the window still meets it.
  shape.box = shape.Snap(box);
  const auto whole = [density](qreal units) { return std::round(units * density) / density; };
  shape.edge = whole(edge);
  shape.half = whole(edge / 2);
  shape.lip = whole(lip);
  shape.straight = std::max(whole(kStraight), 1 / density);
  return shape;
}

PlateItem::Shape PlateItem::Shaped(WindowMaps* maps) const {
  const qreal density = Density();
  if (!window() || density <= 0 || window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
    return Shape::At(boundingRect(), edge_width_, lip_, {}, 0);
  }
  const qreal ratio = window()->effectiveDevicePixelRatio();
  const QTransform to_pixels = maps ? maps->Of(*this) * QTransform::fromScale(ratio, ratio)
                                    : WindowService<PixelGrid>(*window()).ToPixels(*this);
  std::optional<QTransform> unscaled;
  if (!AtDensity(to_pixels, density) && EvenlyScaled(to_pixels)) {
    // Qt lists an item's transforms only to a caller that may change them.
    unscaled = (maps ? maps->UnscaledOf(*this) : ItemToWindowUnscaled(const_cast<PlateItem&>(*this))) *
               QTransform::fromScale(ratio, ratio);
  }
  return Shape::At(boundingRect(), edge_width_, lip_, to_pixels, density, unscaled);
}

RasterItem::Drawing PlateItem::Draw() {
  taken_ = true;
  window_draws_bands_ = BandsDrawn();
  const Shape shape = Shaped();
  if (size().isEmpty() || FillAmount() == 0 || shape.box.isEmpty()) return {};
  // A bar keeps its round end as it fills.
  const bool shortened = Method() == Horizontal && FillAmount() < 1;
  const QRectF frame = shortened ? shape.Snap(Filled(boundingRect())) : shape.box;
  if (frame.isEmpty()) return {};
  const qreal laid_end = std::ceil(Radius()) + kStraight;
  const qreal end = shape.Up(std::ceil(Radius())) + shape.straight;
  // A narrower plate whose middle is drawn in bands is painted narrow too, as its texture then draws only its ends.
  std::optional<std::vector<RasterItem::Band>> middle = shortened ? std::nullopt : BandedMiddle(shape);
  const bool stretched =
      shortened || middle || (Method() != Radial && width() > std::max(kWidestPaintedWhole, 3 * laid_end));
  const QSizeF painted(stretched ? 2 * end + shape.straight : shape.box.width(), shape.box.height());

  Drawing drawing{
      .key = QString::asprintf("plate %g %g %g %x %x %x %x %g %g %g %g %g", painted.width(), painted.height(),
                               Density(), top_.rgba(), bottom_.rgba(), edge_.rgba(), lip_color_.rgba(), gloss_,
                               Radius(), shape.edge, shape.half, shape.lip),
      .render = [this, painted, shape] { return Render(painted, shape); },
      .patches = {{kWhole, frame}},
  };
  if (stretched) {
    const qreal share = end / painted.width();
    const qreal cap = std::min(end, frame.width() / 2);
    drawing.patches = {{{0, 0, share, 1}, {frame.left(), frame.top(), cap, frame.height()}},
                       {{share, 0, 1 - 2 * share, 1}, frame.adjusted(cap, 0, -cap, 0)},
                       {{1 - share, 0, share, 1}, {frame.right() - cap, frame.top(), cap, frame.height()}}};
    if (middle) {
      drawing.patches[1].in_bands = true;
      folded_ = under_ != nullptr;
      if (folded_) {
        drawing.bands_below = true;
      } else {
        drawing.bands = folds_.empty() ? *std::move(middle) : WithFolds(*middle);
        if (!hidden_.empty()) drawing.bands = WithoutHidden(drawing.bands, hidden_);
      }
      if (!watched_ && window()) WindowService<PlateFolds>(*window()).Watch(*this);
      watched_ = true;
    }
  }
  if (!shortened) CutToFill(drawing, frame);
  return drawing;
}

// Watched as it comes into a window, so that a plate made in a frame folds in the first frame that draws it: a screen's
// panel and its well are the most of the window as the screen pops up.
void PlateItem::itemChange(ItemChange change, const ItemChangeData& value) {
  if (change == ItemSceneChange && value.window && !watched_) {
    WindowService<PlateFolds>(*value.window).Watch(*this);
    watched_ = true;
  }
  FillableItem::itemChange(change, value);
}

QRectF PlateItem::FoldedArea() const {
  if (!under_) return {};
  const std::optional<std::vector<RasterItem::Band>> middle = BandedMiddle();
  if (!middle || middle->empty()) return {};
  return {QPointF(middle->front().left, middle->front().top), QPointF(middle->front().right, middle->back().bottom)};
}

QVariantList PlateItem::HiddenAreas() const {
  QVariantList areas;
  for (const QRectF& area : hidden_) areas.append(area);
  return areas;
}

bool PlateItem::HidesWithMiddle(const std::optional<std::vector<RasterItem::Band>>& middle) const {
  if (under_ || !isVisible() || !ColourOpaque() || OpacityInWindow(*this) != 1) {
    return false;
  }
  return middle && !middle->empty() && std::ranges::all_of(*middle, [](const RasterItem::Band& band) {
           return qAlpha(band.from) == 255 && qAlpha(band.to) == 255;
         });
}

// The straight middle of a wide plate, as it is painted, untinted and without gloss: at each height the lip, the body's
// shade over it and the edge over that, where each lies, every layer from one whole pixel to another so that no row of
// its picture blends two of them. The shade is linear in the height, and so is what lies over and under it.
std::optional<std::vector<RasterItem::Band>> PlateItem::BandedMiddle() const { return BandedMiddle(Shaped()); }

std::optional<std::vector<RasterItem::Band>> PlateItem::BandedMiddle(const Shape& shape) const {
  const qreal end = std::ceil(Radius()) + kStraight;
  // A plate too narrow to be painted narrow for its own sake is only where the bands are drawn.
  const bool stretched =
      Method() != Radial && width() > 3 * end && (width() > kWidestPaintedWhole || window_draws_bands_);
  if (!stretched || FillAmount() != 1 || size().isEmpty() || Density() <= 0) return std::nullopt;
  if (gloss_ > 0 || !Untinted() || Radius() < edge_width_) return std::nullopt;
  const QRectF& box = shape.box;
  const qreal rim = shape.edge;
  const qreal face = box.height() - shape.lip;
  if (face - 2 * rim <= 0 || box.isEmpty()) return std::nullopt;
  const qreal cap = std::min(shape.Up(std::ceil(Radius())) + shape.straight, box.width() / 2);
  const qreal left = box.left() + cap;
  const qreal right = box.right() - cap;
  // The rest follows from the plate's look and its shape's sizes, not from where it stands: the rows worked out for one
  // place are laid at the next, as a list moves its rows.
  const MiddleLook look{box.width(), box.height(), shape.edge, shape.half, shape.lip, shape.straight, shape.density,
                        Radius(),    Density(),    top_,       bottom_,    edge_,     lip_color_};
  if (!kept_middle_ || kept_middle_->look != look) kept_middle_ = KeptMiddle{look, MiddleRows(shape, cap)};
  if (!kept_middle_->rows) return std::nullopt;
  std::vector<RasterItem::Band> bands = *kept_middle_->rows;
  for (RasterItem::Band& band : bands) {
    band.top += box.top();
    band.bottom += box.top();
    band.left = left;
    band.right = right;
  }
  return bands;
}

// The bands of the middle from its drawn top, each from one side to the other at no place yet.
std::optional<std::vector<RasterItem::Band>> PlateItem::MiddleRows(const Shape& shape, qreal cap) const {
  const QRectF& box = shape.box;
  const qreal rim = shape.edge;
  const qreal face = box.height() - shape.lip;
  const qreal half = shape.half;
  // The rows from the plate's drawn top, and the ends' width: its picture, painted narrow, is stretched between its
  // ends, and an end that took a fraction of a texel would be sampled a fraction from where the whole picture has it.
  constexpr size_t kRows = 8;
  std::vector<qreal> rows;
  rows.reserve(kRows);
  rows = {0, half, rim, face - rim, face - half, face, box.height()};
  if (shape.lip > 0) rows.push_back(shape.lip);
  const auto whole = [this](qreal units) {
    return std::abs(units * Density() - std::round(units * Density())) <= 1e-6;
  };
  if (!std::ranges::all_of(rows, whole) || !whole(cap)) return std::nullopt;
  std::ranges::sort(rows);
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  using Premultiplied = std::array<qreal, 4>;
  const auto premultiplied = [](const QColor& colour) {
    const qreal alpha = colour.alphaF();
    return Premultiplied{colour.redF() * alpha, colour.greenF() * alpha, colour.blueF() * alpha, alpha};
  };
  const auto over = [](const Premultiplied& top, const Premultiplied& under) {
    Premultiplied out{};
    for (size_t at = 0; at < 4; ++at) out[at] = top[at] + under[at] * (1 - top[3]);
    return out;
  };
  const Premultiplied top = premultiplied(top_);
  const Premultiplied bottom = premultiplied(bottom_);
  const Premultiplied edge = premultiplied(edge_);
  const Premultiplied lip = premultiplied(lip_color_);
  // At height `y` of the band between `from` and `to`, which tells which layers lie there.
  const auto colour = [&](qreal y, qreal from, qreal to) {
    const qreal middle = (from + to) / 2;
    Premultiplied out{};
    if (shape.lip > 0 && middle >= shape.lip) out = lip;
    if (middle >= half && middle < face - half) {
      Premultiplied shade{};
      for (size_t at = 0; at < 4; ++at) shade[at] = top[at] + (bottom[at] - top[at]) * (y / face);
      out = over(shade, out);
    }
    if (rim > 0 && (middle < rim || (middle >= face - rim && middle < face))) {
      out = over(edge, out);
    }
    const auto byte = [](qreal value) { return qBound(0, qRound(value * 255), 255); };
    return qRgba(byte(out[0]), byte(out[1]), byte(out[2]), byte(out[3]));
  };
  // Each layer's shade runs from the middle of its first row of texels to the middle of its last, and one layer goes
  // into the next between those middles, as the picture does where a screen scales it by a fraction and its filtering
  // blends the rows: a band that stopped sharp at the row between them would show as a seam against the rounded ends,
  // which are drawn from the picture. On whole pixels no pixel's middle lies between, and each shows its own row.
  const qreal half_texel = 0.5 / Density();
  std::vector<RasterItem::Band> bands;
  bands.reserve(2 * rows.size());
  const auto add = [&](qreal from, qreal to, QRgb upper, QRgb lower) {
    if (to > from) bands.push_back({from, to, upper, lower, 0, 0});
  };
  QRgb above = 0;
  qreal above_at = 0;
  qreal lowest = 0;
  for (size_t at = 0; at + 1 < rows.size(); ++at) {
    const qreal from = rows[at];
    const qreal to = rows[at + 1];
    if (to <= from || from >= box.height()) continue;
    const qreal first = from + half_texel;
    const qreal last = to - half_texel;
    const QRgb upper = colour(first, from, to);
    const QRgb lower = colour(last, from, to);
    if (bands.empty()) {
      add(from, first, upper, upper);
    } else {
      add(above_at, first, above, upper);
    }
    add(first, last, upper, lower);
    above = lower;
    above_at = last;
    lowest = to;
  }
  add(above_at, lowest, above, above);
  return bands;
}

QImage PlateItem::Render(QSizeF size, const Shape& shape) const {
  QImage image = BlankImage(Pixels(size));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(image.width() / size.width(), image.height() / size.height());

  const qreal radius = Radius();
  const QRectF face(0, 0, size.width(), size.height() - shape.lip);
  if (shape.lip > 0) painter.fillPath(Rounded(face.translated(0, shape.lip), radius), lip_color_);
  // The body ends under the edge, lest it show around it.
  painter.fillPath(Rounded(Inset(face, shape.half), radius - shape.half), Shade(face, top_, bottom_));
  if (gloss_ > 0) PaintGloss(painter, face, radius);
  if (shape.edge > 0) {
    QPainterPath ring = Rounded(face, radius);
    ring.addPath(Rounded(Inset(face, shape.edge), radius - shape.edge));
    painter.fillPath(ring, edge_);
  }
  painter.end();
  Tint(image, 0, image.height());
  return image;
}

void PlateItem::PaintGloss(QPainter& painter, const QRectF& face, qreal radius) const {
  const qreal inset = edge_width_ + kGlossInset;
  const QRectF inner = Inset(face, inset);
  const auto light = [this](qreal share) { return QColor::fromRgbF(1, 1, 1, qBound(0.0, gloss_ * share, 1.0)); };
  QLinearGradient shine(inner.topLeft(), inner.bottomLeft());
  shine.setStops({{0, light(1.4)}, {0.46, light(0.35)}, {0.52, light(0)}});
  painter.fillPath(Rounded(inner, radius - inset), shine);
}

}  // namespace coral::ui

namespace coral::ui {

std::vector<RasterItem::Band> PlateItem::WithFolds(const std::vector<RasterItem::Band>& own) const {
  std::vector<qreal> columns = {own.front().left, own.front().right};
  std::vector<qreal> rows;
  for (const RasterItem::Band& band : own) rows.insert(rows.end(), {band.top, band.bottom});
  for (const Fold& fold : folds_) {
    columns.insert(columns.end(), {fold.place.left(), fold.place.right()});
    for (const RasterItem::Band& band : fold.bands) rows.insert(rows.end(), {band.top, band.bottom});
  }
  for (std::vector<qreal>* cuts : {&columns, &rows}) {
    std::ranges::sort(*cuts);
    cuts->erase(std::unique(cuts->begin(), cuts->end()), cuts->end());
  }
  std::vector<RasterItem::Band> bands;
  for (size_t row = 0; row + 1 < rows.size(); ++row) {
    const qreal top = rows[row];
    const qreal bottom = rows[row + 1];
    const RasterItem::Band* mine = BandAt(own, (top + bottom) / 2);
    if (!mine) continue;
    for (size_t column = 0; column + 1 < columns.size(); ++column) {
      const qreal left = columns[column];
      const qreal right = columns[column + 1];
      const QPointF middle((left + right) / 2, (top + bottom) / 2);
      QRgb from = 0;
      QRgb to = 0;
      const auto over = std::ranges::find_if(folds_, [&](const Fold& fold) { return fold.place.contains(middle); });
      const RasterItem::Band* theirs = over == folds_.end() ? nullptr : BandAt(over->bands, middle.y());
      if (theirs) {
        from = Over(At(*theirs, top), At(*mine, top));
        to = Over(At(*theirs, bottom), At(*mine, bottom));
      } else {
        from = Over({}, At(*mine, top));
        to = Over({}, At(*mine, bottom));
      }
      if (!bands.empty() && bands.back().top == top && bands.back().right == left && bands.back().from == from &&
          bands.back().to == to) {
        bands.back().right = right;
      } else {
        bands.push_back({top, bottom, from, to, left, right});
      }
    }
  }
  return bands;
}

bool SameWithin(const std::vector<RasterItem::Band>& one, const std::vector<RasterItem::Band>& other, qreal hair) {
  return std::ranges::equal(one, other, [hair](const RasterItem::Band& a, const RasterItem::Band& b) {
    return a.from == b.from && a.to == b.to &&
           Near(QRectF(QPointF(a.left, a.top), QPointF(a.right, a.bottom)),
                QRectF(QPointF(b.left, b.top), QPointF(b.right, b.bottom)), hair);
  });
}

bool SameWithin(const std::vector<QRectF>& one, const std::vector<QRectF>& other, qreal hair) {
  return std::ranges::equal(one, other, [hair](const QRectF& a, const QRectF& b) { return Near(a, b, hair); });
}

namespace {
// Far below what a pixel's coverage tells apart, in pixels.
constexpr qreal kHairOfPixel = 1.0 / 1024;

// Whether the process's windows fold their plates: they do, unless a benchmark asks them not to, to compare the two in
// one window. It is the drawing of every window alike, not of one engine.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
bool fold_plates = true;

// Far below what a pixel's coverage tells apart, in the plate's units.
qreal HairOf(const PlateItem& plate) { return plate.Density() > 0 ? kHairOfPixel / plate.Density() : 0; }

// The item as a plate, if it is one: by its C++ type, as a template's item answers Qt's cast through a meta-object of
// its own, made anew for it, at many times the cost, and the checks ask it of every item under every plate.
PlateItem* AsPlate(QQuickItem& item) { return dynamic_cast<PlateItem*>(&item); }
}  // namespace

void PlateFolds::Fold(bool fold) { fold_plates = fold; }

const QTransform& WindowMaps::Of(const QQuickItem& item) {
  if (const auto found = maps_.find(&item); found != maps_.end()) return found->second;
  const QTransform parent = item.parentItem() ? Of(*item.parentItem()) : QTransform();
  // Qt lists an item's transforms only to a caller that may change them.
  const QTransform map = ItemThrough(const_cast<QQuickItem&>(item), parent);
  return maps_.emplace(&item, map).first->second;
}

const QTransform& WindowMaps::UnscaledOf(const QQuickItem& item) {
  if (const auto found = unscaled_.find(&item); found != unscaled_.end()) return found->second;
  const QTransform parent = item.parentItem() ? UnscaledOf(*item.parentItem()) : QTransform();
  const QTransform map = ItemThroughUnscaled(const_cast<QQuickItem&>(item), parent);
  return unscaled_.emplace(&item, map).first->second;
}

void WindowMaps::Clear() {
  maps_.clear();
  unscaled_.clear();
}

QTransform PlateFolds::Between(const QQuickItem& from, const PlateItem& to) {
  const Mapped& mapped = MappedOf(to);
  // An item folded to nothing (a panel shut to no width) has no map back: nothing lies on it at a shift.
  return mapped.from_window ? maps_.Of(from) * *mapped.from_window : QTransform(0, 0, 0, 0, 0, 0);
}

// Whether anything drawn by the item or under it touches the area, in the coordinates of the item that `from_window`
// maps the window's coordinates to: Qt's `mapRectToItem`, from the check's maps.
bool PlateFolds::DrawsOver(const QQuickItem& item, const QTransform& from_window, const QRectF& area) {
  if (!item.isVisible() || item.opacity() <= 0) return false;
  if (item.flags().testFlag(QQuickItem::ItemHasContents) &&
      (maps_.Of(item) * from_window).mapRect(item.boundingRect()).intersects(area)) {
    return true;
  }
  return std::ranges::any_of(item.childItems(),
                             [&](const QQuickItem* child) { return DrawsOver(*child, from_window, area); });
}

PlateFolds::PlateFolds(QQuickWindow& window) : QObject(&window), window_(window) {
  connect(&window, &QQuickWindow::afterAnimating, this, &PlateFolds::Check);
}

void PlateFolds::Watch(PlateItem& plate) { plates_.emplace_back(&plate); }

void PlateFolds::Unseen(std::span<QQuickItem* const> roots) { unseen_.assign(roots.begin(), roots.end()); }

void PlateFolds::DrawnApart(std::span<QQuickItem* const> sources) {
  drawn_apart_.assign(sources.begin(), sources.end());
}

void PlateFolds::Check() {
  std::erase(plates_, nullptr);
  // The software scene graph draws no bands, so that a fold changes nothing it draws: the plates are not drawn again
  // for it.
  const bool redraw = window_.rendererInterface()->graphicsApi() != QSGRendererInterface::Software;
  PixelGrid& grid = WindowService<PixelGrid>(window_);
  const auto update = [redraw, &grid](PlateItem& plate) {
    if (redraw) grid.DrawAgain(plate);
  };
  // A plate not drawn yet takes what it will be drawn with, so that its folds are found before its first frame is
  // drawn; one without a middle in bands is watched again once drawn with one.
  for (QPointer<PlateItem>& plate : plates_) {
    if (plate->taken_ || !plate->window()) continue;
    plate->TakeDensity();
    plate->window_draws_bands_ = plate->BandsDrawn();
    plate->taken_ = true;
    if (plate->BandedMiddle()) continue;
    plate->watched_ = false;
    plate = nullptr;
  }
  std::erase(plates_, nullptr);
  mapped_.clear();
  maps_.Clear();
  // What the frame shows: the lobby's plates under a screen's scrim, drawn from a snapshot that a drag does not take
  // again, are the most of the window's plates, and nothing they would find shows until the snapshot is taken.
  std::erase(unseen_, nullptr);
  const auto within_unseen = [this](const QQuickItem* item) {
    for (const QQuickItem* at = item; at; at = at->parentItem()) {
      if (std::ranges::find(unseen_, at) != unseen_.end()) return true;
    }
    return false;
  };
  std::vector<PlateItem*> shown;
  shown.reserve(plates_.size());
  for (const QPointer<PlateItem>& plate : plates_) {
    if (unseen_.empty() || !within_unseen(plate)) shown.push_back(plate);
  }
  unseen_.clear();
  for (PlateItem* plate : shown) {
    // The plate under it went without telling it.
    if (plate->folded_ && !plate->under_) update(*plate);
    std::vector<PlateItem::Fold> folds = fold_plates ? FoldsOf(*plate) : std::vector<PlateItem::Fold>();
    // Rows that a shrunk panel moves by whole texels, in the window's single precision, find their folds a hair apart
    // from one frame to the next: such a fold draws what it drew, and the plate is not drawn again for it.
    const qreal hair = HairOf(*plate);
    if (std::ranges::equal(folds, plate->folds_, [hair](const PlateItem::Fold& one, const PlateItem::Fold& other) {
          return one.over == other.over && Near(one.place, other.place, hair) &&
                 SameWithin(one.bands, other.bands, hair);
        })) {
      continue;
    }
    for (const PlateItem::Fold& fold : plate->folds_) {
      if (fold.over && fold.over->under_ == plate &&
          std::ranges::none_of(folds, [&](const PlateItem::Fold& kept) { return kept.over == fold.over; })) {
        fold.over->under_ = nullptr;
        update(*fold.over);
      }
    }
    for (const PlateItem::Fold& fold : folds) {
      if (fold.over->under_ != plate) {
        fold.over->under_ = plate;
        update(*fold.over);
      }
    }
    plate->folds_ = std::move(folds);
    update(*plate);
  }
  // Once every fold is known, as a plate folded into another draws no middle of its own.
  std::erase(drawn_apart_, nullptr);
  for (PlateItem* plate : shown) {
    std::vector<Hider> hiders = fold_plates ? HidersOf(*plate) : std::vector<Hider>();
    // A plate drawn into a texture of its own, which stands in for it (what lies under a scrim), may be drawn where it
    // stood when the texture was taken: what it hides is drawn by the plate under it.
    std::erase_if(hiders, [&](const Hider& hider) {
      for (const QQuickItem* at = hider.over; at && at != plate; at = at->parentItem()) {
        if (std::ranges::find(drawn_apart_, at) != drawn_apart_.end()) return true;
      }
      return false;
    });
    std::vector<QRectF> hidden;
    for (const Hider& hider : hiders) hidden.push_back(hider.part);
    // The same hair lies between the parts that a row hides from one frame to the next.
    if (SameWithin(hidden, plate->hidden_, HairOf(*plate))) continue;
    plate->hidden_ = std::move(hidden);
    update(*plate);
  }
  mapped_.clear();
  maps_.Clear();
}

const PlateFolds::Mapped& PlateFolds::MappedOf(const PlateItem& plate) {
  auto found = mapped_.find(&plate);
  if (found == mapped_.end()) {
    Mapped mapped{plate.Shaped(&maps_), std::nullopt, std::nullopt};
    mapped.middle = plate.BandedMiddle(mapped.shape);
    bool invertible = false;
    const QTransform from_window = maps_.Of(plate).inverted(&invertible);
    if (invertible) mapped.from_window = from_window;
    found = mapped_.emplace(&plate, std::move(mapped)).first;
  }
  return found->second;
}

std::vector<PlateItem::Fold> PlateFolds::FoldsOf(const PlateItem& plate) {
  if (plate.under_ || !plate.isVisible() || plate.Density() == 0 || !plate.ColourOpaque() ||
      OpacityInWindow(plate) != 1) {
    return {};
  }
  const std::optional<std::vector<RasterItem::Band>>& middle = MappedOf(plate).middle;
  if (!middle || middle->empty()) return {};
  std::vector<PlateItem::Fold> folds;
  // The plates under it that are not under another plate in it.
  const QList<QQuickItem*> children = plate.childItems();
  pending_.assign(children.begin(), children.end());
  while (!pending_.empty()) {
    QQuickItem* item = pending_.back();
    pending_.pop_back();
    if (!item->isVisible()) continue;
    if (auto* over = AsPlate(*item)) {
      std::optional<PlateItem::Fold> fold = FoldOf(plate, *middle, *over);
      if (fold && std::ranges::none_of(
                      folds, [&](const PlateItem::Fold& other) { return other.place.intersects(fold->place); })) {
        folds.push_back(*std::move(fold));
      }
      continue;
    }
    const QList<QQuickItem*> under = item->childItems();
    pending_.insert(pending_.end(), under.begin(), under.end());
  }
  std::ranges::sort(folds, {}, [](const PlateItem::Fold& fold) { return fold.over.data(); });
  return folds;
}

std::vector<PlateFolds::Hider> PlateFolds::HidersOf(const PlateItem& plate) {
  if (plate.under_ || !plate.isVisible() || plate.Density() == 0) return {};
  const std::optional<std::vector<RasterItem::Band>>& middle = MappedOf(plate).middle;
  if (!middle || middle->empty()) return {};
  const QRectF banded(QPointF(middle->front().left, middle->front().top),
                      QPointF(middle->front().right, middle->back().bottom));
  // A pixel whose middle lies on the side of a hidden part is left to the plate under it, lest the two maps through
  // the window in single precision set that side a hair apart; and a clip's side, which the scissor rounds to whole
  // pixels, is kept a pixel further in.
  const qreal hair = 1.0 / 64 / plate.Density();
  const qreal pixel = 1 / plate.Density();
  constexpr qreal kOffUnity = 1e-5;
  const auto near = [](qreal value, qreal to) { return std::abs(value - to) < kOffUnity; };
  std::vector<Hider> hidden;
  // The plates over it are its own children or further down, drawn after it unless raised under it.
  const QList<QQuickItem*> children = plate.childItems();
  pending_.assign(children.begin(), children.end());
  while (!pending_.empty()) {
    QQuickItem* item = pending_.back();
    pending_.pop_back();
    if (!item->isVisible() || item->z() < 0) continue;
    const QList<QQuickItem*> under = item->childItems();
    pending_.insert(pending_.end(), under.begin(), under.end());
    auto* over = AsPlate(*item);
    if (!over || !over->HidesWithMiddle(MappedOf(*over).middle)) continue;
    const QTransform to_under = Between(*over, plate);
    if (!to_under.isAffine() || !near(to_under.m11(), 1) || !near(to_under.m22(), 1) || !near(to_under.m12(), 0) ||
        !near(to_under.m21(), 0)) {
      continue;
    }
    const std::optional<std::vector<RasterItem::Band>>& its = MappedOf(*over).middle;
    QRectF part = QRectF(QPointF(its->front().left, its->front().top), QPointF(its->front().right, its->back().bottom))
                      .translated(to_under.dx(), to_under.dy()) &
                  banded;
    for (const QQuickItem* at = over->parentItem(); at && at != &plate && !part.isEmpty(); at = at->parentItem()) {
      if (at->clip()) {
        part &= Between(*at, plate).mapRect(at->boundingRect()).adjusted(pixel, pixel, -pixel, -pixel);
      }
    }
    part.adjust(hair, hair, -hair, -hair);
    if (part.isValid() && !part.isEmpty()) hidden.push_back({part, over});
  }
  std::ranges::sort(hidden, {}, [](const Hider& hider) { return std::pair(hider.part.top(), hider.part.left()); });
  return hidden;
}

std::optional<PlateItem::Fold> PlateFolds::FoldOf(const PlateItem& under, const std::vector<RasterItem::Band>& middle,
                                                  PlateItem& over) {
  if (!over.folds_.empty() || over.Density() != under.Density() || !over.ColourOpaque()) return std::nullopt;
  // Neither a clip nor a fade on the way down, first, as most plates in a list lie under its clip.
  for (const QQuickItem* at = &over; at != &under; at = at->parentItem()) {
    if (!at->parentItem() || at->opacity() != 1 || (at != &over && at->clip())) return std::nullopt;
  }
  // Mapped through the window in single precision, as Qt maps items, the transform between two plates that a screen
  // scales together (as it pops up) carries the rounding of that scale and its inverse, some hundred-millionths of a
  // unit: it is taken as the shift it stands for, to the whole pixel that shift lies on.
  constexpr qreal kOffUnity = 1e-5;
  constexpr qreal kOffPixel = 1e-3;
  const QTransform to_under = Between(over, under);
  const auto near = [](qreal value, qreal to) { return std::abs(value - to) < kOffUnity; };
  if (!to_under.isAffine() || !near(to_under.m11(), 1) || !near(to_under.m22(), 1) || !near(to_under.m12(), 0) ||
      !near(to_under.m21(), 0)) {
    return std::nullopt;
  }
  const qreal density = under.Density();
  // Each plate put on the window's pixels from where it stands: the shift in the window's pixels between the two grids
  // they are drawn on, which is whole where both are.
  const PlateItem::Shape& under_shape = MappedOf(under).shape;
  const Mapped& over_mapped = MappedOf(over);
  const PlateItem::Shape& over_shape = over_mapped.shape;
  const QPointF apart = to_under.map(QPointF()) * density + under_shape.origin - over_shape.origin;
  const auto whole = [](qreal pixels) { return std::abs(pixels - std::round(pixels)) < kOffPixel; };
  if (!whole(apart.x()) || !whole(apart.y())) return std::nullopt;
  const QPointF offset((std::round(apart.x()) - under_shape.origin.x() + over_shape.origin.x()) / density,
                       (std::round(apart.y()) - under_shape.origin.y() + over_shape.origin.y()) / density);
  std::optional<std::vector<RasterItem::Band>> bands = over_mapped.middle;
  if (!bands || bands->empty()) return std::nullopt;
  // A row of texels between two layers goes from one's alpha to the other's, as the picture does where it is scaled
  // and filtered; over that one row what lies under it is all but even, and the two still make what they make drawn in
  // turn.
  const qreal texel = 1 / density;
  for (RasterItem::Band& band : *bands) {
    if (qAlpha(band.from) != qAlpha(band.to) && band.bottom - band.top > texel + kOffPixel / density) {
      return std::nullopt;
    }
    band.top += offset.y();
    band.bottom += offset.y();
    band.left += offset.x();
    band.right += offset.x();
  }
  const QRectF place(QPointF(bands->front().left, bands->front().top),
                     QPointF(bands->front().right, bands->back().bottom));
  const QRectF banded(QPointF(middle.front().left, middle.front().top),
                      QPointF(middle.front().right, middle.back().bottom));
  if (!banded.contains(place)) return std::nullopt;
  // Nothing drawn between the two: nothing drawn after the plate under it and before this one that touches its middle.
  // The shift above says the plate under it has a map back from the window.
  const QTransform& under_from_window = *MappedOf(under).from_window;
  const auto draws_over = [&](const QQuickItem& item) { return DrawsOver(item, under_from_window, place); };
  for (const QQuickItem* child : over.childItems()) {
    if (child->z() < 0 && draws_over(*child)) return std::nullopt;
  }
  for (const QQuickItem* at = &over; at != &under; at = at->parentItem()) {
    const QQuickItem* parent = at->parentItem();
    const QList<QQuickItem*> siblings = parent->childItems();
    for (const QQuickItem* sibling : siblings) {
      if (sibling == at || !DrawnBefore(*sibling, *at, siblings)) continue;
      // Drawn before the plate under it.
      if (parent == &under && sibling->z() < 0) continue;
      if (draws_over(*sibling)) return std::nullopt;
    }
  }
  return PlateItem::Fold{&over, place, *std::move(bands)};
}

}  // namespace coral::ui

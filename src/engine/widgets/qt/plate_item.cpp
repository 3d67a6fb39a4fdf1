#include "engine/widgets/qt/plate_item.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "engine/widgets/qt/artwork.h"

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

RasterItem::Drawing PlateItem::Draw() {
  if (size().isEmpty() || FillAmount() == 0) return {};
  // A bar keeps its round end as it fills.
  const bool shortened = Method() == Horizontal && FillAmount() < 1;
  const QRectF frame = shortened ? Filled(boundingRect()) : boundingRect();
  const qreal end = std::ceil(Radius()) + kStraight;
  const bool stretched = shortened || (Method() != Radial && width() > std::max(kWidestPaintedWhole, 3 * end));
  const QSizeF painted(stretched ? 2 * end + kStraight : width(), height());

  Drawing drawing{
      .key = QString::asprintf("plate %g %g %g %x %x %x %x %g %g %g %g", painted.width(), painted.height(), Density(),
                               top_.rgba(), bottom_.rgba(), edge_.rgba(), lip_color_.rgba(), gloss_, Radius(),
                               edge_width_, lip_),
      .render = [this, painted] { return Render(painted); },
      .patches = {{kWhole, frame}},
  };
  if (stretched) {
    const qreal share = end / painted.width();
    const qreal cap = std::min(end, frame.width() / 2);
    drawing.patches = {{{0, 0, share, 1}, {frame.left(), 0, cap, height()}},
                       {{share, 0, 1 - 2 * share, 1}, frame.adjusted(cap, 0, -cap, 0)},
                       {{1 - share, 0, share, 1}, {frame.right() - cap, 0, cap, height()}}};
    if (!shortened && FillAmount() == 1) Band(drawing, frame.left() + cap, frame.right() - cap);
  }
  if (!shortened) CutToFill(drawing, frame);
  return drawing;
}

// The straight middle of a wide plate of opaque colours, as it is painted, untinted and without gloss: its edge, its
// body's shade, its edge again and its lip, each band from one whole pixel to another, so that no row of its picture
// blends two of them.
void PlateItem::Band(Drawing& drawing, qreal left, qreal right) const {
  if (OpaqueArea().isEmpty() || gloss_ > 0 || !Untinted() || Radius() < edge_width_) return;
  const qreal face = height() - lip_;
  const qreal rows[] = {edge_width_, face - edge_width_, face, height()};
  for (const qreal row : rows) {
    if (std::abs(row * Density() - std::round(row * Density())) > 1e-6) return;
  }
  if (face - 2 * edge_width_ <= 0) return;
  // The painter's gradient runs over the whole face, under the edge too.
  const auto shade = [&](qreal y) {
    const qreal t = y / face;
    return QColor::fromRgbF(static_cast<float>(top_.redF() + (bottom_.redF() - top_.redF()) * t),
                            static_cast<float>(top_.greenF() + (bottom_.greenF() - top_.greenF()) * t),
                            static_cast<float>(top_.blueF() + (bottom_.blueF() - top_.blueF()) * t));
  };
  if (edge_width_ > 0) drawing.bands.push_back({0, edge_width_, edge_, edge_});
  drawing.bands.push_back({edge_width_, face - edge_width_, shade(edge_width_), shade(face - edge_width_)});
  if (edge_width_ > 0) drawing.bands.push_back({face - edge_width_, face, edge_, edge_});
  if (lip_ > 0) drawing.bands.push_back({face, height(), lip_color_, lip_color_});
  drawing.banded_left = left;
  drawing.banded_right = right;
  drawing.patches[1].in_bands = true;
}

QImage PlateItem::Render(QSizeF size) const {
  QImage image = BlankImage(Pixels(size));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(image.width() / size.width(), image.height() / size.height());

  const qreal radius = Radius();
  const QRectF face(0, 0, size.width(), size.height() - lip_);
  if (lip_ > 0) painter.fillPath(Rounded(face.translated(0, lip_), radius), lip_color_);
  // The body ends under the edge, lest it show around it.
  painter.fillPath(Rounded(Inset(face, edge_width_ / 2), radius - edge_width_ / 2), Shade(face, top_, bottom_));
  if (gloss_ > 0) PaintGloss(painter, face, radius);
  if (edge_width_ > 0) {
    QPainterPath ring = Rounded(face, radius);
    ring.addPath(Rounded(Inset(face, edge_width_), radius - edge_width_));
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

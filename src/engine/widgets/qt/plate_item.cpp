#include "engine/widgets/qt/plate_item.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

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

// The straight middle of a wide plate, as it is painted, untinted and without gloss: at each height the lip, the body's
// shade over it and the edge over that, where each lies, every band from one whole pixel to another so that no row of
// its picture blends two of them. The shade is linear in the height, and so is what lies over and under it.
void PlateItem::Band(Drawing& drawing, qreal left, qreal right) const {
  if (gloss_ > 0 || !Untinted() || Radius() < edge_width_) return;
  const qreal face = height() - lip_;
  const qreal half = edge_width_ / 2;
  if (face - 2 * edge_width_ <= 0) return;
  std::vector<qreal> rows = {0, half, edge_width_, face - edge_width_, face - half, face, height()};
  if (lip_ > 0) rows.push_back(lip_);
  for (const qreal row : rows) {
    if (std::abs(row * Density() - std::round(row * Density())) > 1e-6) return;
  }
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
    if (lip_ > 0 && middle >= lip_) out = lip;
    if (middle >= half && middle < face - half) {
      Premultiplied shade{};
      for (size_t at = 0; at < 4; ++at) shade[at] = top[at] + (bottom[at] - top[at]) * (y / face);
      out = over(shade, out);
    }
    if (edge_width_ > 0 && (middle < edge_width_ || (middle >= face - edge_width_ && middle < face))) {
      out = over(edge, out);
    }
    const auto byte = [](qreal value) { return qBound(0, qRound(value * 255), 255); };
    return qRgba(byte(out[0]), byte(out[1]), byte(out[2]), byte(out[3]));
  };
  for (size_t at = 0; at + 1 < rows.size(); ++at) {
    const qreal from = rows[at];
    const qreal to = rows[at + 1];
    if (to <= from || from >= height()) continue;
    drawing.bands.push_back({from, to, colour(from, from, to), colour(to, from, to)});
  }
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

/*
 * Turns a glyph or a resource path into artwork, and the artwork into the key, pixels and patches
 * of a raster item's drawing. A new source or glyph goes through Load, which swaps the artwork,
 * suggests a size and asks for a repaint; a changed effect only asks for the repaint, and Draw
 * reads the members afresh. The free functions at the end work without the item's state.
 */
#include "engine/widgets/qt/picture_item.h"

#include <cmath>

#include "base/log.h"
#include "engine/widgets/qt/picture_library.h"
#include "engine/widgets/qt/pixel_effects.h"

namespace coral::ui {
namespace {

constexpr QColor kFlashColor{0xff, 0x3c, 0x32};
constexpr QColor kIceColor{0x5a, 0xc8, 0xff};
constexpr qreal kFlashWash = 0.55;
constexpr qreal kIceWash = 0.55;
constexpr qreal kFrostWash = 0.25;

}  // namespace

PictureItem::PictureItem() { connect(this, &PictureItem::effectChanged, this, &QQuickItem::update); }

void PictureItem::SetSource(const QString& source) {
  // The same path may mean another picture by now.
  source_ = source;
  Load();
}

void PictureItem::SetGlyph(const QString& glyph) {
  if (glyph == glyph_) return;
  glyph_ = glyph;
  Load();
}

QPointF PictureItem::NativeSize() const {
  return artwork_ ? QPointF(artwork_->size.width(), artwork_->size.height()) : QPointF();
}

void PictureItem::componentComplete() {
  FillableItem::componentComplete();
  Load();
}

void PictureItem::geometryChange(const QRectF& now, const QRectF& before) {
  FillableItem::geometryChange(now, before);
  if (now.size() != before.size()) SuggestSize();
}

void PictureItem::Load() {
  // Until the component is complete, source and glyph may be set one after the other;
  // componentComplete then loads with both known.
  if (!isComponentComplete()) return;
  artwork_ = glyph_.isEmpty() ? nullptr : Artwork::FromGlyph(glyph_);
  // The glyph wins: the source is looked up only where the glyph is empty or gives no artwork.
  if (!artwork_ && !source_.isEmpty()) {
    const std::string path = source_.toStdString();
    log::Guard([&] { artwork_ = PictureLibrary::Get().Find(path); });
    if (!artwork_) log::Error("there is no picture \"{0}\"", path);
  }
  SuggestSize();
  update();
  Q_EMIT pictureChanged();
}

// A picture that is given only one side keeps its shape.
void PictureItem::SuggestSize() {
  if (!artwork_) return;
  QSizeF size = artwork_->size;
  // Artwork of 200 by 100 with only a width of 50 set suggests a height of 100 * 50 / 200 = 25.
  if (widthValid() && !heightValid()) size.rheight() *= width() / size.width();
  if (heightValid() && !widthValid()) size.rwidth() *= height() / size.height();
  setImplicitSize(size.width(), size.height());
}

RasterItem::Drawing PictureItem::Draw() {
  if (!artwork_ || size().isEmpty() || FillAmount() == 0) return {};
  const QRectF frame = PictureFrame(artwork_->size, boundingRect(), mode_);
  const QSize pixels = Pixels(frame.size());
  const PictureEffects effects{mirror_, flash_, ice_, frost_};
  Drawing drawing{
      .key = PictureKey(*artwork_, pixels, effects),
      .render =
          [this, pixels, effects] {
            return RenderPicture(*artwork_, pixels, effects, [this](QImage& image) { Tint(image, 0, image.height()); });
          },
      .patches = RepeatPicture(frame, offset_),
      .opacity = qBound(0.0, presence_, 1.0),
  };
  // A cropped frame can be larger than the item and a fitted one smaller; the overlap also keeps
  // shifted copies out of the margins.
  const QRectF shown = frame & boundingRect();
  Clip(drawing.patches, shown);
  CutToFill(drawing, shown);
  return drawing;
}

QRectF PictureFrame(QSizeF picture, const QRectF& bounds, PictureItem::Mode mode) {
  if (mode == PictureItem::Stretch) return bounds;
  // A picture of 200 by 100 in bounds of 100 by 100 becomes 100 by 50 at y = 25 with Fit, and 200
  // by 100 at x = -50 with Crop.
  QRectF frame(QPointF(), picture.scaled(bounds.size(), mode == PictureItem::Fit ? Qt::KeepAspectRatio
                                                                                 : Qt::KeepAspectRatioByExpanding));
  frame.moveCenter(bounds.center());
  return frame;
}

QString PictureKey(const Artwork& artwork, QSize pixels, const PictureEffects& effects) {
  // Amounts count to one decimal, so 0.52 and 0.54 share a key, and a fade from 0 to 1 passes
  // through eleven keys at most.
  return artwork.key + QString::asprintf("|%d %d %d %.1f %.1f %.1f", pixels.width(), pixels.height(), effects.mirror,
                                         effects.flash, effects.ice, effects.frost);
}

QImage RenderPicture(const Artwork& artwork, QSize pixels, const PictureEffects& effects,
                     const std::function<void(QImage&)>& tint) {
  QImage image = artwork.render(pixels);
  if (effects.mirror) image.mirror(true, false);
  if (tint) tint(image);
  // The washes follow the tint, so that it does not recolour them, and a later one partly covers
  // an earlier: a full flash lies over the ice at 0.55.
  Wash(image, kIceColor, effects.ice * kIceWash);
  Wash(image, Qt::white, effects.frost * kFrostWash);
  Wash(image, kFlashColor, effects.flash * kFlashWash);
  return image;
}

// Enough copies of the picture to cover the frame once the offset has moved them left and down.
RasterItem::Patches RepeatPicture(const QRectF& frame, QPointF offset) {
  if (offset.isNull()) return {{RasterItem::kWhole, frame}};
  // Rounding down keeps a negative offset's fraction from 0 to 1: -0.25 gives 0.75, so the columns
  // start at -0.75 and 0.25 of the frame's width and cover it together.
  const auto fraction = [](qreal number) { return number - std::floor(number); };
  RasterItem::Patches patches;
  for (const int column : {0, 1}) {
    for (const int row : {0, 1}) {
      patches.append({RasterItem::kWhole, frame.translated((column - fraction(offset.x())) * frame.width(),
                                                           (fraction(offset.y()) - row) * frame.height())});
    }
  }
  return patches;
}

}  // namespace coral::ui

#include "engine/widgets/qt/text_item.h"

#include <QPainter>
#include <cmath>

#include "engine/widgets/qt/artwork.h"
#include "engine/widgets/qt/pixel_effects.h"
#include "engine/widgets/qt/text_block.h"

namespace coral::ui {
namespace {

// In font sizes.
constexpr qreal kOutlineWidth = 0.055;
constexpr qreal kOverhang = 0.1;
// The share of a line's height above and below its characters.
constexpr qreal kLeading = 0.18;
constexpr qreal kShrinkStep = 0.94;
constexpr qreal kSmallestWrappedScale = 0.4;
// Enough for a width bound to the implicit one to settle; a binding that never settles stops there.
constexpr int kMeasureRounds = 4;

}  // namespace

TextItem::TextItem() {
  connect(this, &TextItem::textChanged, this, [this] { markup_ = Markup::Parse(text_); });
  for (const auto signal : {&TextItem::textChanged, &TextItem::sizeChanged, &TextItem::styleChanged}) {
    connect(this, signal, this, &TextItem::Measure);
  }
}

void TextItem::componentComplete() {
  RasterItem::componentComplete();
  Measure();
}

void TextItem::geometryChange(const QRectF& now, const QRectF& before) {
  RasterItem::geometryChange(now, before);
  if (now.size() != before.size()) ++revision_;
  if (wrap_ && widthValid() && now.width() != before.width()) Measure();
}

QFont TextItem::Font() const {
  QFont font(QStringList{family_, emoji_family_});
  font.setPixelSize(std::max(size_, 1));
  font.setBold(bold_);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::NoSubpixelAntialias);
  return font;
}

void TextItem::Measure() {
  if (!isComponentComplete()) return;
  ++revision_;
  update();
  // A width that follows the implicit one changes inside setImplicitSize, which then goes on to set the height that
  // it was given for the old width. The height is measured again for the width that came of it.
  if (measuring_) {
    measure_again_ = true;
    return;
  }
  measuring_ = true;
  for (int round = 0; round < kMeasureRounds; ++round) {
    measure_again_ = false;
    const QSizeF wanted = Wanted();
    setImplicitSize(std::ceil(wanted.width()), std::ceil(wanted.height()));
    if (!measure_again_) break;
  }
  measuring_ = false;
}

QSizeF TextItem::Wanted() const {
  if (markup_.text.isEmpty()) return {0, size_ * line_height_};
  TextBlock block(markup_, Font(), line_height_);
  QSizeF wanted = block.Wrap(TextBlock::kUnlimited);
  if (wrap_ && widthValid() && width() > 0 && wanted.width() > width()) wanted.setHeight(block.Wrap(width()).height());
  return wanted;
}

qreal TextItem::Arrange(TextBlock& block) const {
  qreal scale = 1;
  block.Wrap(wrap_ ? width() : TextBlock::kUnlimited);
  if (fit_ && wrap_) {
    while (block.Size().height() * scale > height() && scale > kSmallestWrappedScale) {
      scale *= kShrinkStep;
      block.Wrap(width() / scale);
    }
  } else if (fit_ && block.Size().width() > width()) {
    scale = width() / block.Size().width();
  }
  if (elide_) block.Elide(size() / scale);
  return scale;
}

bool TextItem::Overflows() const {
  // Half a unit is rounding, not overflow.
  constexpr qreal kSlack = 0.5;
  if (markup_.text.isEmpty() || width() <= 0) return false;
  TextBlock block(markup_, Font(), line_height_);
  // Arranged before it is measured: the operands of a product are evaluated in no set order, and a block not yet
  // wrapped has no size.
  const qreal scale = Arrange(block);
  const QSizeF extent = block.Size() * scale;
  return extent.width() > width() + kSlack || (wrap_ && extent.height() > height() + kSlack);
}

int TextItem::OutlinePixels(qreal scale) const {
  if (!outline_.isValid() || outline_.alpha() == 0) return 0;
  return std::max(1, qRound(size_ * kOutlineWidth * scale * Density()));
}

RasterItem::Drawing TextItem::Draw() {
  if (markup_.text.isEmpty() || width() <= 0) return {};
  const auto block = std::make_shared<TextBlock>(markup_, Font(), line_height_);
  const qreal scale = Arrange(*block);
  const QSizeF extent = block->Size() * scale;
  if (extent.isEmpty()) return {};

  // Whole pixels throughout keep the text crisp. A text too long for one texture is drawn more coarsely.
  const int margin = OutlinePixels(scale) + 1 + qRound(size_ * kOverhang * Density());
  const QSize inner = Pixels(extent);
  const QSize pixels = inner.grownBy({margin, margin, margin, margin});
  const auto pixel_size = [this](qreal units, int count) {
    return units * Density() > count + 1 ? units / count : 1 / Density();
  };
  const QSizeF pixel(pixel_size(extent.width(), inner.width()), pixel_size(extent.height(), inner.height()));
  const QPointF start(std::round(AlignedStart(align_, width() - extent.width())) - margin * pixel.width(),
                      std::round(AlignedStart(valign_, height() - extent.height())) - margin * pixel.height());
  return {
      .key = QString::asprintf("%d %g", revision_, Density()),
      .render = [=, this] { return Render(*block, scale, pixel, pixels, margin); },
      .patches = {{kWhole, {start, QSizeF(pixels.width() * pixel.width(), pixels.height() * pixel.height())}}},
      .shared = false,
  };
}

QImage TextItem::Render(const TextBlock& block, qreal scale, QSizeF pixel, QSize pixels, int margin) const {
  QImage image = BlankImage(pixels);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
  painter.translate(margin, margin);
  painter.scale(scale / pixel.width(), scale / pixel.height());
  painter.setPen(HasGradient() ? Qt::white : Ink());
  block.Paint(painter, align_);
  painter.end();

  const qreal leading = margin + size_ * line_height_ * kLeading * scale / pixel.height();
  if (HasGradient()) Tint(image, leading, image.height() - leading);
  if (const int outline = OutlinePixels(scale); outline > 0) Outline(image, outline_, outline);
  return image;
}

}  // namespace coral::ui

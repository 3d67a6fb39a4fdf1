/*
 * Turns a drawing, an emoji or pixels into the same thing: a key, a natural size and a function
 * that draws an image at whatever pixel size is asked. FromFile picks the maker by the ending of
 * the file's name and adds the outline where one lies beside the picture. Each render function
 * holds what it draws from, so nothing goes back to the file once the artwork is made.
 */
#include "engine/widgets/qt/artwork.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace coral::ui {
namespace {

constexpr auto kFormat = QImage::Format_ARGB32_Premultiplied;
constexpr auto kEmojiFamily = "Noto Color Emoji";
constexpr QSizeF kGlyphSize{96, 96};
// The emoji font's pictures are this much wider than the font's size.
constexpr qreal kEmojiWidthInEms = 1.25;

Artwork::Ptr FromSvg(const QString& file, const QByteArray& text) {
  // Shared, since std::function must be able to copy what it holds and a QSvgRenderer cannot be
  // copied.
  const auto svg = std::make_shared<QSvgRenderer>(text);
  if (!svg->isValid() || svg->defaultSize().isEmpty()) return nullptr;
  return std::make_shared<Artwork>(Artwork{file, svg->defaultSize(), [svg](QSize pixels) {
                                             QImage image = BlankImage(pixels);
                                             QPainter painter(&image);
                                             svg->render(&painter);
                                             return image;
                                           }});
}

QImage RenderGlyph(const QString& emoji, QSize pixels) {
  QFont font(kEmojiFamily);
  // The shorter side sets the font's size: 96 by 96 pixels give 96 / 1.25 = 76.8, so 77. It stays
  // at 1 or more, as Qt takes no pixel size of 0.
  font.setPixelSize(std::max(1, qRound(std::min(pixels.width(), pixels.height()) / kEmojiWidthInEms)));
  QImage image = BlankImage(pixels);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(image.rect(), Qt::AlignCenter | Qt::TextDontClip, emoji);
  return image;
}

}  // namespace

QImage BlankImage(QSize pixels) {
  QImage image(pixels, kFormat);
  image.fill(Qt::transparent);
  return image;
}

Artwork::Ptr Artwork::FromFile(const QString& file) {
  QFile source(file);
  if (!source.open(QIODevice::ReadOnly)) return nullptr;
  const QByteArray bytes = source.readAll();
  // The file holds the emoji itself as text. Trimming drops a line end, which would otherwise
  // become part of the key and of what is drawn.
  if (file.endsWith(".glyph")) return FromGlyph(QString::fromUtf8(bytes).trimmed());
  Ptr artwork;
  if (file.endsWith(".svg")) {
    artwork = FromSvg(file, bytes);
  } else if (const QImage pixels = QImage::fromData(bytes, "PNG"); !pixels.isNull()) {
    artwork = FromPixels(pixels, Qt::SmoothTransformation);
  }
  if (!artwork) return nullptr;
  QFile outline(file.left(file.lastIndexOf('.')) + ".outline");
  if (!outline.open(QIODevice::ReadOnly)) return artwork;
  // A Ptr points to a const artwork, so the outline goes into a copy, which still draws from the
  // same picture.
  auto outlined = std::make_shared<Artwork>(*artwork);
  outlined->outline = ParseOutline(outline.readAll().toStdString());
  return outlined;
}

Artwork::Ptr Artwork::FromGlyph(const QString& emoji) {
  return std::make_shared<Artwork>(Artwork{emoji, kGlyphSize, std::bind_front(RenderGlyph, emoji)});
}

Artwork::Ptr Artwork::FromPixels(const QImage& pixels, Qt::TransformationMode enlarging) {
  // Converted once here, so that each render only has to scale.
  const auto render = [image = pixels.convertToFormat(kFormat), enlarging](QSize size) {
    // The width alone decides: pixels 100 wide use `enlarging` at 101 and smooth scaling at 100 or
    // less.
    return image.scaled(size, Qt::IgnoreAspectRatio,
                        size.width() > image.width() ? enlarging : Qt::SmoothTransformation);
  };
  return std::make_shared<Artwork>(Artwork{QString::number(pixels.cacheKey()), pixels.size(), render});
}

}  // namespace coral::ui

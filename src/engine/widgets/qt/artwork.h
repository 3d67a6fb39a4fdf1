// A picture that can be drawn at any size: a drawing, an emoji or pixels.
#pragma once

#include <QImage>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "engine/widgets/qt/pixel_effects.h"

namespace coral::ui {

struct Artwork {
  using Ptr = std::shared_ptr<const Artwork>;

  // From a .svg, .glyph or .png file; null when it cannot be read.
  static Ptr FromFile(const QString& file);
  static Ptr FromGlyph(const QString& emoji);
  static Ptr FromPixels(const QImage& pixels, Qt::TransformationMode enlarging);

  // Equal for artworks that look the same, so that they share their textures.
  QString key;
  // In canvas units.
  QSizeF size;
  std::function<QImage(QSize pixels)> render;
  // The outline cut ahead by the packer, read from the file beside a picture's (`name.outline` beside `name.svg`), in
  // fractions of the whole picture's sides; none for a picture without one.
  std::optional<ShownShape> outline;
};

// Transparent, and ready to be painted on.
QImage BlankImage(QSize pixels);

}  // namespace coral::ui

// The textures of a window, shared by all items that look the same.
#pragma once

#include <QCache>
#include <QImage>
#include <QQuickWindow>
#include <QRectF>
#include <QSGTexture>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/widgets/qt/pixel_effects.h"

namespace coral::ui {

using TexturePtr = std::shared_ptr<QSGTexture>;

class TextureCache : public QObject {
  Q_OBJECT

 public:
  explicit TextureCache(QQuickWindow& window);

  // Renders it unless it is known by that key. A texture that drops out of the cache lives on while it is in use.
  TexturePtr Shared(const QString& key, const std::function<QImage()>& render);
  // A picture with an alpha channel whose every pixel is opaque goes up without it, and is drawn without blending.
  TexturePtr Upload(const QImage& image) const;

  // A picture cut to its pixels that are not wholly transparent and one transparent pixel around them, so that
  // linear filtering fades its edge as it does in the whole picture, and the part of the whole that it holds, in
  // fractions of the whole's sides. Drawn over that part only, it shows the same and fills fewer pixels.
  // With it, unless left out, the outline outside which it shows nothing and its triangles (`ShownOutline`), in
  // fractions of its own sides, and its opaque core (`OpaqueCore`), in fractions of its sides too, empty where it has
  // none.
  struct Trimmed {
    TexturePtr texture;
    QRectF part;
    ShownShape outline;
    QRectF core;
  };
  // Found takes the outline cut ahead (`Artwork::outline`, in fractions of the whole picture's sides) where it fits
  // the picture as drawn (`FitOutline`), and otherwise the convex one found as the texture is made.
  enum class Outline { Found, LeftOut };
  Trimmed SharedTrimmed(const QString& key, const std::function<QImage()>& render, Outline outline = Outline::Found,
                        const std::optional<ShownShape>& cut = std::nullopt);

  // A picture of its own cut the same way, without an outline: drawn over the part it holds, a label fills its glyphs'
  // box rather than its whole line and margins.
  Trimmed UploadTrimmed(const QImage& whole) const;

  // The time that making textures took, and the part of it that went to their outlines, since the cache was made.
  struct Spent {
    double making_seconds = 0;
    double outline_seconds = 0;
    int outlines_fitted = 0;
    int outlines_found = 0;
  };
  const Spent& TimeSpent() const { return spent_; }

 private:
  QQuickWindow& window_;
  QCache<QString, Trimmed> textures_;
  Spent spent_;
};

}  // namespace coral::ui

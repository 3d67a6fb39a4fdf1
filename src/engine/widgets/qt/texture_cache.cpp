#include "engine/widgets/qt/texture_cache.h"

#include <chrono>

#include "engine/widgets/qt/pixel_effects.h"

namespace coral::ui {
namespace {

constexpr qsizetype kBudgetBytes = 128 << 20;

// Whether a picture kept with an alpha channel lets nothing through anywhere. Most pictures show it in their first
// pixel, a transparent corner.
bool EveryPixelOpaque(const QImage& image) {
  if (image.format() != QImage::Format_ARGB32_Premultiplied && image.format() != QImage::Format_ARGB32) return false;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(line[x]) != 255) return false;
    }
  }
  return true;
}

// The part of a picture of that size that a cut to those pixels keeps, in the picture's own units.
QRectF PartOf(const QRect& kept, QSize whole) {
  const qreal width = whole.width();
  const qreal height = whole.height();
  return {kept.x() / width, kept.y() / height, kept.width() / width, kept.height() / height};
}

}  // namespace

TextureCache::TextureCache(QQuickWindow& window) : QObject(&window), window_(window), textures_(kBudgetBytes) {
  connect(&window, &QQuickWindow::sceneGraphInvalidated, this, [this] { textures_.clear(); });
}

TexturePtr TextureCache::Shared(const QString& key, const std::function<QImage()>& render) {
  if (const Trimmed* known = textures_.object(key)) return known->texture;
  const QImage image = render();
  TexturePtr texture = Upload(image);
  textures_.insert(
      key, new Trimmed{texture, QRectF(0, 0, 1, 1), {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{0, 1, 2}, {0, 2, 3}}}, {}},
      image.sizeInBytes());
  return texture;
}

TextureCache::Trimmed TextureCache::SharedTrimmed(const QString& key, const std::function<QImage()>& render,
                                                  Outline outlined, const std::optional<ShownShape>& cut) {
  const QString trimmed_key = key + (outlined == Outline::Found ? "|trimmed" : "|trimmed bare");
  if (const Trimmed* known = textures_.object(trimmed_key)) return *known;
  const auto start = std::chrono::steady_clock::now();
  const QImage whole = render();
  const QRect kept = ShownBounds(whole);
  const qreal width = whole.width();
  const qreal height = whole.height();
  const QImage image = whole.copy(kept);
  const auto outlining = std::chrono::steady_clock::now();
  ShownShape outline;
  if (outlined == Outline::Found) {
    std::optional<ShownShape> fitted;
    if (cut) {
      ShownShape moved = *cut;
      for (QPointF& corner : moved.corners) corner = {corner.x() * width - kept.x(), corner.y() * height - kept.y()};
      fitted = FitOutline(image, moved);
    }
    ++(fitted ? spent_.outlines_fitted : spent_.outlines_found);
    outline = fitted ? *std::move(fitted) : ShownOutline(image, OutlineKinds::Convex);
  }
  for (QPointF& corner : outline.corners) corner = {corner.x() / image.width(), corner.y() / image.height()};
  QRectF core;
  if (outlined == Outline::Found) {
    const QRectF opaque = OpaqueCore(image);
    core = QRectF(opaque.x() / image.width(), opaque.y() / image.height(), opaque.width() / image.width(),
                  opaque.height() / image.height());
  }
  const auto outlined_at = std::chrono::steady_clock::now();
  Trimmed trimmed{Upload(image), PartOf(kept, whole.size()), std::move(outline), core};
  textures_.insert(trimmed_key, new Trimmed(trimmed), image.sizeInBytes());
  spent_.making_seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  spent_.outline_seconds += std::chrono::duration<double>(outlined_at - outlining).count();
  return trimmed;
}

TextureCache::Trimmed TextureCache::UploadTrimmed(const QImage& whole) const {
  const QRect kept = ShownBounds(whole);
  return {Upload(kept == whole.rect() ? whole : whole.copy(kept)), PartOf(kept, whole.size()), {}};
}

TexturePtr TextureCache::Upload(const QImage& image) const {
  // An opaque picture goes up without its alpha, so that Qt draws it without blending: the sea behind a screen is a
  // window's worth of pixels that would each read what lies under them.
  if (image.hasAlphaChannel() && EveryPixelOpaque(image)) {
    return TexturePtr(
        window_.createTextureFromImage(image.convertToFormat(QImage::Format_RGB32), QQuickWindow::TextureCanUseAtlas));
  }
  return TexturePtr(window_.createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
}

}  // namespace coral::ui

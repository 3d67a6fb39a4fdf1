#include "engine/widgets/qt/texture_cache.h"

namespace coral::ui {
namespace {

constexpr qsizetype kBudgetBytes = 128 << 20;

}  // namespace

TextureCache::TextureCache(QQuickWindow& window) : QObject(&window), window_(window), textures_(kBudgetBytes) {
  connect(&window, &QQuickWindow::sceneGraphInvalidated, this, [this] { textures_.clear(); });
}

TexturePtr TextureCache::Shared(const QString& key, const std::function<QImage()>& render) {
  if (const TexturePtr* known = textures_.object(key)) return *known;
  const QImage image = render();
  TexturePtr texture = Upload(image);
  textures_.insert(key, new TexturePtr(texture), image.sizeInBytes());
  return texture;
}

TexturePtr TextureCache::Upload(const QImage& image) const {
  return TexturePtr(window_.createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
}

}  // namespace coral::ui

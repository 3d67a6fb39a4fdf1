// The textures of a window, shared by all items that look the same.
#pragma once

#include <QCache>
#include <QImage>
#include <QQuickWindow>
#include <QSGTexture>
#include <functional>
#include <memory>

namespace coral::ui {

using TexturePtr = std::shared_ptr<QSGTexture>;

class TextureCache : public QObject {
  Q_OBJECT

 public:
  explicit TextureCache(QQuickWindow& window);

  // Renders it unless it is known by that key. A texture that drops out of the cache lives on while it is in use.
  TexturePtr Shared(const QString& key, const std::function<QImage()>& render);
  TexturePtr Upload(const QImage& image) const;

 private:
  QQuickWindow& window_;
  QCache<QString, TexturePtr> textures_;
};

}  // namespace coral::ui

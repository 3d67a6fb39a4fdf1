// Draws textured quads faded each by an opacity on its vertices, so that quads of any opacity on one texture page
// are one geometry node, which Qt's plain texture material, with no colour a vertex, cannot draw.
#pragma once

#include <QSGGeometry>
#include <QSGMaterial>
#include <QSGTexture>

namespace coral::ui {

// A corner of a quad: its place, its point on the texture, the quad's opacity and, last, where its layer draws it
// itself (`SpriteDrawNode`), its depth, from 1 (farthest) to -1, which the material's shaders do not read.
struct FadedPoint {
  float x;
  float y;
  float u;
  float v;
  float opacity;
  float depth;
};

class FadedTextureMaterial final : public QSGMaterial {
 public:
  FadedTextureMaterial();

  // The vertices' layout that the material's shaders read.
  static const QSGGeometry::AttributeSet& Attributes();

  QSGMaterialType* type() const override;
  QSGMaterialShader* createShader(QSGRendererInterface::RenderMode mode) const override;
  // Equal for textures on one page, so that Qt's renderer may draw their nodes together.
  int compare(const QSGMaterial* other) const override;

  // Any texture of the page that the quads sample, sampled linearly; the material does not own it.
  void SetTexture(QSGTexture* texture) { texture_ = texture; }
  QSGTexture* Texture() const { return texture_; }

 private:
  QSGTexture* texture_ = nullptr;
};

}  // namespace coral::ui

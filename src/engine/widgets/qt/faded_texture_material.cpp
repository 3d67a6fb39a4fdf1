/*
 * Gives Qt's renderer what it needs to draw the faded quads: the vertex layout, the shader pair,
 * and a type and an order by which it tells materials apart. The material holds only a borrowed
 * texture, which the shader fetches from it at each binding, sets up for sampling and brings up to
 * date.
 */
#include "engine/widgets/qt/faded_texture_material.h"

#include <QSGMaterialShader>

#include "engine/widgets/qt/shader_uniforms.h"

namespace coral::ui {
namespace {

class FadedTextureShader final : public QSGMaterialShader {
 public:
  FadedTextureShader() {
    setShaderFileName(VertexStage, QStringLiteral(":/coral/shaders/faded_texture.vert.qsb"));
    setShaderFileName(FragmentStage, QStringLiteral(":/coral/shaders/faded_texture.frag.qsb"));
  }

  // The material has no uniforms of its own, as each quad's opacity travels on its vertices, so
  // neither material is read here. The answer tells Qt whether the uniform data changed.
  bool updateUniformData(RenderState& state, QSGMaterial* /*now*/, QSGMaterial* /*before*/) override {
    return WriteMatrixAndOpacity(state);
  }

  void updateSampledImage(RenderState& state, int /*binding*/, QSGTexture** texture, QSGMaterial* now,
                          QSGMaterial* /*before*/) override {
    QSGTexture* page = static_cast<FadedTextureMaterial*>(now)->Texture();
    if (page) {
      // Filtering belongs to the texture and not to the material, so it is set before the texture
      // is handed to Qt.
      page->setFiltering(QSGTexture::Linear);
      page->setMipmapFiltering(QSGTexture::None);
      // Uploads what is new on the page, for every texture on it.
      page->commitTextureOperations(state.rhi(), state.resourceUpdateBatch());
    }
    *texture = page;
  }
};

}  // namespace

// Without this flag Qt would draw the quads as opaque, and their faded parts would not let through
// what lies behind.
FadedTextureMaterial::FadedTextureMaterial() { setFlag(Blending); }

const QSGGeometry::AttributeSet& FadedTextureMaterial::Attributes() {
  static const QSGGeometry::Attribute kAttributes[] = {
      QSGGeometry::Attribute::createWithAttributeType(0, 2, QSGGeometry::FloatType, QSGGeometry::PositionAttribute),
      QSGGeometry::Attribute::createWithAttributeType(1, 2, QSGGeometry::FloatType, QSGGeometry::TexCoordAttribute),
      QSGGeometry::Attribute::createWithAttributeType(2, 1, QSGGeometry::FloatType, QSGGeometry::UnknownAttribute)};
  // Qt finds each attribute's offset by adding up the sizes before it, so the order must be that
  // of FadedPoint's fields. The three take 20 bytes, and the stride of 24 steps over the depth.
  static const QSGGeometry::AttributeSet kSet = {3, sizeof(FadedPoint), kAttributes};
  return kSet;
}

QSGMaterialType* FadedTextureMaterial::type() const {
  // Qt tells materials apart by the address of their type, which stays for the process.
  // NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
  static QSGMaterialType type;
  return &type;
}

QSGMaterialShader* FadedTextureMaterial::createShader(QSGRendererInterface::RenderMode /*mode*/) const {
  return new FadedTextureShader;
}

// Qt compares only materials of one type, which makes the cast hold. No texture counts as key 0.
// The keys are compared rather than subtracted, because a 64-bit difference may not fit the int.
int FadedTextureMaterial::compare(const QSGMaterial* other) const {
  const QSGTexture* theirs = static_cast<const FadedTextureMaterial*>(other)->texture_;
  const qint64 mine_key = texture_ ? texture_->comparisonKey() : 0;
  const qint64 their_key = theirs ? theirs->comparisonKey() : 0;
  if (mine_key == their_key) return 0;
  return mine_key < their_key ? -1 : 1;
}

}  // namespace coral::ui

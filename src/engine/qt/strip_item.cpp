#include "engine/qt/strip_item.h"

#include <QSGDynamicTexture>
#include <QSGGeometry>
#include <QSGGeometryNode>
#include <QSGMaterial>
#include <QSGMaterialShader>
#include <QSGTexture>
#include <QSGTextureProvider>
#include <cstring>

#include "engine/widgets/qt/shader_uniforms.h"

namespace coral {
namespace {

constexpr size_t kDimOffset = 80;
constexpr size_t kAreaOffset = 96;

class StripMaterial final : public QSGMaterial {
 public:
  StripMaterial() { setFlag(Blending); }

  QSGMaterialType* type() const override {
    // Qt tells materials apart by the address of their type, which stays for the process.
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
    static QSGMaterialType type;
    return &type;
  }
  QSGMaterialShader* createShader(QSGRendererInterface::RenderMode mode) const override;
  int compare(const QSGMaterial* other) const override {
    const auto* that = static_cast<const StripMaterial*>(other);
    if (texture != that->texture) return texture < that->texture ? -1 : 1;
    if (dim != that->dim) return 1;
    if (area != that->area) return 1;
    return opaque == that->opaque ? 0 : 1;
  }

  QSGTexture* texture = nullptr;
  QVector4D dim;
  QVector4D area;
  bool opaque = false;
};

class StripShader final : public QSGMaterialShader {
 public:
  StripShader() {
    setShaderFileName(VertexStage, QStringLiteral(":/coral/shaders/strip.vert.qsb"));
    setShaderFileName(FragmentStage, QStringLiteral(":/coral/shaders/strip.frag.qsb"));
    setFlag(UpdatesGraphicsPipelineState);
  }

  bool updateUniformData(RenderState& state, QSGMaterial* now, QSGMaterial* before) override {
    bool changed = coral::ui::WriteMatrixAndOpacity(state);
    const auto& material = *static_cast<StripMaterial*>(now);
    const auto* old = static_cast<StripMaterial*>(before);
    QByteArray& data = *state.uniformData();
    if (!old || old->dim != material.dim || old->area != material.area) {
      std::memcpy(data.data() + kDimOffset, &material.dim, sizeof(float) * 4);
      std::memcpy(data.data() + kAreaOffset, &material.area, sizeof(float) * 4);
      changed = true;
    }
    return changed;
  }

  void updateSampledImage(RenderState& state, int binding, QSGTexture** texture, QSGMaterial* now,
                          QSGMaterial* /*before*/) override {
    if (binding != 1) return;
    auto& material = *static_cast<StripMaterial*>(now);
    if (!material.texture) return;
    material.texture->setFiltering(QSGTexture::Nearest);
    material.texture->setMipmapFiltering(QSGTexture::None);
    material.texture->commitTextureOperations(state.rhi(), state.resourceUpdateBatch());
    *texture = material.texture;
  }

  // A picture that may show what lies under it, or one faded, is blended as Qt blends it.
  bool updateGraphicsPipelineState(RenderState& state, GraphicsPipelineState* pipeline, QSGMaterial* now,
                                   QSGMaterial* /*before*/) override {
    const bool blend = !static_cast<StripMaterial*>(now)->opaque || state.opacity() < 1;
    if (pipeline->blendEnable == blend) return false;
    pipeline->blendEnable = blend;
    return true;
  }
};

QSGMaterialShader* StripMaterial::createShader(QSGRendererInterface::RenderMode /*mode*/) const {
  return new StripShader;
}

// Brings the take's texture up to date before it is drawn, as it is only drawn when asked to.
class StripNode final : public QSGGeometryNode {
 public:
  StripNode() : quad(QSGGeometry::defaultAttributes_TexturedPoint2D(), 4) {
    setGeometry(&quad);
    setMaterial(&strip_material);
    setFlag(UsePreprocess);
  }

  void preprocess() override {
    if (auto* texture = qobject_cast<QSGDynamicTexture*>(strip_material.texture)) texture->updateTexture();
  }

  QSGGeometry quad;
  StripMaterial strip_material;
};

}  // namespace

StripItem::StripItem(QQuickItem* parent) : QQuickItem(parent) { setFlag(ItemHasContents); }

void StripItem::SetSource(QObject* source) {
  auto* item = qobject_cast<QQuickItem*>(source);
  if (item == source_) return;
  QObject::disconnect(texture_changed_);
  source_ = item;
  update();
}

void StripItem::SetDim(const QVector4D& dim) {
  if (dim == dim_) return;
  dim_ = dim;
  update();
}

void StripItem::SetArea(const QVector4D& area) {
  if (area == area_) return;
  area_ = area;
  update();
}

void StripItem::SetOpaque(bool opaque) {
  if (opaque == opaque_) return;
  opaque_ = opaque;
  update();
}

void StripItem::SetFlipped(bool flipped) {
  if (flipped == flipped_) return;
  flipped_ = flipped;
  update();
}

QSGNode* StripItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
  QSGTextureProvider* provider = source_ && source_->isTextureProvider() ? source_->textureProvider() : nullptr;
  QSGTexture* texture = provider ? provider->texture() : nullptr;
  if (!texture || width() <= 0 || height() <= 0) {
    delete old;
    return nullptr;
  }
  if (!texture_changed_) {
    texture_changed_ = QObject::connect(provider, &QSGTextureProvider::textureChanged, this, &QQuickItem::update,
                                        Qt::DirectConnection);
  }
  auto* node = static_cast<StripNode*>(old);
  if (!node) node = new StripNode;
  const float top = flipped_ ? 1 : 0;
  const float bottom = flipped_ ? 0 : 1;
  const auto w = static_cast<float>(width());
  const auto h = static_cast<float>(height());
  QSGGeometry::TexturedPoint2D* points = node->quad.vertexDataAsTexturedPoint2D();
  points[0].set(0, 0, 0, top);
  points[1].set(0, h, 0, bottom);
  points[2].set(w, 0, 1, top);
  points[3].set(w, h, 1, bottom);
  node->markDirty(QSGNode::DirtyGeometry);
  StripMaterial& material = node->strip_material;
  material.texture = texture;
  material.dim = dim_;
  material.area = area_;
  material.opaque = opaque_;
  node->markDirty(QSGNode::DirtyMaterial);
  return node;
}

}  // namespace coral

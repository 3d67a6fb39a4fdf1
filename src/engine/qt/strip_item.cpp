#include "engine/qt/strip_item.h"

#include <QSGDynamicTexture>
#include <QSGGeometry>
#include <QSGGeometryNode>
#include <QSGMaterial>
#include <QSGMaterialShader>
#include <QSGTexture>
#include <QSGTextureProvider>
#include <array>
#include <cstring>
#include <utility>

#include "engine/widgets/qt/shader_uniforms.h"

namespace coral {
namespace {

constexpr size_t kDimOffset = 80;

// A strip under a scrim's colour (`dimmed`), or the picture as it is, each a material with a shader of its own: Mesa's
// software fill runs the shader for every pixel, and the dimmed sum, drawn with no colour over it, cost a frame of a
// list at rest as much as drawing it without blending spared.
class StripMaterial final : public QSGMaterial {
 public:
  explicit StripMaterial(bool dimmed) : dimmed(dimmed) { setFlag(Blending); }

  QSGMaterialType* type() const override {
    // Qt tells materials apart by the address of their type, which stays for the process: the plain, the dimmed.
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
    static std::array<QSGMaterialType, 2> types;
    return &types[dimmed ? 1 : 0];
  }
  QSGMaterialShader* createShader(QSGRendererInterface::RenderMode mode) const override;
  int compare(const QSGMaterial* other) const override {
    const auto* that = static_cast<const StripMaterial*>(other);
    if (texture != that->texture) return texture < that->texture ? -1 : 1;
    if (dim != that->dim) return 1;
    return opaque == that->opaque ? 0 : 1;
  }

  const bool dimmed;
  QSGTexture* texture = nullptr;
  QVector4D dim;
  bool opaque = false;
};

class StripShader final : public QSGMaterialShader {
 public:
  explicit StripShader(bool dimmed) {
    setShaderFileName(VertexStage, QStringLiteral(":/coral/shaders/strip.vert.qsb"));
    setShaderFileName(FragmentStage, dimmed ? QStringLiteral(":/coral/shaders/strip.frag.qsb")
                                            : QStringLiteral(":/coral/shaders/strip_plain.frag.qsb"));
    setFlag(UpdatesGraphicsPipelineState);
  }

  bool updateUniformData(RenderState& state, QSGMaterial* now, QSGMaterial* before) override {
    bool changed = coral::ui::WriteMatrixAndOpacity(state);
    const auto& material = *static_cast<StripMaterial*>(now);
    const auto* old = static_cast<StripMaterial*>(before);
    QByteArray& data = *state.uniformData();
    if (!old || old->dim != material.dim) {
      std::memcpy(data.data() + kDimOffset, &material.dim, sizeof(float) * 4);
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
    return coral::ui::BlendUnlessOpaque(state, *pipeline, static_cast<StripMaterial*>(now)->opaque);
  }
};

QSGMaterialShader* StripMaterial::createShader(QSGRendererInterface::RenderMode /*mode*/) const {
  return new StripShader(dimmed);
}

// Brings the take's texture up to date before it is drawn, as it is only drawn when asked to.
class StripNode final : public QSGGeometryNode {
 public:
  StripNode() : quad(QSGGeometry::defaultAttributes_TexturedPoint2D(), 0) {
    quad.setDrawingMode(QSGGeometry::DrawTriangles);
    setGeometry(&quad);
    setMaterial(&plain);
    setFlag(UsePreprocess);
  }

  void preprocess() override {
    const auto& material = *static_cast<StripMaterial*>(this->material());
    if (auto* texture = qobject_cast<QSGDynamicTexture*>(material.texture)) texture->updateTexture();
  }

  QSGGeometry quad;
  StripMaterial plain{false};
  StripMaterial dimmed{true};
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

void StripItem::SetPieces(std::vector<QRectF> pieces) {
  if (pieces == pieces_) return;
  pieces_ = std::move(pieces);
  update();
}

QVariantList StripItem::PiecesList() const {
  QVariantList list;
  for (const QRectF& piece : pieces_) list.append(piece);
  return list;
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
  const auto w = static_cast<float>(width());
  const auto h = static_cast<float>(height());
  const std::vector<QRectF> whole = {QRectF(0, 0, width(), height())};
  const std::vector<QRectF>& pieces = pieces_.empty() ? whole : pieces_;
  // Two triangles a piece, each corner at its own point of the picture, so that the pieces of one strip, which never
  // overlap, are one draw.
  node->quad.allocate(static_cast<int>(6 * pieces.size()));
  QSGGeometry::TexturedPoint2D* corner = node->quad.vertexDataAsTexturedPoint2D();
  const auto set = [&](qreal x, qreal y) {
    const float u = static_cast<float>(x) / w;
    const float v = static_cast<float>(y) / h;
    (corner++)->set(static_cast<float>(x), static_cast<float>(y), u, flipped_ ? 1 - v : v);
  };
  for (const QRectF& piece : pieces) {
    set(piece.left(), piece.top());
    set(piece.left(), piece.bottom());
    set(piece.right(), piece.top());
    set(piece.right(), piece.top());
    set(piece.left(), piece.bottom());
    set(piece.right(), piece.bottom());
  }
  node->markDirty(QSGNode::DirtyGeometry);
  // No colour over it, the picture is drawn as it is (a premultiplied colour of nothing adds nothing).
  StripMaterial& material = dim_ == QVector4D() ? node->plain : node->dimmed;
  if (node->material() != &material) node->setMaterial(&material);
  material.texture = texture;
  material.dim = dim_;
  material.opaque = opaque_;
  node->markDirty(QSGNode::DirtyMaterial);
  return node;
}

}  // namespace coral

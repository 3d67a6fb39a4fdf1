#include "engine/widgets/qt/sprite_layer_item.h"

#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGImageNode>
#include <QSGOpacityNode>
#include <QSGRendererInterface>
#include <QSGTextureMaterial>
#include <QSGTransformNode>

#include "engine/widgets/qt/density_watch.h"
#include "engine/widgets/qt/window_service.h"

namespace coral::ui {
namespace {

// 16-bit indices reach this many quads of four corners.
constexpr size_t kMostQuads = 65536 / 4;

QTransform ToQt(const Affine& m) { return {m.a, m.b, m.c, m.d, m.tx, m.ty}; }

QMatrix4x4 ToMatrix(const Affine& m) {
  return QMatrix4x4(m.a, m.c, 0, m.tx,  //
                    m.b, m.d, 0, m.ty,  //
                    0, 0, 1, 0,         //
                    0, 0, 0, 1);
}

// Drops the children from `count` on.
void KeepChildren(QSGNode& root, int count) {
  while (root.childCount() > count) delete root.lastChild();
}

}  // namespace

SpriteLayerItem::SpriteLayerItem() { setFlag(ItemHasContents); }

SpriteLayerItem::~SpriteLayerItem() = default;

void SpriteLayerItem::SetLook(SpriteLayer::Id id, Look look) {
  // Throws for an entry that is not there.
  layer_.Edit(id).draws = look.artwork != nullptr;
  const auto index = static_cast<size_t>(id);
  if (looks_.size() <= index) looks_.resize(index + 1);
  // The nodes may show the old texture until they are next built.
  if (looks_[index] && looks_[index]->texture) retiring_.push_back(std::move(looks_[index]->texture));
  looks_[index] = Shown{std::move(look), {}, {}};
  update();
}

const SpriteLayerItem::Look* SpriteLayerItem::LookOf(SpriteLayer::Id id) const {
  const auto index = static_cast<size_t>(id);
  if (id < 0 || index >= looks_.size() || !looks_[index] || !layer_.Contains(id)) return nullptr;
  return &looks_[index]->look;
}

// Works out every patch to draw, in order, with its texture, as each picture item would for itself. A picture keeps
// its texture while its look and its size in pixels stay.
std::vector<TexturePtr> SpriteLayerItem::Gather() {
  layer_.Draw(drawn_);
  pieces_.clear();
  std::vector<TexturePtr> retired = std::exchange(retiring_, {});
  auto& cache = WindowService<TextureCache>(*window());
  auto& watch = WindowService<DensityWatch>(*window());
  const QTransform to_window = itemTransform(nullptr, nullptr);
  const QString colour = RasterItem::ColourKey(Qt::white, Qt::white, false);
  for (const SpriteLayer::Drawn& drawn : drawn_) {
    if (LookOf(drawn.id) == nullptr) continue;
    Shown& shown = *looks_[static_cast<size_t>(drawn.id)];
    const Look* look = &shown.look;
    if (!look->artwork) continue;
    const SpriteLayer::Entry& entry = layer_.Get(drawn.id);
    const QRectF bounds(0, 0, entry.size.x, entry.size.y);
    if (bounds.isEmpty()) continue;
    const auto opacity = static_cast<float>(drawn.opacity * qBound(0.0, look->presence, 1.0));
    const QRectF frame = PictureFrame(look->artwork->size, bounds, look->mode);
    const QSize pixels = RasterItem::PixelsAt(frame.size(), watch.DensityAt(ToQt(drawn.to_layer) * to_window));
    const Artwork& artwork = *look->artwork;
    const PictureEffects& effects = look->effects;
    if (!shown.texture || shown.pixels != pixels) {
      TexturePtr texture = cache.Shared(PictureKey(artwork, pixels, effects) + colour,
                                        [&] { return RenderPicture(artwork, pixels, effects, {}); });
      if (shown.texture) retired.push_back(std::move(shown.texture));
      shown.texture = std::move(texture);
      shown.pixels = pixels;
    }
    QSGTexture* texture = shown.texture.get();
    RasterItem::Patches patches = RepeatPicture(frame, look->texture_offset);
    FillableItem::Clip(patches, frame & bounds);
    for (const RasterItem::Patch& patch : patches) {
      pieces_.push_back({drawn.id, pixels, texture, patch.source, patch.target, drawn.to_layer, opacity});
    }
  }
  return retired;
}

std::vector<SpriteLayerItem::Drawn> SpriteLayerItem::LastDrawn() const {
  std::vector<Drawn> drawn;
  for (const Piece& piece : pieces_) {
    const Look* look = LookOf(piece.id);
    if (look == nullptr || piece.source != RasterItem::kWhole) continue;
    const QRectF& at = piece.target;
    std::array<QPointF, 4> corners;
    const QPointF points[4] = {at.topLeft(), at.topRight(), at.bottomRight(), at.bottomLeft()};
    for (size_t i = 0; i < 4; ++i) {
      const Vec2 mapped = piece.to_layer.Map(Vec2(points[i].x(), points[i].y()));
      corners[i] = {mapped.x, mapped.y};
    }
    drawn.push_back({look, piece.pixels, corners, piece.opacity});
  }
  return drawn;
}

QSGNode* SpriteLayerItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
  QSGNode* root = old ? old : new QSGNode;
  std::vector<TexturePtr> retired = Gather();
  if (window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
    BuildImages(*root);
  } else {
    BuildGeometry(*root);
  }
  // The textures shown before go only now, once no node shows them.
  retired.clear();
  return root;
}

// A transform, an opacity and an image node a patch. A node joins the tree only once it shows something, as the
// software scene graph looks at every node below one that changes.
void SpriteLayerItem::BuildImages(QSGNode& root) {
  KeepChildren(root, static_cast<int>(pieces_.size()));
  QSGNode* child = root.firstChild();
  for (const Piece& piece : pieces_) {
    const bool made = child == nullptr;
    if (made) {
      child = new QSGTransformNode;
      auto* fade = new QSGOpacityNode;
      QSGImageNode* image = window()->createImageNode();
      image->setFiltering(QSGTexture::Linear);
      fade->appendChildNode(image);
      child->appendChildNode(fade);
    }
    auto* place = static_cast<QSGTransformNode*>(child);
    auto* fade = static_cast<QSGOpacityNode*>(place->firstChild());
    auto* image = static_cast<QSGImageNode*>(fade->firstChild());
    place->setMatrix(ToMatrix(piece.to_layer));
    fade->setOpacity(piece.opacity);
    image->setTexture(piece.texture);
    const QSize pixels = piece.texture->textureSize();
    image->setSourceRect(QTransform::fromScale(pixels.width(), pixels.height()).mapRect(piece.source));
    image->setRect(piece.target);
    if (made) root.appendChildNode(place);
    child = place->nextSibling();
  }
}

// One geometry node, below an opacity node, for each run of patches on one texture page at one opacity.
void SpriteLayerItem::BuildGeometry(QSGNode& root) {
  std::vector<std::pair<size_t, size_t>> runs;
  for (size_t i = 0; i < pieces_.size(); ++i) {
    const Piece& piece = pieces_[i];
    if (runs.empty() || i - runs.back().first >= kMostQuads ||
        pieces_[runs.back().first].texture->comparisonKey() != piece.texture->comparisonKey() ||
        pieces_[runs.back().first].opacity != piece.opacity) {
      runs.emplace_back(i, i);
    }
    runs.back().second = i + 1;
  }
  KeepChildren(root, static_cast<int>(runs.size()));
  const auto make = [] {
    auto* fade = new QSGOpacityNode;
    auto* node = new QSGGeometryNode;
    node->setGeometry(new QSGGeometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), 0, 0));
    node->geometry()->setDrawingMode(QSGGeometry::DrawTriangles);
    node->geometry()->setIndexDataPattern(QSGGeometry::StreamPattern);
    node->geometry()->setVertexDataPattern(QSGGeometry::StreamPattern);
    node->setFlag(QSGNode::OwnsGeometry);
    node->setMaterial(new QSGTextureMaterial);
    node->setFlag(QSGNode::OwnsMaterial);
    fade->appendChildNode(node);
    return fade;
  };
  QSGNode* child = root.firstChild();
  for (const auto& [from, to] : runs) {
    const bool made = child == nullptr;
    if (made) child = make();
    auto* fade = static_cast<QSGOpacityNode*>(child);
    auto* node = static_cast<QSGGeometryNode*>(fade->firstChild());
    fade->setOpacity(pieces_[from].opacity);
    QSGGeometry& geometry = *node->geometry();
    const int count = static_cast<int>(to - from);
    if (geometry.vertexCount() != count * 4) geometry.allocate(count * 4, count * 6);
    QSGGeometry::TexturedPoint2D* vertex = geometry.vertexDataAsTexturedPoint2D();
    quint16* index = geometry.indexDataAsUShort();
    for (int q = 0; q < count; ++q) {
      const Piece& piece = pieces_[from + static_cast<size_t>(q)];
      // The patch's part of the texture, within the texture's part of its page.
      const QRectF page = piece.texture->normalizedTextureSubRect();
      const QRectF uv(page.x() + piece.source.x() * page.width(), page.y() + piece.source.y() * page.height(),
                      piece.source.width() * page.width(), piece.source.height() * page.height());
      const QPointF corners[4] = {piece.target.topLeft(), piece.target.topRight(), piece.target.bottomRight(),
                                  piece.target.bottomLeft()};
      const QPointF texels[4] = {uv.topLeft(), uv.topRight(), uv.bottomRight(), uv.bottomLeft()};
      for (int c = 0; c < 4; ++c) {
        const Vec2 at = piece.to_layer.Map(Vec2(corners[c].x(), corners[c].y()));
        vertex[q * 4 + c].set(at.x, at.y, static_cast<float>(texels[c].x()), static_cast<float>(texels[c].y()));
      }
      const auto base = static_cast<quint16>(q * 4);
      const quint16 quad[6] = {base, static_cast<quint16>(base + 1), static_cast<quint16>(base + 2),
                               base, static_cast<quint16>(base + 2), static_cast<quint16>(base + 3)};
      std::copy_n(quad, 6, index + static_cast<ptrdiff_t>(q) * 6);
    }
    auto* material = static_cast<QSGTextureMaterial*>(node->material());
    if (material->texture() != pieces_[from].texture) {
      material->setTexture(pieces_[from].texture);
      material->setFiltering(QSGTexture::Linear);
      node->markDirty(QSGNode::DirtyMaterial);
    }
    node->markDirty(QSGNode::DirtyGeometry);
    if (made) root.appendChildNode(fade);
    child = fade->nextSibling();
  }
}

}  // namespace coral::ui

#include "engine/widgets/qt/sprite_layer_item.h"

#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGImageNode>
#include <QSGOpacityNode>
#include <QSGRendererInterface>
#include <QSGTransformNode>
#include <array>
#include <cmath>

#include "engine/widgets/qt/density_watch.h"
#include "engine/widgets/qt/faded_texture_material.h"
#include "engine/widgets/qt/window_service.h"

namespace coral::ui {
namespace {

// Each piece is drawn as triangles over its outline, in a slot of so many corners and triangles, of which a shorter
// outline leaves the rest without area; 16-bit indices reach this many slots.
constexpr size_t kSlotCorners = kOutlineCorners;
constexpr size_t kSlotIndices = (kSlotCorners - 2) * 3;
constexpr size_t kMostQuads = 65536 / kSlotCorners;

const ShownShape kRectangle = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{0, 1, 2}, {0, 2, 3}}};

QTransform ToQt(const Affine& m) { return {m.a, m.b, m.c, m.d, m.tx, m.ty}; }

// How far the map stretches each side, which a turn leaves as it is, and so the density its pixels want.
Vec2 StretchOf(const Affine& m) { return {std::hypot(m.a, m.b), std::hypot(m.c, m.d)}; }

bool SameStretch(Vec2 a, Vec2 b) {
  constexpr float kSame = 1e-5f;
  return std::abs(a.x - b.x) <= kSame * b.x && std::abs(a.y - b.y) <= kSame * b.y;
}

QMatrix4x4 ToMatrix(const Affine& m) {
  return QMatrix4x4(m.a, m.c, 0, m.tx,  //
                    m.b, m.d, 0, m.ty,  //
                    0, 0, 1, 0,         //
                    0, 0, 0, 1);
}

// The patch's part of a picture that only `part` of shows, and where that lies; none where nothing shows.
std::optional<std::pair<QRectF, QRectF>> Trim(const RasterItem::Patch& patch, const QRectF& part) {
  const QRectF& source = patch.source;
  const QRectF& target = patch.target;
  const QRectF kept = source & part;
  if (kept.isEmpty()) return std::nullopt;
  const qreal x_scale = target.width() / source.width();
  const qreal y_scale = target.height() / source.height();
  return std::pair{
      QRectF((kept.x() - part.x()) / part.width(), (kept.y() - part.y()) / part.height(), kept.width() / part.width(),
             kept.height() / part.height()),
      QRectF(target.x() + (kept.x() - source.x()) * x_scale, target.y() + (kept.y() - source.y()) * y_scale,
             kept.width() * x_scale, kept.height() * y_scale)};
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
  if (looks_[index] && looks_[index]->texture.texture) {
    retiring_.push_back(std::move(looks_[index]->texture.texture));
  }
  looks_[index] = Shown{.look = std::move(look)};
  update();
}

const SpriteLayerItem::Look* SpriteLayerItem::LookOf(SpriteLayer::Id id) const {
  const auto index = static_cast<size_t>(id);
  if (id < 0 || index >= looks_.size() || !looks_[index] || !layer_.Contains(id)) return nullptr;
  return &looks_[index]->look;
}

// What each picture item would draw for itself: its patches, with the texture that shows its look at its size in
// pixels, which it keeps while those stay.
void SpriteLayerItem::AddPieces(const SpriteLayer::Drawn& drawn, TextureCache& cache, const DensityWatch& watch,
                                std::vector<Piece>& pieces, std::vector<TexturePtr>& retired) {
  if (LookOf(drawn.id) == nullptr) return;
  Shown& shown = *looks_[static_cast<size_t>(drawn.id)];
  const Look& look = shown.look;
  if (!look.artwork) return;
  const SpriteLayer::Entry& entry = layer_.Get(drawn.id);
  const QRectF bounds(0, 0, entry.size.x, entry.size.y);
  if (bounds.isEmpty()) return;
  const auto opacity = static_cast<float>(drawn.opacity * qBound(0.0, look.presence, 1.0));
  const QRectF frame = PictureFrame(look.artwork->size, bounds, look.mode);
  const QSize pixels = RasterItem::PixelsAt(frame.size(), watch.DensityAt(ToQt(drawn.to_layer) * to_window_));
  if (!shown.texture.texture || shown.pixels != pixels) {
    static const QString kColour = RasterItem::ColourKey(Qt::white, Qt::white, false);
    const Artwork& artwork = *look.artwork;
    const PictureEffects& effects = look.effects;
    TextureCache::Trimmed texture = cache.SharedTrimmed(
        PictureKey(artwork, pixels, effects) + kColour, [&] { return RenderPicture(artwork, pixels, effects, {}); },
        TextureCache::Outline::Found, artwork.outline);
    if (shown.texture.texture) retired.push_back(std::move(shown.texture.texture));
    shown.texture = std::move(texture);
    shown.pixels = pixels;
  }
  shown.fresh = false;
  RasterItem::Patches patches = RepeatPicture(frame, look.texture_offset);
  FillableItem::Clip(patches, frame & bounds);
  QSGTexture* texture = shown.texture.texture.get();
  const QRectF page = texture->normalizedTextureSubRect();
  for (const RasterItem::Patch& patch : patches) {
    const auto trimmed = Trim(patch, shown.texture.part);
    if (!trimmed) continue;
    const QRectF& source = trimmed->first;
    // A patch of the whole texture is drawn over its outline; a part of it, over its rectangle.
    const ShownShape& outline =
        source == QRectF(0, 0, 1, 1) && !shown.texture.outline.corners.empty() ? shown.texture.outline : kRectangle;
    Piece piece{.id = drawn.id,
                .pixels = pixels,
                .texture = texture,
                .source = source,
                .on_page = QRectF(page.x() + source.x() * page.width(), page.y() + source.y() * page.height(),
                                  source.width() * page.width(), source.height() * page.height()),
                .target = trimmed->second,
                .patch = patch.target,
                .whole = patch.source == RasterItem::kWhole,
                .to_layer = drawn.to_layer,
                .opacity = opacity,
                .outline = {},
                .triangles = {},
                .corners = static_cast<uint8_t>(std::min(outline.corners.size(), kSlotCorners))};
    std::copy_n(outline.corners.begin(), piece.corners, piece.outline.begin());
    std::copy_n(outline.triangles.begin(), std::min<size_t>(outline.triangles.size(), piece.corners - 2),
                piece.triangles.begin());
    pieces.push_back(piece);
  }
}

bool SpriteLayerItem::Gather(bool all, std::vector<TexturePtr>& retired, std::vector<size_t>& changed) {
  const std::vector<SpriteLayer::Drawn>& drawing = layer_.Drawing();
  auto& cache = WindowService<TextureCache>(*window());
  const auto& watch = WindowService<DensityWatch>(*window());
  const QTransform to_window = itemTransform(nullptr, nullptr);
  // Moved on the window, every picture may want another density.
  all = all || layer_.OrderChanged() > seen_ || to_window != to_window_ || spans_.size() != drawing.size();
  to_window_ = to_window;
  const uint64_t since = std::exchange(seen_, layer_.Now());
  changed.clear();
  for (size_t i = 0; !all && i < drawing.size(); ++i) {
    const SpriteLayer::Drawn& drawn = drawing[i];
    if (drawn.changed <= since) continue;
    const auto [first, count, size, stretch] = spans_[i];
    if (OnlyMoved(i, drawn, watch)) {
      const qreal presence = count > 0 ? qBound(0.0, looks_[static_cast<size_t>(drawn.id)]->look.presence, 1.0) : 1;
      for (size_t k = first; k < first + count; ++k) {
        pieces_[k].to_layer = drawn.to_layer;
        pieces_[k].opacity = static_cast<float>(drawn.opacity * presence);
        changed.push_back(k);
      }
      spans_[i].stretch = StretchOf(drawn.to_layer);
      continue;
    }
    scratch_.clear();
    AddPieces(drawn, cache, watch, scratch_, retired);
    spans_[i].size = layer_.Get(drawn.id).size;
    spans_[i].stretch = StretchOf(drawn.to_layer);
    // A picture of more or fewer patches, or one on another page, moves the others' places.
    all = scratch_.size() != count;
    for (size_t k = 0; !all && k < count; ++k) {
      Piece& piece = pieces_[first + k];
      all = scratch_[k].texture->comparisonKey() != piece.texture->comparisonKey();
      scratch_[k].run = piece.run;
      scratch_[k].quad = piece.quad;
      piece = scratch_[k];
      changed.push_back(first + k);
    }
  }
  if (!all) return false;
  changed.clear();
  pieces_.clear();
  spans_.clear();
  for (const SpriteLayer::Drawn& drawn : drawing) {
    const size_t first = pieces_.size();
    AddPieces(drawn, cache, watch, pieces_, retired);
    spans_.push_back({static_cast<uint32_t>(first), static_cast<uint32_t>(pieces_.size() - first),
                      layer_.Get(drawn.id).size, StretchOf(drawn.to_layer)});
  }
  return true;
}

bool SpriteLayerItem::OnlyMoved(size_t at, const SpriteLayer::Drawn& drawn, const DensityWatch& watch) const {
  const Look* look = LookOf(drawn.id);
  if (look == nullptr) return false;
  const Shown& shown = *looks_[static_cast<size_t>(drawn.id)];
  const Span& span = spans_[at];
  const SpriteLayer::Entry& entry = layer_.Get(drawn.id);
  if (shown.fresh || !look->artwork || entry.size != span.size) return false;
  // Moved or turned but not stretched, it wants the same pixels.
  if (SameStretch(StretchOf(drawn.to_layer), span.stretch)) return true;
  const QRectF frame = PictureFrame(look->artwork->size, QRectF(0, 0, entry.size.x, entry.size.y), look->mode);
  return RasterItem::PixelsAt(frame.size(), watch.DensityAt(ToQt(drawn.to_layer) * to_window_)) == shown.pixels;
}

std::vector<SpriteLayerItem::Drawn> SpriteLayerItem::LastDrawn() const {
  std::vector<Drawn> drawn;
  for (const Piece& piece : pieces_) {
    const Look* look = LookOf(piece.id);
    if (look == nullptr || !piece.whole) continue;
    const QRectF& at = piece.patch;
    std::array<QPointF, 4> corners;
    const QPointF points[4] = {at.topLeft(), at.topRight(), at.bottomRight(), at.bottomLeft()};
    for (size_t i = 0; i < 4; ++i) {
      const Vec2 mapped = piece.to_layer.Map(Vec2(points[i].x(), points[i].y()));
      corners[i] = {mapped.x, mapped.y};
    }
    const QRectF& target = piece.target;
    std::vector<QPointF> outline;
    for (size_t c = 0; c < piece.corners; ++c) {
      const QPointF& f = piece.outline[c];
      const Vec2 p =
          piece.to_layer.Map(Vec2(target.x() + f.x() * target.width(), target.y() + f.y() * target.height()));
      outline.emplace_back(p.x, p.y);
    }
    qreal twice = 0;
    for (size_t c = 0; c < outline.size(); ++c) {
      const QPointF& p = outline[c];
      const QPointF& q = outline[(c + 1) % outline.size()];
      twice += p.x() * q.y() - q.x() * p.y();
    }
    const size_t triangles = DrawnTriangles(piece);
    drawn.push_back(
        {look, piece.pixels, corners, piece.opacity, looks_[static_cast<size_t>(piece.id)]->texture.part,
         triangles > 0 ? std::abs(twice) / 2 : 0, std::move(outline),
         std::vector(piece.triangles.begin(), piece.triangles.begin() + static_cast<ptrdiff_t>(triangles))});
  }
  return drawn;
}

QSGNode* SpriteLayerItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
  // A transform node rather than a plain one: the software scene graph keeps the place and opacity of a transform
  // node, and places the nodes that join it later by them, but not those of a plain node, below which it would put
  // the pictures that join the layer after its first drawing as if the item stood at the window's corner.
  QSGNode* root = old ? old : new QSGTransformNode;
  if (!old) {
    runs_.clear();
    images_.clear();
  }
  std::vector<TexturePtr> retired = std::exchange(retiring_, {});
  std::vector<size_t> changed;
  const bool all = Gather(!old, retired, changed);
  if (window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
    if (all) {
      BuildImages(*root);
    } else {
      for (const size_t piece : changed) ShowImage(*images_[piece], pieces_[piece]);
    }
  } else if (all) {
    BuildGeometry(*root);
  } else {
    UpdateGeometry(changed);
  }
  // The textures shown before go only now, once no node shows them.
  retired.clear();
  return root;
}

// A transform, an opacity and an image node a patch. A node joins the tree only once it shows something, as the
// software scene graph looks at every node below one that changes.
void SpriteLayerItem::BuildImages(QSGNode& root) {
  while (images_.size() > pieces_.size()) {
    delete images_.back();
    images_.pop_back();
  }
  for (size_t i = 0; i < pieces_.size(); ++i) {
    const bool made = i == images_.size();
    if (made) {
      auto* place = new QSGTransformNode;
      auto* fade = new QSGOpacityNode;
      QSGImageNode* image = window()->createImageNode();
      image->setFiltering(QSGTexture::Linear);
      fade->appendChildNode(image);
      place->appendChildNode(fade);
      images_.push_back(place);
    }
    ShowImage(*images_[i], pieces_[i]);
    if (made) root.appendChildNode(images_[i]);
  }
}

void SpriteLayerItem::ShowImage(QSGTransformNode& place, const Piece& piece) {
  auto* fade = static_cast<QSGOpacityNode*>(place.firstChild());
  auto* image = static_cast<QSGImageNode*>(fade->firstChild());
  place.setMatrix(ToMatrix(piece.to_layer));
  fade->setOpacity(piece.opacity);
  image->setTexture(piece.texture);
  const QSize pixels = piece.texture->textureSize();
  image->setSourceRect(QTransform::fromScale(pixels.width(), pixels.height()).mapRect(piece.source));
  image->setRect(piece.target);
}

// One geometry node for each run of patches on one texture page, their opacities on their vertices.
void SpriteLayerItem::BuildGeometry(QSGNode& root) {
  run_starts_.clear();
  for (size_t i = 0; i < pieces_.size(); ++i) {
    if (run_starts_.empty() || i - run_starts_.back() >= kMostQuads ||
        pieces_[run_starts_.back()].texture->comparisonKey() != pieces_[i].texture->comparisonKey()) {
      run_starts_.push_back(i);
    }
  }
  while (runs_.size() > run_starts_.size()) {
    delete runs_.back();
    runs_.pop_back();
  }
  while (runs_.size() < run_starts_.size()) {
    auto* node = new QSGGeometryNode;
    node->setGeometry(new QSGGeometry(FadedTextureMaterial::Attributes(), 0, 0));
    node->geometry()->setDrawingMode(QSGGeometry::DrawTriangles);
    node->geometry()->setIndexDataPattern(QSGGeometry::DynamicPattern);
    node->geometry()->setVertexDataPattern(QSGGeometry::StreamPattern);
    node->setFlag(QSGNode::OwnsGeometry);
    node->setMaterial(new FadedTextureMaterial);
    node->setFlag(QSGNode::OwnsMaterial);
    root.appendChildNode(node);
    runs_.push_back(node);
  }
  for (size_t run = 0; run < run_starts_.size(); ++run) {
    const size_t from = run_starts_[run];
    const size_t to = run + 1 < run_starts_.size() ? run_starts_[run + 1] : pieces_.size();
    QSGGeometryNode& node = *runs_[run];
    QSGGeometry& geometry = *node.geometry();
    const int count = static_cast<int>(to - from);
    constexpr auto kCorners = static_cast<int>(kSlotCorners);
    // Each quad writes its own triangles.
    if (geometry.vertexCount() != count * kCorners)
      geometry.allocate(count * kCorners, count * static_cast<int>(kSlotIndices));
    for (size_t i = from; i < to; ++i) {
      pieces_[i].run = static_cast<uint32_t>(run);
      pieces_[i].quad = static_cast<uint32_t>(i - from);
      WriteQuad(pieces_[i]);
    }
    auto* material = static_cast<FadedTextureMaterial*>(node.material());
    if (material->Texture() != pieces_[from].texture) {
      material->SetTexture(pieces_[from].texture);
      node.markDirty(QSGNode::DirtyMaterial);
    }
    node.markDirty(QSGNode::DirtyGeometry);
  }
}

// Writes the quads of the pieces that changed, within runs that stay as they were.
void SpriteLayerItem::UpdateGeometry(const std::vector<size_t>& changed) {
  uint32_t marked = UINT32_MAX;
  for (const size_t i : changed) {
    const Piece& piece = pieces_[i];
    WriteQuad(piece);
    QSGGeometryNode& node = *runs_[piece.run];
    // The material shows its run's first texture, which may be another of the same page by now.
    auto* material = static_cast<FadedTextureMaterial*>(node.material());
    if (QSGTexture* first = pieces_[run_starts_[piece.run]].texture; material->Texture() != first) {
      material->SetTexture(first);
      node.markDirty(QSGNode::DirtyMaterial);
    }
    if (marked != piece.run) node.markDirty(QSGNode::DirtyGeometry);
    marked = piece.run;
  }
}

// A picture faded out wholly would fill each of its pixels with nothing: its triangles are left without area.
size_t SpriteLayerItem::DrawnTriangles(const Piece& piece) { return piece.opacity > 0 ? piece.corners - 2u : 0; }

void SpriteLayerItem::WriteQuad(const Piece& piece) {
  QSGGeometry& geometry = *runs_[piece.run]->geometry();
  auto* vertex = static_cast<FadedPoint*>(geometry.vertexData()) + static_cast<size_t>(piece.quad) * kSlotCorners;
  const QRectF& uv = piece.on_page;
  const QRectF& target = piece.target;
  // The corners that an outline of fewer than the slot's leaves repeat its first.
  for (size_t c = 0; c < kSlotCorners; ++c) {
    const QPointF& f = piece.outline[c < piece.corners ? c : 0];
    const Vec2 at = piece.to_layer.Map(Vec2(static_cast<float>(target.x() + f.x() * target.width()),
                                            static_cast<float>(target.y() + f.y() * target.height())));
    vertex[c] = {at.x, at.y, static_cast<float>(uv.x() + f.x() * uv.width()),
                 static_cast<float>(uv.y() + f.y() * uv.height()), piece.opacity};
  }
  // And the triangles that it leaves are that corner thrice, which Mesa drops before it fills anything.
  const size_t triangles = DrawnTriangles(piece);
  const auto base = static_cast<quint16>(static_cast<size_t>(piece.quad) * kSlotCorners);
  quint16* index = geometry.indexDataAsUShort() + static_cast<size_t>(piece.quad) * kSlotIndices;
  for (size_t t = 0; t + 2 < kSlotCorners; ++t) {
    for (size_t k = 0; k < 3; ++k) *index++ = static_cast<quint16>(base + (t < triangles ? piece.triangles[t][k] : 0));
  }
}

}  // namespace coral::ui

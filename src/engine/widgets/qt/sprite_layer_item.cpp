#include "engine/widgets/qt/sprite_layer_item.h"

#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGImageNode>
#include <QSGOpacityNode>
#include <QSGRendererInterface>
#include <QSGTransformNode>
#include <array>
#include <cmath>
#include <cstring>

#include "engine/widgets/qt/density_watch.h"
#include "engine/widgets/qt/faded_texture_material.h"
#include "engine/widgets/qt/sprite_draw_node.h"
#include "engine/widgets/qt/window_service.h"

namespace coral::ui {
namespace {

// Each piece is drawn as triangles over its outline, in a slot of so many corners and triangles, of which a shorter
// outline leaves the rest without area; 16-bit indices reach this many slots.
constexpr size_t kSlotCorners = kOutlineCorners;
constexpr size_t kSlotIndices = (kSlotCorners - 2) * 3;
constexpr size_t kMostQuads = 65536 / kSlotCorners;
// A core is a rectangle: four corners and two triangles.
constexpr size_t kCoreCorners = 4;
constexpr size_t kCoreIndices = 6;

// Holds the runs' geometry nodes where the layer draws them itself: the renderer draws nothing below it.
class HeldNodes final : public QSGNode {
 public:
  bool isSubtreeBlocked() const override { return true; }
};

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
    const bool whole_texture = source == QRectF(0, 0, 1, 1);
    const ShownShape& outline =
        whole_texture && !shown.texture.outline.corners.empty() ? shown.texture.outline : kRectangle;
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
                .corners = static_cast<uint8_t>(std::min(outline.corners.size(), kSlotCorners)),
                .core = whole_texture ? shown.texture.core : QRectF()};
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
    std::vector<QPointF> core;
    if (DrawsCore(piece)) {
      const QRectF& c = piece.core;
      for (const QPointF& f : {c.topLeft(), c.topRight(), c.bottomRight(), c.bottomLeft()}) {
        const Vec2 p =
            piece.to_layer.Map(Vec2(target.x() + f.x() * target.width(), target.y() + f.y() * target.height()));
        core.emplace_back(p.x, p.y);
      }
    }
    drawn.push_back({look, piece.pixels, corners, piece.opacity, looks_[static_cast<size_t>(piece.id)]->texture.part,
                     triangles > 0 ? std::abs(twice) / 2 : 0, std::move(outline),
                     std::vector(piece.triangles.begin(), piece.triangles.begin() + static_cast<ptrdiff_t>(triangles)),
                     std::move(core)});
  }
  return drawn;
}

QSGNode* SpriteLayerItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
  // A transform node rather than a plain one: the software scene graph keeps the place and opacity of a transform
  // node, and places the nodes that join it later by them, but not those of a plain node, below which it would put
  // the pictures that join the layer after its first drawing as if the item stood at the window's corner.
  QSGNode* root = old ? old : new QSGTransformNode;
  const QSGRendererInterface::GraphicsApi api = window()->rendererInterface()->graphicsApi();
  const bool software = api == QSGRendererInterface::Software;
  if (!old) {
    runs_.clear();
    cores_.clear();
    uploads_.clear();
    images_.clear();
    held_ = nullptr;
    drawer_ = nullptr;
    drawn_by_node_ = api == QSGRendererInterface::OpenGL;
  }
  // A core drawn without blending would not fade with an opacity above the item: faded, the layer draws none. The
  // layer works its cores out alike for every scene graph; only its own node draws them.
  const bool cores = cores_wanted_ && InheritedOpacity() >= 1;
  const bool cores_changed = std::exchange(cores_drawn_, cores) != cores;
  std::vector<TexturePtr> retired = std::exchange(retiring_, {});
  std::vector<size_t> changed;
  const bool all = Gather(!old || cores_changed, retired, changed);
  if (software) {
    if (all) {
      BuildImages(*root);
    } else {
      for (const size_t piece : changed) ShowImage(*images_[piece], pieces_[piece]);
    }
  } else {
    if (all) {
      BuildGeometry(*root);
    } else {
      UpdateGeometry(changed);
    }
    if (drawer_ != nullptr) PassRuns();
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
    delete cores_.back();
    cores_.pop_back();
    if (!uploads_.empty()) {
      delete uploads_.back();
      uploads_.pop_back();
    }
  }
  if (held_ == nullptr) {
    held_ = new HeldNodes;
    root.appendChildNode(held_);
    if (drawn_by_node_) {
      drawer_ = new SpriteDrawNode;
      root.appendChildNode(drawer_);
    }
  }
  const auto make_node = [this](QSGNode& parent, int vertices) {
    auto* node = new QSGGeometryNode;
    node->setGeometry(new QSGGeometry(FadedTextureMaterial::Attributes(), vertices, 0));
    node->geometry()->setDrawingMode(QSGGeometry::DrawTriangles);
    node->geometry()->setIndexDataPattern(QSGGeometry::DynamicPattern);
    node->geometry()->setVertexDataPattern(QSGGeometry::StreamPattern);
    node->setFlag(QSGNode::OwnsGeometry);
    node->setMaterial(new FadedTextureMaterial);
    node->setFlag(QSGNode::OwnsMaterial);
    if (vertices > 0)
      std::memset(node->geometry()->vertexData(), 0, static_cast<size_t>(vertices) * sizeof(FadedPoint));
    if (&parent == held_) {
      parent.appendChildNode(node);
    } else {
      parent.insertChildNodeBefore(node, held_);
    }
    return node;
  };
  // Where the layer draws its runs itself, the renderer draws their nodes' geometry nowhere; a triangle without area
  // on each run's page has it put what is new on the page up before the frame, as it does for the pages it draws. The
  // cores' nodes only hold their geometry.
  while (runs_.size() < run_starts_.size()) {
    runs_.push_back(make_node(drawn_by_node_ ? *held_ : root, 0));
    cores_.push_back(make_node(*held_, 0));
    if (drawn_by_node_) uploads_.push_back(make_node(root, 3));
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
    QSGGeometry& cores = *cores_[run]->geometry();
    if (cores.vertexCount() != count * static_cast<int>(kCoreCorners))
      cores.allocate(count * static_cast<int>(kCoreCorners), count * static_cast<int>(kCoreIndices));
    for (size_t i = from; i < to; ++i) {
      pieces_[i].run = static_cast<uint32_t>(run);
      pieces_[i].quad = static_cast<uint32_t>(i - from);
      WriteQuad(pieces_[i]);
    }
    for (QSGGeometryNode* drawn : {&node, cores_[run], run < uploads_.size() ? uploads_[run] : nullptr}) {
      if (drawn == nullptr) continue;
      auto* material = static_cast<FadedTextureMaterial*>(drawn->material());
      if (material->Texture() != pieces_[from].texture) {
        material->SetTexture(pieces_[from].texture);
        drawn->markDirty(QSGNode::DirtyMaterial);
      }
      drawn->markDirty(QSGNode::DirtyGeometry);
    }
  }
}

// Writes the quads of the pieces that changed, within runs that stay as they were.
void SpriteLayerItem::UpdateGeometry(const std::vector<size_t>& changed) {
  uint32_t marked = UINT32_MAX;
  for (const size_t i : changed) {
    const Piece& piece = pieces_[i];
    WriteQuad(piece);
    for (QSGGeometryNode* node :
         {runs_[piece.run], cores_[piece.run], piece.run < uploads_.size() ? uploads_[piece.run] : nullptr}) {
      if (node == nullptr) continue;
      // The material shows its run's first texture, which may be another of the same page by now.
      auto* material = static_cast<FadedTextureMaterial*>(node->material());
      if (QSGTexture* first = pieces_[run_starts_[piece.run]].texture; material->Texture() != first) {
        material->SetTexture(first);
        node->markDirty(QSGNode::DirtyMaterial);
      }
      if (marked != piece.run) node->markDirty(QSGNode::DirtyGeometry);
    }
    marked = piece.run;
  }
}

// A picture faded out wholly would fill each of its pixels with nothing: its triangles are left without area.
size_t SpriteLayerItem::DrawnTriangles(const Piece& piece) { return piece.opacity > 0 ? piece.corners - 2u : 0; }

void SpriteLayerItem::PassRuns() {
  std::vector<SpriteDrawNode::Run> runs;
  runs.reserve(runs_.size());
  for (size_t run = 0; run < runs_.size(); ++run) {
    runs.push_back({static_cast<FadedTextureMaterial*>(runs_[run]->material())->Texture(), runs_[run]->geometry(),
                    cores_[run]->geometry()});
  }
  drawer_->SetRuns(std::move(runs), cores_drawn_);
  drawer_->markDirty(QSGNode::DirtyMaterial);
}

bool SpriteLayerItem::DrawsCore(const Piece& piece) const {
  return cores_drawn_ && piece.opacity >= 1 && !piece.core.isEmpty();
}

qreal SpriteLayerItem::InheritedOpacity() const {
  qreal opacity = 1;
  for (const QQuickItem* item = this; item != nullptr; item = item->parentItem()) opacity *= item->opacity();
  return opacity;
}

void SpriteLayerItem::WriteQuad(const Piece& piece) {
  QSGGeometry& geometry = *runs_[piece.run]->geometry();
  auto* vertex = static_cast<FadedPoint*>(geometry.vertexData()) + static_cast<size_t>(piece.quad) * kSlotCorners;
  const QRectF& uv = piece.on_page;
  const QRectF& target = piece.target;
  // The pieces of the layer lie nearer one after another, from 1 to -1; a core lies as deep as its piece.
  const size_t quads = static_cast<size_t>(geometry.vertexCount()) / kSlotCorners;
  const auto order = static_cast<float>(run_starts_[piece.run] + piece.quad + 1);
  const float depth = 1 - 2 * order / (static_cast<float>(pieces_.size()) + 1);
  const auto point = [&](const QPointF& f) {
    const Vec2 at = piece.to_layer.Map(Vec2(static_cast<float>(target.x() + f.x() * target.width()),
                                            static_cast<float>(target.y() + f.y() * target.height())));
    return FadedPoint{at.x,
                      at.y,
                      static_cast<float>(uv.x() + f.x() * uv.width()),
                      static_cast<float>(uv.y() + f.y() * uv.height()),
                      piece.opacity,
                      depth};
  };
  // The corners that an outline of fewer than the slot's leaves repeat its first.
  for (size_t c = 0; c < kSlotCorners; ++c) vertex[c] = point(piece.outline[c < piece.corners ? c : 0]);
  // The cores go in the opposite order, nearest first, as the layer draws them; a piece without one leaves its slot
  // without area.
  QSGGeometry& cores = *cores_[piece.run]->geometry();
  const size_t core_slot = quads - 1 - piece.quad;
  auto* core = static_cast<FadedPoint*>(cores.vertexData()) + core_slot * kCoreCorners;
  const QRectF& c = piece.core;
  const bool core_drawn = DrawsCore(piece);
  const QPointF core_corners[kCoreCorners] = {c.topLeft(), c.topRight(), c.bottomRight(), c.bottomLeft()};
  for (size_t k = 0; k < kCoreCorners; ++k) core[k] = point(core_corners[core_drawn ? k : 0]);
  const auto core_base = static_cast<quint16>(core_slot * kCoreCorners);
  quint16* core_index = cores.indexDataAsUShort() + core_slot * kCoreIndices;
  for (const size_t k : {0, 1, 2, 0, 2, 3}) *core_index++ = static_cast<quint16>(core_base + k);
  // And the triangles that it leaves are that corner thrice, which Mesa drops before it fills anything.
  const size_t triangles = DrawnTriangles(piece);
  const auto base = static_cast<quint16>(static_cast<size_t>(piece.quad) * kSlotCorners);
  quint16* index = geometry.indexDataAsUShort() + static_cast<size_t>(piece.quad) * kSlotIndices;
  for (size_t t = 0; t + 2 < kSlotCorners; ++t) {
    for (size_t k = 0; k < 3; ++k) *index++ = static_cast<quint16>(base + (t < triangles ? piece.triangles[t][k] : 0));
  }
}

}  // namespace coral::ui

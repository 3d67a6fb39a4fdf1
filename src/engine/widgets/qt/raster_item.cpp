#include "engine/widgets/qt/raster_item.h"

#include <QSGGeometryNode>
#include <QSGImageNode>
#include <QSGOpacityNode>
#include <QSGRendererInterface>
#include <QSGVertexColorMaterial>
#include <bit>

#include "engine/widgets/qt/density_watch.h"
#include "engine/widgets/qt/opaque_band_material.h"
#include "engine/widgets/qt/pixel_effects.h"
#include "engine/widgets/qt/pixel_grid.h"
#include "engine/widgets/qt/texture_cache.h"
#include "engine/widgets/qt/window_service.h"

namespace coral::ui {
namespace {

constexpr int kMaxTextureSide = 4096;

// How the process's windows draw the plates' middles: in bands, unless a benchmark asks for the textures, to compare
// the two in one window. It is the drawing of every window alike, not of one engine.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
bool draw_bands = true;

// Holds the texture that the image nodes below it show, and the bands drawn before them.
struct RasterNode : QSGOpacityNode {
  QString key;
  TexturePtr texture;
  // The part of the drawing's picture that the texture holds, in fractions of its sides, when it is cut to its pixels
  // that show, so that its transparent margins are not filled.
  QRectF part = RasterItem::kWhole;
  bool trimmed = false;
  // The bands of opaque colours, drawn without blending while nothing fades them, and the others.
  QSGGeometryNode* solid_bands = nullptr;
  QSGGeometryNode* bands = nullptr;

  int BandNodes() const { return (solid_bands ? 1 : 0) + (bands ? 1 : 0); }
  // The band nodes come first, in either order: the bands never overlap.
  QSGNode* FirstPatch() const {
    QSGNode* child = firstChild();
    for (int at = 0; at < BandNodes(); ++at) child = child->nextSibling();
    return child;
  }

  void SetPatchCount(int count, QQuickWindow& window) {
    while (childCount() - BandNodes() > count) delete lastChild();
    while (childCount() - BandNodes() < count) {
      QSGImageNode* patch = window.createImageNode();
      patch->setFiltering(QSGTexture::Linear);
      patch->setTexture(texture.get());
      appendChildNode(patch);
    }
  }

  // Two triangles a band, each corner of its colour. The bands never overlap, so that the opaque ones are drawn in a
  // node of their own, without blending.
  void SetBands(const std::vector<RasterItem::Band>& shades) {
    std::vector<RasterItem::Band> solid;
    std::vector<RasterItem::Band> seen_through;
    for (const RasterItem::Band& band : shades) {
      (qAlpha(band.from) == 255 && qAlpha(band.to) == 255 ? solid : seen_through).push_back(band);
    }
    SetBandNode(bands, seen_through, [] { return new QSGVertexColorMaterial(); });
    SetBandNode(solid_bands, solid, [] { return new OpaqueBandMaterial(); });
  }

  template <typename MakeMaterial>
  void SetBandNode(QSGGeometryNode*& node, const std::vector<RasterItem::Band>& shades, MakeMaterial make_material) {
    if (shades.empty()) {
      delete node;
      node = nullptr;
      return;
    }
    if (!node) {
      node = new QSGGeometryNode();
      auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0);
      geometry->setDrawingMode(QSGGeometry::DrawTriangles);
      node->setGeometry(geometry);
      node->setMaterial(make_material());
      node->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
      prependChildNode(node);
    }
    QSGGeometry& geometry = *node->geometry();
    geometry.allocate(static_cast<int>(6 * shades.size()));
    QSGGeometry::ColoredPoint2D* corner = geometry.vertexDataAsColoredPoint2D();
    const auto set = [&corner](qreal x, qreal y, QRgb colour) {
      (corner++)->set(static_cast<float>(x), static_cast<float>(y), static_cast<uchar>(qRed(colour)),
                      static_cast<uchar>(qGreen(colour)), static_cast<uchar>(qBlue(colour)),
                      static_cast<uchar>(qAlpha(colour)));
    };
    for (const RasterItem::Band& band : shades) {
      set(band.left, band.top, band.from);
      set(band.right, band.top, band.from);
      set(band.left, band.bottom, band.to);
      set(band.right, band.top, band.from);
      set(band.right, band.bottom, band.to);
      set(band.left, band.bottom, band.to);
    }
    node->markDirty(QSGNode::DirtyGeometry);
  }
};

}  // namespace

RasterItem::RasterItem() {
  setFlag(ItemHasContents);
  for (const auto signal : {&RasterItem::colorChanged, &RasterItem::greyedChanged, &RasterItem::lookChanged}) {
    connect(this, signal, this, &QQuickItem::update);
  }
}

void RasterItem::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  if (now.size() != before.size()) update();
}

QSize RasterItem::Pixels(QSizeF size) const { return PixelsAt(size, density_); }

QSize RasterItem::PixelsAt(QSizeF size, qreal density) {
  const auto side = [density](qreal units) { return qRound(qBound<qreal>(1, units * density, kMaxTextureSide)); };
  return {side(size.width()), side(size.height())};
}

void RasterItem::DrawBands(bool draw) { draw_bands = draw; }

std::vector<QRectF> RasterItem::OpaqueAreas() const {
  const QRectF area = OpaqueArea();
  if (area.isEmpty()) return {};
  return {area};
}

QVariantList RasterItem::OpaqueAreasList() const {
  QVariantList list;
  for (const QRectF& area : OpaqueAreas()) list.append(area);
  return list;
}

RasterItem::Drawn RasterItem::LastSampling() const {
  return {static_cast<int>(grid_patches_.size()), std::popcount(on_grid_), bands_drawn_, times_drawn_};
}

std::vector<QRectF> RasterItem::LastFill() const {
  if (faded_out_) return {};
  std::vector<QRectF> filled = bands_filled_;
  for (const GridPatch& patch : grid_patches_) filled.push_back(patch.target);
  return filled;
}

bool RasterItem::BandsDrawn() const {
  return draw_bands && window() && window()->rendererInterface()->graphicsApi() != QSGRendererInterface::Software;
}

QColor RasterItem::Ink() const { return QColor(color_.rgb()); }

bool RasterItem::TintKeepsOpaque() const {
  return color_.alpha() == 255 && (!HasGradient() || (gradient_top_.alpha() == 255 && gradient_bottom_.alpha() == 255));
}

void RasterItem::Tint(QImage& image, qreal top, qreal bottom) const {
  if (HasGradient()) {
    Multiply(image, gradient_top_, gradient_bottom_, top, bottom);
  } else if (Ink() != Qt::white) {
    Multiply(image, Ink(), Ink(), top, bottom);
  }
}

QString RasterItem::ColourKey(const QColor& top, const QColor& bottom, bool greyed) {
  return QString::asprintf("|%x %x %d", top.rgba(), bottom.rgba(), greyed);
}

QString RasterItem::ColourKey() const {
  if (HasGradient()) return ColourKey(gradient_top_, gradient_bottom_, greyed_);
  return ColourKey(Ink(), Ink(), greyed_);
}

void RasterItem::TakeDensity() { density_ = WindowService<DensityWatch>(*window()).DensityOf(*this); }

QSGNode* RasterItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
  std::unique_ptr<RasterNode> node(static_cast<RasterNode*>(old));
  auto& watch = WindowService<DensityWatch>(*window());
  if (!density_watched_) watch.Watch(*this);
  density_watched_ = true;
  density_ = watch.DensityOf(*this);
  // Qt also asks hidden items. Most of them are never shown, and the others are asked again then.
  if (!isVisible()) {
    connect(this, &QQuickItem::visibleChanged, this, &QQuickItem::update,
            static_cast<Qt::ConnectionType>(Qt::SingleShotConnection | Qt::UniqueConnection));
    return nullptr;
  }
  const Drawing drawing = Draw();
  ++times_drawn_;
  drawn_to_pixels_.reset();
  grid_patches_.clear();
  on_grid_ = 0;
  bands_drawn_ = 0;
  bands_filled_.clear();
  faded_out_ = false;
  if (drawing.patches.empty()) return nullptr;
  if (!node) node = std::make_unique<RasterNode>();

  // The image nodes still point to it until they are given the new one.
  const TexturePtr previous = node->texture;
  // Where the scene graph draws through a graphics API, a picture, shared or a label's own, is cut to its pixels that
  // show; the software scene graph, whose filtering reads further at the cut's edge, draws it whole, so that the tests'
  // pictures are what they were.
  const bool cheaper = draw_bands && window()->rendererInterface()->graphicsApi() != QSGRendererInterface::Software;
  const bool trimmed = cheaper;
  if (const QString key = drawing.key + ColourKey(); key != node->key || trimmed != node->trimmed) {
    const auto render = [&] {
      QImage image = drawing.render();
      if (greyed_) Desaturate(image);
      return image;
    };
    auto& cache = WindowService<TextureCache>(*window());
    if (trimmed) {
      TextureCache::Trimmed cut = drawing.shared ? cache.SharedTrimmed(key, render, TextureCache::Outline::LeftOut)
                                                 : cache.UploadTrimmed(render());
      node->texture = std::move(cut.texture);
      node->part = cut.part;
    } else {
      node->texture = drawing.shared ? cache.Shared(key, render) : cache.Upload(render());
      node->part = kWhole;
    }
    node->key = key;
    node->trimmed = trimmed;
  }

  node->setOpacity(drawing.opacity * color_.alphaF());
  // Qt's renderer draws nothing under an opacity this small.
  constexpr qreal kLeastDrawnOpacity = 0.001;
  faded_out_ = node->opacity() < kLeastDrawnOpacity;
  const bool banded = cheaper && (!drawing.bands.empty() || drawing.bands_below);
  node->SetBands(banded ? drawing.bands : std::vector<Band>());
  bands_drawn_ = banded ? static_cast<int>(drawing.bands.size()) : 0;
  if (banded) {
    for (const Band& band : drawing.bands) {
      bands_filled_.emplace_back(QPointF(band.left, band.top), QPointF(band.right, band.bottom));
    }
  }
  // Each patch cut to the part of the picture that the texture holds, in the texture's fractions.
  const QRectF part = node->part;
  Patches shown;
  for (const Patch& patch : drawing.patches) {
    if (banded && patch.in_bands) continue;
    if (part == kWhole) {
      shown.push_back(patch);
      continue;
    }
    const QRectF source = patch.source & part;
    if (source.isEmpty()) continue;
    // Each side of the target where the source keeps its side stays where it was, so that patches side by side still
    // meet.
    const QRectF& was = patch.source;
    const QRectF& target = patch.target;
    const auto across = [&](qreal at, qreal kept, qreal target_side) {
      return at == kept ? target_side : target.left() + (at - was.left()) / was.width() * target.width();
    };
    const auto down = [&](qreal at, qreal kept, qreal target_side) {
      return at == kept ? target_side : target.top() + (at - was.top()) / was.height() * target.height();
    };
    const qreal left = across(source.left(), was.left(), target.left());
    const qreal right = across(source.right(), was.right(), target.right());
    const qreal top = down(source.top(), was.top(), target.top());
    const qreal bottom = down(source.bottom(), was.bottom(), target.bottom());
    const QRectF in_texture((source.left() - part.left()) / part.width(), (source.top() - part.top()) / part.height(),
                            source.width() / part.width(), source.height() / part.height());
    shown.push_back({in_texture, QRectF(QPointF(left, top), QPointF(right, bottom))});
  }
  node->SetPatchCount(static_cast<int>(shown.size()), *window());
  const QSize pixels = node->texture->textureSize();
  // Where the scene graph draws through a graphics API, a patch whose texels stand on the window's whole pixels is
  // sampled without filtering; the software scene graph draws as it did.
  grid_patches_.clear();
  for (const Patch& patch : shown) {
    grid_patches_.push_back(
        {patch.target, QTransform::fromScale(pixels.width(), pixels.height()).mapRect(patch.source)});
  }
  on_grid_ = 0;
  if (cheaper) {
    auto& grid = WindowService<PixelGrid>(*window());
    drawn_to_pixels_ = grid.ToPixels(*this);
    on_grid_ = OnPixelGrid(*drawn_to_pixels_, grid_patches_);
    if (!on_grid_watched_) grid.Watch(*this);
    on_grid_watched_ = true;
  }
  QSGNode* child = node->FirstPatch();
  for (qsizetype at = 0; at < shown.size(); ++at) {
    auto& image = static_cast<QSGImageNode&>(*child);
    const bool nearest = at < 64 && (on_grid_ & (quint64{1} << at)) != 0;
    image.setFiltering(nearest ? QSGTexture::Nearest : QSGTexture::Linear);
    image.setTexture(node->texture.get());
    image.setSourceRect(grid_patches_[at].texels);
    image.setRect(grid_patches_[at].target);
    child = child->nextSibling();
  }
  return node.release();
}

}  // namespace coral::ui

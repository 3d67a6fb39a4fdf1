// Draws a sprite layer's pictures as a picture item would draw each: the same textures, places and opacities, in the
// order Qt would draw such items, but as one item. In the OpenGL scene graph the pictures that share a texture page
// and an opacity, one after another, are one geometry node; the software scene graph, which draws no geometry of
// its own, is given the nodes that picture items give it.
#pragma once

#include <QQuickItem>
#include <array>
#include <optional>
#include <vector>

#include "engine/sprite_layer.h"
#include "engine/widgets/qt/picture_item.h"
#include "engine/widgets/qt/texture_cache.h"

namespace coral::ui {

class SpriteLayerItem final : public QQuickItem {
  Q_OBJECT

 public:
  // What a picture item would show, apart from its place and size, which are the entry's.
  struct Look {
    // The resource path or the emoji that the artwork was made from.
    QString source;
    QString glyph;
    Artwork::Ptr artwork;
    PictureItem::Mode mode = PictureItem::Fit;
    PictureEffects effects;
    QPointF texture_offset;
    // From 0 to 1, as an opacity of the picture alone.
    qreal presence = 1;
  };

  SpriteLayerItem();
  ~SpriteLayerItem() override;

  // Whoever changes the layer calls Changed, so that it is drawn anew.
  SpriteLayer& Layer() { return layer_; }
  const SpriteLayer& Layer() const { return layer_; }
  void Changed() { update(); }

  // The entry draws that picture from now on; a look without artwork draws nothing.
  void SetLook(SpriteLayer::Id id, Look look);
  const Look* LookOf(SpriteLayer::Id id) const;

  // What the last drawing made: the pictures drawn.
  size_t DrawnPictures() const { return pieces_.size(); }

  // A whole picture as last drawn, for a recording of the frame: what it shows and at how many pixels, its corners
  // in this item's coordinates, clockwise from the top left, and its opacity. What a texture offset repeats is not
  // listed.
  struct Drawn {
    const Look* look;
    QSize pixels;
    std::array<QPointF, 4> corners;
    float opacity;
  };
  std::vector<Drawn> LastDrawn() const;

 private:
  // One patch of one picture: where it lies in the entry's coordinates and which part of the texture it shows.
  struct Piece {
    SpriteLayer::Id id;
    QSize pixels;
    QSGTexture* texture;
    QRectF source;
    QRectF target;
    Affine to_layer;
    float opacity;
  };

  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
  // Answers the textures that the pictures showed until now and show no longer.
  std::vector<TexturePtr> Gather();
  void BuildImages(QSGNode& root);
  void BuildGeometry(QSGNode& root);

  // A look, and the texture that shows it at that size.
  struct Shown {
    Look look;
    QSize pixels;
    TexturePtr texture;
  };

  SpriteLayer layer_;
  std::vector<std::optional<Shown>> looks_;
  std::vector<TexturePtr> retiring_;
  std::vector<SpriteLayer::Drawn> drawn_;
  std::vector<Piece> pieces_;
};

}  // namespace coral::ui

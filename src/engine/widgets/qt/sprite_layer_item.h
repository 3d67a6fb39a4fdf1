// Draws a sprite layer's pictures as a picture item would draw each: the same pictures, places and opacities, in the
// order Qt would draw such items, but as one item, and each picture cut to the pixels that show. Where the scene graph
// draws through OpenGL, the pictures that share a texture page, one after another, are one run of quads whose vertices
// carry their opacities, which the layer draws itself, with the opaque cores of its pictures hiding what lies under
// them from the layer's own fill (`SpriteDrawNode`); under another graphics interface each run is a geometry node of
// Qt's renderer. The software scene graph, which draws no geometry of its own, is given the nodes that picture items
// give it. From one frame to the next only the pictures whose entries changed are worked out and written again.
#pragma once

#include <QQuickItem>
#include <QSGGeometryNode>
#include <QSGTransformNode>
#include <QTransform>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/qt/item_maps.h"
#include "engine/sprite_layer.h"
#include "engine/widgets/qt/picture_item.h"
#include "engine/widgets/qt/pixel_effects.h"
#include "engine/widgets/qt/texture_cache.h"

namespace coral::ui {

class DensityWatch;
class SpriteDrawNode;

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

  // The item's own map to the stage's coordinates, kept while the items on the way hold still.
  QTransform ToStage(QQuickItem& stage) { return to_stage_.To(stage); }

  // The entry draws that picture from now on; a look without artwork draws nothing.
  void SetLook(SpriteLayer::Id id, Look look);
  const Look* LookOf(SpriteLayer::Id id) const;

  // Whether the layers draw their pictures' opaque cores apart, as they do unless told otherwise: a window drawn
  // without them shows the same, to be compared. The layers take it as they are next drawn.
  static void DrawCores(bool drawn) { cores_wanted_ = drawn; }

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
    // The part of it that its quad covers, cut to the pixels that show, in fractions of its sides.
    QRectF part;
    // The area that its drawing fills, over its outline, in this item's coordinates.
    qreal filled;
    // That outline's corners in this item's coordinates, and the triangles drawn over it, as indices of its corners:
    // none, and no area filled, for a picture faded out wholly.
    std::vector<QPointF> outline;
    std::vector<std::array<uint8_t, 3>> triangles;
    // Its opaque core, which the layer draws apart without blending where the scene graph draws through OpenGL, as a
    // rectangle in this item's coordinates clockwise from its top left: none where it has none or something fades it.
    std::vector<QPointF> core;
  };
  std::vector<Drawn> LastDrawn() const;

 private:
  // One patch of one picture: where it lies in the entry's coordinates and which part of its texture it shows.
  struct Piece {
    SpriteLayer::Id id;
    QSize pixels;
    QSGTexture* texture;
    // In fractions of the texture, which holds only the part of the picture that shows, and of its page.
    QRectF source;
    QRectF on_page;
    QRectF target;
    // The whole patch, before the picture was cut to what shows, and whether it is the whole picture.
    QRectF patch;
    bool whole;
    Affine to_layer;
    float opacity;
    // The outline that it is drawn over, in fractions of `source`, of `corners` corners, and its `corners - 2`
    // triangles.
    std::array<QPointF, kOutlineCorners> outline;
    std::array<std::array<uint8_t, 3>, kOutlineCorners - 2> triangles;
    uint8_t corners;
    // Its opaque core, in fractions of `source`: empty where it has none.
    QRectF core;
    // Its quad in the OpenGL scene graph: the run's node and the quad's place there.
    uint32_t run = 0;
    uint32_t quad = 0;
  };

  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
  // Appends the patches of one drawn picture, as its picture item would make them, and the textures it no longer
  // shows to `retired`.
  void AddPieces(const SpriteLayer::Drawn& drawn, TextureCache& cache, const DensityWatch& watch,
                 std::vector<Piece>& pieces, std::vector<TexturePtr>& retired);
  // Works out the pieces of every picture; answers whether that was needed, or only those of the pictures that
  // changed since the last drawing, whose places in `pieces_` go to `changed`.
  bool Gather(bool all, std::vector<TexturePtr>& retired, std::vector<size_t>& changed);
  // Whether the picture at that place in the drawing only moved or faded: its look, size and pixels are as its
  // pieces were made for.
  bool OnlyMoved(size_t at, const SpriteLayer::Drawn& drawn, const DensityWatch& watch) const;
  void BuildImages(QSGNode& root);
  void ShowImage(QSGTransformNode& place, const Piece& piece);
  void BuildGeometry(QSGNode& root);
  void UpdateGeometry(const std::vector<size_t>& changed);
  void WriteQuad(const Piece& piece);
  // How many of its triangles are drawn: none for a picture faded out wholly.
  static size_t DrawnTriangles(const Piece& piece);
  // Whether its core is drawn apart, without blending: only where nothing fades it.
  bool DrawsCore(const Piece& piece) const;
  // Gives the node that draws the runs what they are now.
  void PassRuns();
  // The opacity of the item and the items above it.
  qreal InheritedOpacity() const;

  // A look, and the texture that shows it at that size.
  struct Shown {
    Look look;
    QSize pixels;
    TextureCache::Trimmed texture;
    // Set until the pieces are made for it.
    bool fresh = true;
  };
  // A picture of the layer's drawing: its first piece, how many it has, and the entry's size and how far its map
  // stretched each side when they were made.
  struct Span {
    uint32_t first;
    uint32_t count;
    Vec2 size;
    Vec2 stretch;
  };

  SpriteLayer layer_;
  KeptItemMap to_stage_{*this};
  std::vector<std::optional<Shown>> looks_;
  std::vector<TexturePtr> retiring_;
  std::vector<Piece> pieces_;
  // For each picture of the layer's drawing, its first piece and how many it has.
  std::vector<Span> spans_;
  std::vector<Piece> scratch_;
  // The layer's clock and this item's map to the window when last drawn.
  uint64_t seen_ = 0;
  QTransform to_window_;
  // The scene graph's geometry nodes, one a run of pieces on one texture page, and where each run starts; and for
  // each run the node of its pieces' opaque cores. Where the scene graph draws through OpenGL, the layer draws them
  // itself (`drawer_`), their nodes held where the renderer does not draw them, with a node on each run's page that
  // has the renderer put the page up; elsewhere the renderer draws the runs, blended, and no core.
  std::vector<QSGGeometryNode*> runs_;
  std::vector<QSGGeometryNode*> cores_;
  std::vector<QSGGeometryNode*> uploads_;
  QSGNode* held_ = nullptr;
  SpriteDrawNode* drawer_ = nullptr;
  bool drawn_by_node_ = false;
  // Whether the cores were drawn, as nothing above the item faded it.
  bool cores_drawn_ = false;
  // How the process's windows draw the cores: apart, unless a benchmark asks to draw them blended, to compare the two
  // in one window. It is the drawing of every window alike, not of one engine.
  // NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
  static inline bool cores_wanted_ = true;
  std::vector<size_t> run_starts_;
  // The software scene graph's nodes, one a piece.
  std::vector<QSGTransformNode*> images_;
};

}  // namespace coral::ui

// An item that paints itself into a texture, at the size it is shown. It needs no shader, so it looks the same in the
// software and the OpenGL scene graph.
#pragma once

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QTransform>
#include <QVarLengthArray>
#include <QVariantList>
#include <functional>
#include <optional>
#include <vector>

#include "engine/widgets/qt/pixel_grid.h"

namespace coral::ui {

class RasterItem : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(QColor color MEMBER color_ NOTIFY colorChanged)
  Q_PROPERTY(QColor gradientTop MEMBER gradient_top_ NOTIFY lookChanged)
  Q_PROPERTY(QColor gradientBottom MEMBER gradient_bottom_ NOTIFY lookChanged)
  Q_PROPERTY(bool greyed MEMBER greyed_ NOTIFY greyedChanged)
  // The part of the item that it covers with opaque pixels as it stands, in its own coordinates; empty when it knows
  // of none. What lies under it there need not be drawn.
  Q_PROPERTY(QRectF opaqueArea READ OpaqueArea)
  // Every part of it that it covers with opaque pixels as it stands, in its own coordinates, `opaqueArea` first: the
  // parts may overlap, and each lies wholly within what it covers.
  Q_PROPERTY(QVariantList opaqueAreas READ OpaqueAreasList)

 public:
  RasterItem();

  // The pixels to a canvas unit with which it was last drawn.
  qreal Density() const { return density_; }
  virtual QRectF OpaqueArea() const { return {}; }
  virtual std::vector<QRectF> OpaqueAreas() const;
  QVariantList OpaqueAreasList() const;

  // As it was last drawn: its patches, how many of them were sampled without filtering, and its bands of colour; and
  // how many times it has been drawn.
  struct Drawn {
    int patches = 0;
    int nearest = 0;
    int bands = 0;
    int times = 0;
  };
  Drawn LastSampling() const;
  // The rectangles that it filled when last drawn, in its own coordinates: its bands of colour, then its patches as cut
  // to the part of the picture that its texture holds; none when it drew nothing.
  std::vector<QRectF> LastFill() const;

  // A piece of the texture, in fractions of its size, and where in the item it goes.
  struct Patch {
    QRectF source;
    QRectF target;
    // Left out where the drawing's bands are drawn in its place.
    bool in_bands = false;
  };
  // A band of the item, from `top` to `bottom` and from `left` to `right` in its own coordinates, shaded from one
  // colour to the other down its height, each premultiplied by its alpha.
  struct Band {
    qreal top;
    qreal bottom;
    QRgb from;
    QRgb to;
    qreal left = 0;
    qreal right = 0;

    bool operator==(const Band&) const = default;
  };
  using Patches = QVarLengthArray<Patch, 4>;
  static constexpr QRectF kWhole{0, 0, 1, 1};
  // The size of a texture for that many canvas units at that many pixels to a unit.
  static QSize PixelsAt(QSizeF size, qreal density);
  // Whether drawings are drawn in their bands and their pictures cut to the pixels that show, where they can be
  // (as they are unless told otherwise), so that a test can hold that picture to the whole textures'. Items take it
  // in when next drawn.
  static void DrawBands(bool draw);
  // What the texture's key adds for the colour, so that all that draws one look shares one texture.
  static QString ColourKey(const QColor& top, const QColor& bottom, bool greyed);

 Q_SIGNALS:
  void colorChanged();
  void greyedChanged();
  void lookChanged();

 protected:
  // Takes the density that suits the item as it is shown now, before it is first drawn.
  void TakeDensity();

  struct Drawing {
    // Names all that `render` depends on, but for this class's own properties.
    QString key;
    std::function<QImage()> render;
    // None draws nothing.
    Patches patches;
    qreal opacity = 1;
    // False for a look that is unlikely to be seen twice.
    bool shared = true;
    // Where the scene graph draws through a graphics API, these bands of colour are drawn in place of the patches
    // `in_bands`: a colour at each corner costs each pixel less than a picture's texel, and the middle of a panel is
    // most of the window. The software scene graph, which draws no colours at corners, draws the patches.
    std::vector<Band> bands;
    // The patches `in_bands` are drawn by the bands of an item under this one, wherever bands are drawn.
    bool bands_below = false;
  };

  virtual Drawing Draw() = 0;
  // Whether the item puts what it draws on the window's whole pixels from where it stands, unscaled in its window, so
  // that a move of it by a fraction of a pixel draws it again.
  virtual bool PutOnPixels() const { return false; }

  void geometryChange(const QRectF& now, const QRectF& before) override;
  // The size of a texture for that many canvas units.
  QSize Pixels(QSizeF size) const;
  // Whether its window draws the drawings' bands.
  bool BandsDrawn() const;
  // The colour without its alpha, which fades the whole item.
  QColor Ink() const;
  bool HasGradient() const { return gradient_top_.isValid() && gradient_bottom_.isValid(); }
  // Whether the colour and the gradient that tint the picture keep its opaque pixels opaque.
  bool TintKeepsOpaque() const;
  // Whether the picture is drawn as painted: neither tinted nor greyed.
  bool Untinted() const { return Ink() == Qt::white && !HasGradient() && !greyed_; }
  // Multiplies the image by the gradient, which spans these rows, or else by the colour.
  void Tint(QImage& image, qreal top, qreal bottom) const;

 private:
  friend class PixelGrid;

  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
  QString ColourKey() const;

  QColor color_ = Qt::white;
  QColor gradient_top_;
  QColor gradient_bottom_;
  bool greyed_ = false;
  qreal density_ = 0;
  // Watched for a change of its density once first drawn.
  bool density_watched_ = false;
  // Its map to the window's pixels when it was last drawn with its patches on the pixel grid where they could be; none
  // while it is not.
  std::optional<QTransform> drawn_to_pixels_;
  // Its patches as last drawn, and which of them stood on the grid.
  GridPatches grid_patches_;
  quint64 on_grid_ = 0;
  bool on_grid_watched_ = false;
  int bands_drawn_ = 0;
  int times_drawn_ = 0;
  std::vector<QRectF> bands_filled_;
  bool faded_out_ = false;
};

}  // namespace coral::ui

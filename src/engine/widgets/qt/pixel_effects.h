// Changes to the colours of a premultiplied image.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace coral::ui {

// By a colour that runs from `top` at the row `top_row` to `bottom` at the row `bottom_row`.
void Multiply(QImage& image, const QColor& top, const QColor& bottom, qreal top_row, qreal bottom_row);
void Desaturate(QImage& image);
// Moves all that is not transparent that far, from 0 to 1, towards the colour.
void Wash(QImage& image, const QColor& color, qreal amount);
// Lays a border of that many pixels under what is drawn. The image needs as much room around it, and one more below.
void Outline(QImage& image, const QColor& color, int width);
// The smallest rectangle that holds every pixel that is not wholly transparent, and one pixel more on each side,
// within the image; for an image with none, its top left pixel.
QRect ShownBounds(const QImage& image);
// An outline within the image's rectangle, a simple polygon of at most `kOutlineCorners` corners clockwise on the
// screen, outside which linear filtering reads no pixel that is not wholly transparent: drawn over it alone, the image
// shows the same as over its whole rectangle. With it, the triangles that fill it, as indices of its corners. Of the
// outlines tried (its rectangle cut at its diagonals' slants, the hull of what shows held by fewer and fewer corners,
// and the rows' or the columns' spans of what shows held so, which follow a notch or a gap that a hull spans), each
// filled by the triangles whose shared diagonals are shortest, the one that costs Mesa's fill least: the pixels
// inside, and the blocks of pixels along its sides and its triangles' shared diagonals. For a small image that may be
// its rectangle; for an image with none, it is.
constexpr size_t kOutlineCorners = 16;
struct ShownShape {
  std::vector<QPointF> corners;
  std::vector<std::array<uint8_t, 3>> triangles;
};
// Convex alone tries no spans of rows or columns: the outline of a picture that comes without one cut ahead, found
// as its texture is made in a fraction of the time. `scale` is how many of the image's pixels across a pixel of the
// window will hold where it is drawn at another size than this, as a picture cut ahead is, so that the cost is
// counted in the window's pixels.
enum class OutlineKinds { All, Convex };
ShownShape ShownOutline(const QImage& image, OutlineKinds kinds = OutlineKinds::All, qreal scale = 1);
// Whether the shape, within the image's rectangle, holds the square of side 2 around the centre of every pixel that
// is not wholly transparent, which linear filtering reads from it, and fills it once: its triangles all turn the way
// that its corners run, and its sides wind once around every point of those squares.
bool HoldsShown(const QImage& image, const ShownShape& shape);
// An outline cut ahead from the picture drawn at another size, moved to the pixels of `image`: grown outwards by the
// least of a few steps of half a pixel that makes it hold what shows (`HoldsShown`), its corners kept within the
// image's rectangle. None where no step does, as where what the picture shows is no longer what was cut.
std::optional<ShownShape> FitOutline(const QImage& image, const ShownShape& cut);
// An outline as the content carries it beside its picture (docs/content.md), in fractions of the picture's sides: a
// line `corners` with the x and y of each corner, and a line `triangles` with three corners' indices for each.
std::string OutlineText(const ShownShape& shape);
// None for text that is not such an outline, or whose corners or triangles are out of range.
std::optional<ShownShape> ParseOutline(std::string_view text);
// The largest rectangle inside which linear filtering reads only wholly opaque pixels, between the centres of the
// pixels of the largest block of them, in the image's pixels; empty where no such block is two pixels wide and high.
// Drawn there without blending, the image shows the same as blended, and hides what lies under it.
QRectF OpaqueCore(const QImage& picture);
// Keeps a sector that starts at the top.
void KeepSector(QImage& image, qreal fraction, bool clockwise);

}  // namespace coral::ui

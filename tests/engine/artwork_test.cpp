// The art read from its files: a drawing at its own size and drawn whole, pixels enlarged as asked and shrunk
// smoothly, an emoji in its square, the outline cut ahead read from beside the picture, and a file that is none of
// them refused.
#include "engine/widgets/qt/artwork.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QRect>
#include <QString>
#include <string>
#include <utility>
#include <vector>

#include "tests/harness/engine/engine_test.h"
#include "tests/support/folders.h"

namespace coral {
namespace {

using ArtworkTest = test::EngineTest;

QString Write(const test::TempFolder& folder, const std::string& name, const QByteArray& bytes) {
  QString file = QString::fromStdString((folder.Path() / name).string());
  QFile out(file);
  out.open(QIODevice::WriteOnly);
  out.write(bytes);
  return file;
}

// The rectangle of the pixels that are not wholly transparent.
QRect Drawn(const QImage& image) {
  QRect drawn;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(image.pixel(x, y)) > 0) drawn |= QRect(x, y, 1, 1);
    }
  }
  return drawn;
}

QByteArray Png(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

TEST_F(ArtworkTest, EachKindOfFileIsReadAtItsSizeAndDrawnWholeOrRefused) {
  const test::TempFolder folder;
  const QByteArray square =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"><rect width="40" height="20" fill="red"/></svg>)";
  const auto drawing = ui::Artwork::FromFile(Write(folder, "square.svg", square));
  ASSERT_TRUE(drawing);
  EXPECT_EQ(drawing->size, QSizeF(40, 20));
  EXPECT_FALSE(drawing->outline) << "no outline beside it";
  const QImage drawn = drawing->render(QSize(80, 40));
  EXPECT_EQ(drawn.size(), QSize(80, 40));
  EXPECT_EQ(Drawn(drawn), QRect(0, 0, 80, 40)) << "the drawing fills its picture";
  EXPECT_EQ(QColor(drawn.pixel(40, 20)), QColor(Qt::red));

  QImage pixels(6, 3, QImage::Format_ARGB32);
  pixels.fill(QColor(0, 0, 255));
  const auto picture = ui::Artwork::FromFile(Write(folder, "blue.png", Png(pixels)));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->size, QSizeF(6, 3));
  EXPECT_EQ(QColor(picture->render(QSize(12, 6)).pixel(5, 2)), QColor(0, 0, 255));

  // Neither a drawing with a size, nor a drawing, nor pixels, nor there.
  for (const auto& [name, bytes] : std::vector<std::pair<std::string, QByteArray>>{
           {"sizeless.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="0" height="0"><rect/></svg>)"},
           {"broken.svg", "<svg"},
           {"broken.png", "not pixels"},
       }) {
    EXPECT_FALSE(ui::Artwork::FromFile(Write(folder, name, bytes))) << name;
  }
  EXPECT_FALSE(ui::Artwork::FromFile(QString::fromStdString((folder.Path() / "missing.png").string())));
}

TEST_F(ArtworkTest, AnOutlineBesideAPictureIsReadWithIt) {
  const test::TempFolder folder;
  QImage pixels(4, 4, QImage::Format_ARGB32);
  pixels.fill(Qt::white);
  Write(folder, "cut.outline", "corners 0 0 1 0 1 1 0 1\ntriangles 0 1 2 0 2 3\n");
  const auto cut = ui::Artwork::FromFile(Write(folder, "cut.png", Png(pixels)));
  ASSERT_TRUE(cut);
  ASSERT_TRUE(cut->outline);
  EXPECT_EQ(cut->outline->corners, (std::vector<QPointF>{{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
  EXPECT_EQ(cut->outline->triangles.size(), 2u);
}

TEST_F(ArtworkTest, PixelsEnlargeAsAskedAndShrinkSmoothly) {
  // Black and white columns: enlarged without smoothing they stay black and white; shrunk they blend.
  QImage stripes(4, 2, QImage::Format_ARGB32);
  for (int x = 0; x < 4; ++x) {
    for (int y = 0; y < 2; ++y) stripes.setPixel(x, y, x % 2 ? 0xffffffff : 0xff000000);
  }
  const auto crisp = ui::Artwork::FromPixels(stripes, Qt::FastTransformation);
  const QImage enlarged = crisp->render(QSize(16, 8));
  for (int x = 0; x < 16; ++x) {
    const int grey = qRed(enlarged.pixel(x, 4));
    EXPECT_TRUE(grey == 0 || grey == 255) << x << ": " << grey;
  }
  const QImage shrunk = crisp->render(QSize(2, 1));
  const int grey = qRed(shrunk.pixel(0, 0));
  EXPECT_GT(grey, 60);
  EXPECT_LT(grey, 195);
  const auto smooth = ui::Artwork::FromPixels(stripes, Qt::SmoothTransformation);
  const QImage smoothed = smooth->render(QSize(16, 8));
  bool blended = false;
  for (int x = 0; x < 16; ++x) blended |= qRed(smoothed.pixel(x, 4)) > 20 && qRed(smoothed.pixel(x, 4)) < 235;
  EXPECT_TRUE(blended);
}

TEST_F(ArtworkTest, AGlyphIsAnEmojiOrALetterInItsOwnSquare) {
  const test::TempFolder folder;
  const auto emoji = ui::Artwork::FromFile(Write(folder, "smile.glyph", "  😀\n"));
  ASSERT_TRUE(emoji);
  EXPECT_EQ(emoji->size, QSizeF(96, 96));
  EXPECT_EQ(emoji->key, QString::fromUtf8("😀")) << "read without the space around it";
  for (const int side : {96, 48, 200}) {
    const QImage image = emoji->render(QSize(side, side));
    const QRect drawn = Drawn(image);
    // As wide as its square or nearly, none of it cut at the square's sides.
    EXPECT_GE(drawn.width(), side * 0.6) << side;
    EXPECT_GT(drawn.left(), 0) << side;
    EXPECT_LT(drawn.right(), side - 1) << side;
  }
  // A letter for a glyph is drawn white, to be tinted.
  const QImage letter = ui::Artwork::FromGlyph("W")->render(QSize(96, 96));
  const QRect drawn = Drawn(letter);
  ASSERT_FALSE(drawn.isEmpty());
  EXPECT_GE(drawn.height(), 40) << "a letter at the square's size";
  bool white = false;
  for (int y = 0; y < letter.height(); ++y) {
    for (int x = 0; x < letter.width(); ++x) white |= letter.pixel(x, y) == 0xffffffff;
  }
  EXPECT_TRUE(white);
}

}  // namespace
}  // namespace coral

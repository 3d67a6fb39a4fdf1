// The colours a picture takes: the tints and gradients of a label's ink, the grey of a button that cannot be pressed,
// the ice, frost and flash that wash a fish, the border under a label's text and the part of a gauge that is filled.
#include "engine/widgets/qt/pixel_effects.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPoint>
#include <cstdlib>
#include <vector>

namespace coral {
namespace {

QImage Filled(QSize size, QRgb premultiplied) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(premultiplied);
  return image;
}

// Each channel within one of the other's, as a painter's blending may round either way.
::testing::AssertionResult Near(QRgb got, QRgb wanted) {
  for (const int shift : {0, 8, 16, 24}) {
    if (std::abs(static_cast<int>(got >> shift & 0xff) - static_cast<int>(wanted >> shift & 0xff)) > 1) {
      return ::testing::AssertionFailure() << std::hex << "0x" << got << " is not 0x" << wanted;
    }
  }
  return ::testing::AssertionSuccess();
}

// A gradient runs from its top colour at its top row to its bottom colour at its bottom row, each pixel's channels
// multiplied by the colour's, premultiplied; above and below it holds the colour of its end, and a gradient of no
// height is its bottom colour throughout.
TEST(PictureEffects, AGradientMultipliesEachRowByTheColourAtItsPlace) {
  const QColor red(255, 0, 0);
  const QColor blue(0, 0, 255);
  const QColor half_white(255, 255, 255, 128);
  struct Case {
    const char* what;
    QRgb pixel;
    QColor top, bottom;
    qreal top_row, bottom_row;
    std::vector<QRgb> rows;
  };
  const QRgb white = qRgba(255, 255, 255, 255);
  const Case cases[] = {
      {"red to blue from the second row to the fourth",
       white,
       red,
       blue,
       1,
       3,
       {qRgba(255, 0, 0, 255), qRgba(255, 0, 0, 255), qRgba(128, 0, 128, 255), qRgba(0, 0, 255, 255),
        qRgba(0, 0, 255, 255)}},
      {"no height: the bottom colour", white, red, blue, 2, 2, std::vector<QRgb>(5, qRgba(0, 0, 255, 255))},
      {"upside down: the bottom colour", white, red, blue, 3, 1, std::vector<QRgb>(5, qRgba(0, 0, 255, 255))},
      {"a translucent colour fades the picture with it", white, half_white, half_white, 0, 4,
       std::vector<QRgb>(5, qRgba(128, 128, 128, 128))},
      {"each channel by its own", qRgba(100, 150, 200, 255), QColor(128, 64, 32), QColor(128, 64, 32), 0, 4,
       std::vector<QRgb>(5, qRgba(50, 37, 25, 255))},
      {"white leaves every channel as it was", qRgba(100, 255, 200, 255), Qt::white, Qt::white, 0, 4,
       std::vector<QRgb>(5, qRgba(100, 255, 200, 255))},
      {"a translucent colour over a translucent picture", qRgba(100, 50, 200, 200), half_white, half_white, 0, 4,
       std::vector<QRgb>(5, qRgba(50, 25, 100, 100))},
      {"a translucent picture keeps its own alpha under an opaque colour", qRgba(100, 50, 200, 200), red, red, 0, 4,
       std::vector<QRgb>(5, qRgba(100, 0, 0, 200))},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    QImage image = Filled({2, 5}, test.pixel);
    ui::Multiply(image, test.top, test.bottom, test.top_row, test.bottom_row);
    for (int y = 0; y < image.height(); ++y) {
      EXPECT_EQ(image.pixel(0, y), test.rows[static_cast<size_t>(y)]) << "row " << y;
      EXPECT_EQ(image.pixel(1, y), test.rows[static_cast<size_t>(y)]) << "row " << y;
    }
  }
}

// A button that cannot be pressed is grey, a little darker and cooler than plain grey, and as translucent as it was.
TEST(PictureEffects, AGreyedPictureIsACoolGreyOfItsBrightness) {
  struct Case {
    QRgb pixel;
    QRgb grey;
  };
  const Case cases[] = {
      {qRgba(255, 255, 255, 255), qRgba(207, 223, 239, 255)},
      {qRgba(255, 0, 0, 255), qRgba(70, 76, 81, 255)},
      {qRgba(0, 255, 0, 255), qRgba(103, 111, 119, 255)},
      {qRgba(128, 0, 0, 128), qRgba(35, 38, 41, 128)},
      {qRgba(0, 0, 0, 0), qRgba(0, 0, 0, 0)},
  };
  for (const Case& test : cases) {
    QImage image = Filled({3, 2}, test.pixel);
    ui::Desaturate(image);
    EXPECT_EQ(image.pixel(0, 0), test.grey) << std::hex << test.pixel;
    EXPECT_EQ(image.pixel(2, 1), test.grey) << std::hex << test.pixel;
  }
}

// Ice, frost and a hit's flash move what shows of a fish towards their colour, as far as their amount, and leave what
// is transparent as it was; an amount past the whole is the whole, and none changes nothing.
TEST(PictureEffects, AWashMovesWhatShowsTowardsItsColourByItsAmount) {
  struct Case {
    qreal amount;
    QRgb opaque_black;
    QRgb half_black;
  };
  const Case cases[] = {
      {0, qRgba(0, 0, 0, 255), qRgba(0, 0, 0, 128)},
      {-1, qRgba(0, 0, 0, 255), qRgba(0, 0, 0, 128)},
      {-0.5, qRgba(0, 0, 0, 255), qRgba(0, 0, 0, 128)},
      {0.5, qRgba(128, 128, 128, 255), qRgba(64, 64, 64, 128)},
      {1, qRgba(255, 255, 255, 255), qRgba(128, 128, 128, 128)},
      {3, qRgba(255, 255, 255, 255), qRgba(128, 128, 128, 128)},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.amount);
    QImage image = Filled({3, 1}, qRgba(0, 0, 0, 255));
    image.setPixel(1, 0, qRgba(0, 0, 0, 128));
    image.setPixel(2, 0, qRgba(0, 0, 0, 0));
    ui::Wash(image, Qt::white, test.amount);
    EXPECT_TRUE(Near(image.pixel(0, 0), test.opaque_black));
    EXPECT_TRUE(Near(image.pixel(1, 0), test.half_black));
    EXPECT_EQ(image.pixel(2, 0), qRgba(0, 0, 0, 0));
  }
}

// A label's border lies under its text, as far as the border's width all around and a pixel more below, in the
// border's colour; the text itself keeps its own colour, and nothing lies beyond the border.
TEST(PictureEffects, ABorderLiesUnderWhatIsDrawnAsWideAsAskedAndAPixelMoreBelow) {
  QImage image = Filled({20, 20}, qRgba(0, 0, 0, 0));
  for (const QPoint pixel : {QPoint(8, 8), QPoint(9, 8), QPoint(8, 9), QPoint(9, 9)}) {
    image.setPixel(pixel, qRgba(255, 0, 0, 255));
  }
  ui::Outline(image, QColor(0, 0, 255), 3);
  const QRgb red = qRgba(255, 0, 0, 255);
  const QRgb blue = qRgba(0, 0, 255, 255);
  const QRgb none = qRgba(0, 0, 0, 0);
  const struct {
    QPoint at;
    QRgb colour;
  } cases[] = {
      {{8, 8}, red},   {{9, 9}, red},    {{12, 8}, blue}, {{13, 8}, none},  {{5, 9}, blue},
      {{4, 9}, none},  {{8, 5}, blue},   {{8, 4}, none},  {{9, 13}, blue},  {{8, 13}, blue},
      {{9, 14}, none}, {{12, 10}, blue}, {{0, 0}, none},  {{19, 19}, none},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(image.pixel(test.at), test.colour) << test.at.x() << ", " << test.at.y();
  }
}

// A gauge keeps the part that it has filled, a sector from twelve o'clock clockwise, or the other way round.
TEST(PictureEffects, AGaugeKeepsTheSectorFromTheTopThatItHasFilled) {
  struct Case {
    qreal fraction;
    bool clockwise;
    // Just right of the top, the right, the bottom, the left, and just left of the top.
    std::vector<bool> kept;
  };
  const Case cases[] = {
      {0, true, {false, false, false, false, false}},   {0.1, true, {true, false, false, false, false}},
      {0.3, true, {true, true, false, false, false}},   {0.55, true, {true, true, true, false, false}},
      {0.8, true, {true, true, true, true, false}},     {1, true, {true, true, true, true, true}},
      {0.1, false, {false, false, false, false, true}}, {0.3, false, {false, false, false, true, true}},
      {0.8, false, {false, true, true, true, true}},
  };
  const QPoint places[] = {{21, 2}, {38, 20}, {20, 38}, {2, 20}, {18, 2}};
  for (const Case& test : cases) {
    QImage image = Filled({40, 40}, qRgba(10, 20, 30, 255));
    ui::KeepSector(image, test.fraction, test.clockwise);
    for (size_t i = 0; i < test.kept.size(); ++i) {
      EXPECT_EQ(qAlpha(image.pixel(places[i])), test.kept[i] ? 255 : 0)
          << test.fraction << (test.clockwise ? " clockwise" : " anticlockwise") << " at " << i;
    }
  }
}

}  // namespace
}  // namespace coral

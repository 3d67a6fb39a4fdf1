// A patch of a raster item is sampled without filtering only where each texel falls on one whole pixel of the window,
// and an item is drawn again for it only when a move could change that, or, shrunk, could take it off its grid of
// texels, and not while no picture of the frame shows it; a scrolled list's content stands on whole pixels.
#include "engine/widgets/qt/pixel_grid.h"

#include <gtest/gtest.h>

#include <QRectF>
#include <QTransform>

#include "engine/screen.h"

namespace coral {
namespace {

TEST(PixelGridTest, APatchIsOnTheGridOnlyWhereEachTexelFallsOnOneWholePixel) {
  const QRectF patch(10, 20, 40, 30);
  const QRectF texels(0, 0, 40, 30);
  struct Case {
    const char* what;
    QTransform to_pixels;
    QRectF texels;
    bool on;
  } cases[] = {
      {"moved by whole pixels", QTransform::fromTranslate(300, -12), texels, true},
      {"by a fraction of a pixel down", QTransform::fromTranslate(300, 0.5), texels, false},
      {"by a fraction of a pixel across", QTransform::fromTranslate(0.25, 0), texels, false},
      {"off by less than filtering tells apart", QTransform::fromTranslate(2.0001, 3), texels, true},
      {"scaled", QTransform::fromScale(1.02, 1.02), texels, false},
      {"drawn at twice the pixels, from a texture twice the size", QTransform::fromScale(2, 2), QRectF(0, 0, 80, 60),
       true},
      {"mirrored on whole pixels", QTransform(-1, 0, 0, 1, 100, 0), texels, true},
      {"turned", QTransform().rotate(90), texels, false},
      {"turned a little", QTransform().rotate(0.5), texels, false},
      {"from a texture a pixel wider", QTransform(), QRectF(0, 0, 41, 30), false},
      {"from half a texel in", QTransform(), QRectF(0.5, 0, 40, 30), false},
      {"from whole texels further in", QTransform(), QRectF(7, 3, 40, 30), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ui::OnPixelGrid(c.to_pixels, patch, c.texels), c.on);
  }
}

TEST(PixelGridTest, OnlyAMoveOfAFractionOfAPixelOrAScaleOrTurnCanTakeAPatchOnToTheGridOrOffIt) {
  const QTransform drawn = QTransform::fromTranslate(100, 200);
  struct Case {
    const char* what;
    QTransform now;
    bool same;
  } cases[] = {
      {"standing", drawn, true},
      {"scrolled by whole pixels", QTransform::fromTranslate(100, 182), true},
      {"scrolled by a fraction", QTransform::fromTranslate(100, 182.4f), false},
      {"scaled", QTransform::fromScale(0.9, 0.9) * drawn, false},
      // A shrunk item standing still, its map worked out from its parent's in single precision.
      {"scaled by a single precision's hair", QTransform(1.0000006, 0, 0, 0.9999994, 100, 200), true},
      {"scaled by a thousandth", QTransform(1.001, 0, 0, 1, 100, 200), false},
      {"turned", QTransform().rotate(3) * drawn, false},
      {"sheared", QTransform(1, 0.5, 0, 1, 100, 200), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ui::SameGrid(c.now, drawn), c.same);
  }
  // Drawn a quarter of a pixel off the grid, and moved by whole pixels from there.
  EXPECT_TRUE(ui::SameGrid(QTransform::fromTranslate(1.25, 0), QTransform::fromTranslate(0.25, 0)));
  EXPECT_TRUE(ui::SameGrid(QTransform::fromTranslate(0, 2.25), QTransform::fromTranslate(0, 0.25)));
  const QTransform turned = QTransform().rotate(30) * drawn;
  EXPECT_TRUE(ui::SameGrid(turned, turned));
  EXPECT_FALSE(ui::SameGrid(QTransform().rotate(30) * QTransform::fromTranslate(101, 200), turned));
}

TEST(PixelGridTest, AShrunkItemStaysOnItsGridOfTexelsOnlyWhenItMovesByWholeTexels) {
  // A row of a panel shrunk to fit a 4:3 window: 0.711 texels a unit, each texel 0.892 of a pixel.
  constexpr qreal kDensity = 0.711111;
  constexpr qreal kScale = 0.63453;
  constexpr qreal kTexel = kScale / kDensity;
  const QTransform drawn(kScale, 0, 0, kScale, 220.116, 300.5);
  const auto moved = [&](qreal across, qreal down) {
    return QTransform(kScale, 0, 0, kScale, drawn.dx() + across, drawn.dy() + down);
  };
  struct Case {
    const char* what;
    QTransform now;
    bool same;
  } cases[] = {
      {"standing", drawn, true},
      {"scrolled by whole texels", moved(0, -15 * kTexel), true},
      {"scrolled by whole texels, as kept in single precision", moved(0, -15.0004 * kTexel), true},
      {"taken to the other end of the list, a fifth of a texel off", moved(0, 520.2 * kTexel), false},
      {"moved across by half a texel", moved(0.5 * kTexel, 0), false},
      // A whole pixel is not a whole texel of the shrunk grid.
      {"moved by a whole pixel", moved(0, 1), false},
      // A screen popping up scales it each frame: drawn as it is, and put on its pixels once it stands unscaled.
      {"scaled otherwise", QTransform(kScale * 0.9, 0, 0, kScale * 0.9, drawn.dx() + 0.3, drawn.dy()), true},
      {"turned", QTransform().rotate(3) * drawn, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ui::SameTexelGrid(c.now, drawn, kDensity), c.same);
  }
  // Without a density there is no grid of texels to leave.
  EXPECT_TRUE(ui::SameTexelGrid(moved(0, 0.5), drawn, 0));
}

TEST(PixelGridTest, EachPatchHasItsOwnBit) {
  ui::GridPatches patches;
  patches.push_back({QRectF(0, 0, 10, 10), QRectF(0, 0, 10, 10)});
  // The stretched middle of a plate: more pixels than texels.
  patches.push_back({QRectF(10, 0, 200, 10), QRectF(10, 0, 6, 10)});
  patches.push_back({QRectF(210, 0, 10, 10), QRectF(16, 0, 10, 10)});
  EXPECT_EQ(ui::OnPixelGrid(QTransform::fromTranslate(5, 6), patches), 0b101u);
  EXPECT_EQ(ui::OnPixelGrid(QTransform::fromTranslate(5.5, 6), patches), 0u);
  // Past the 64th, none is on it.
  ui::GridPatches many = {patches[1]};
  for (int more = 0; more < 72; ++more) many.push_back(patches.front());
  EXPECT_EQ(ui::OnPixelGrid(QTransform(), many), ~quint64{1});
}

// A bubble of the lobby's sea under a screen's scrim rises by fractions of a pixel in every frame, where the window
// shows it only through a snapshot that a drag does not take again: it waits, drawn as it was, until a frame shows it.
TEST(PixelGridTest, AnItemThatAMoveWouldDrawAgainWaitsWhileNoPictureOfTheFrameShowsIt) {
  constexpr qreal kDensity = 1;
  const QTransform drawn = QTransform::fromTranslate(100, 200);
  ui::GridPatches patches;
  patches.push_back({QRectF(0, 0, 20, 20), QRectF(0, 0, 20, 20)});
  const quint64 on_grid = ui::OnPixelGrid(drawn, patches);
  // A picture stretched over more pixels than its texels is never on the grid, wherever it moves.
  ui::GridPatches stretched;
  stretched.push_back({QRectF(0, 0, 40, 20), QRectF(0, 0, 20, 20)});
  const QTransform risen = QTransform::fromTranslate(100.2, 199.37);
  struct Case {
    const char* what;
    QTransform was;
    QTransform now;
    bool put_on_pixels;
    const ui::GridPatches& patches;
    quint64 on_grid;
    ui::GridCheck shown;
    ui::GridCheck unseen;
  } cases[] = {
      {"a plate risen by a fraction of a pixel", drawn, risen, true, patches, on_grid, ui::GridCheck::Draws,
       ui::GridCheck::Waits},
      {"a plate moved by whole pixels", drawn, QTransform::fromTranslate(97, 180), true, patches, on_grid,
       ui::GridCheck::Stays, ui::GridCheck::Stays},
      {"a picture whose patch leaves the grid", drawn, risen, false, patches, on_grid, ui::GridCheck::Draws,
       ui::GridCheck::Waits},
      {"a picture whose patch comes onto the grid", risen, drawn, false, patches, 0, ui::GridCheck::Draws,
       ui::GridCheck::Waits},
      {"a stretched picture moved by a fraction", drawn, risen, false, stretched, 0, ui::GridCheck::Follows,
       ui::GridCheck::Follows},
      {"a plate scaled as its screen pops up", drawn, QTransform::fromScale(0.9, 0.9) * drawn, true, patches, on_grid,
       ui::GridCheck::Draws, ui::GridCheck::Waits},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ui::CheckMove(c.now, c.was, c.put_on_pixels, kDensity, c.patches, c.on_grid, true), c.shown);
    EXPECT_EQ(ui::CheckMove(c.now, c.was, c.put_on_pixels, kDensity, c.patches, c.on_grid, false), c.unseen);
  }
  // A plate that waited keeps the map that it was drawn under, and the first frame that shows it draws it again
  // unless it came back onto that grid meanwhile.
  EXPECT_EQ(ui::CheckMove(risen, drawn, true, kDensity, patches, on_grid, false), ui::GridCheck::Waits);
  EXPECT_EQ(ui::CheckMove(QTransform::fromTranslate(100.7, 190.1), drawn, true, kDensity, patches, on_grid, true),
            ui::GridCheck::Draws);
  EXPECT_EQ(ui::CheckMove(QTransform::fromTranslate(102, 177), drawn, true, kDensity, patches, on_grid, true),
            ui::GridCheck::Stays);
}

TEST(PixelGridTest, ALengthComesToTheNearestWholeNumberOfPixels) {
  struct Case {
    float units;
    double pixels_per_unit;
    float whole;
  } cases[] = {
      {16.837f, 1, 17}, {-503.4f, 1, -503},    {10, 1.5, 10}, {10.2f, 1.5, 10}, {10.4f, 1.5, 10.0f + 2.0f / 3},
      {7.3f, 2, 7.5f},  {12.345f, 0, 12.345f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.units << " units at " << c.pixels_per_unit << " pixels a unit");
    EXPECT_NEAR(screen::ToWholePixels(c.units, c.pixels_per_unit), c.whole, 1e-4);
  }
}

}  // namespace
}  // namespace coral

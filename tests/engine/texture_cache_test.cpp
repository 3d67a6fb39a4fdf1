// The window's shared textures: an opaque picture is drawn without blending, whatever format it was painted in.
#include "engine/widgets/qt/texture_cache.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QQuickWindow>
#include <QSGTexture>

#include "engine/node.h"
#include "engine/runtime.h"
#include "engine/widgets/qt/window_service.h"
#include "tests/harness/engine/engine_test.h"

namespace coral {
namespace {

class TextureCacheTest : public test::EngineTest {};

TEST_F(TextureCacheTest, APictureKeepsItsAlphaChannelOnlyWhereSomePixelLetsLightThrough) {
  Make("Item { width: 100; height: 100 }");
  Step();
  auto& cache = ui::WindowService<ui::TextureCache>(*Runtime::Get().window);
  struct Case {
    const char* what;
    QImage::Format format;
    QRgb fill;
    QRgb last_pixel;
    bool alpha;
  };
  const Case cases[] = {
      {"all opaque, premultiplied", QImage::Format_ARGB32_Premultiplied, 0xff2060a0, 0xff2060a0, false},
      {"all opaque, straight", QImage::Format_ARGB32, 0xff2060a0, 0xff2060a0, false},
      {"opaque but its last pixel", QImage::Format_ARGB32_Premultiplied, 0xff2060a0, 0xfe1f5f9f, true},
      {"opaque but its last pixel, which is clear", QImage::Format_ARGB32_Premultiplied, 0xff2060a0, 0, true},
      {"all clear", QImage::Format_ARGB32_Premultiplied, 0, 0, true},
      {"painted without alpha", QImage::Format_RGB32, 0xff2060a0, 0xff2060a0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QImage image(32, 24, c.format);
    image.fill(c.fill);
    image.setPixel(31, 23, c.last_pixel);
    const ui::TexturePtr texture = cache.Upload(image);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->hasAlphaChannel(), c.alpha);
    EXPECT_EQ(texture->textureSize(), image.size());
  }
}

// A picture of its own, a label's, goes up cut to its pixels that show and one clear pixel around them, and says which
// part of the whole it holds, so that drawn over that part it shows what the whole showed.
TEST_F(TextureCacheTest, APictureOfItsOwnIsCutToWhatShowsWithAClearPixelAround) {
  Make("Item { width: 100; height: 100 }");
  Step();
  auto& cache = ui::WindowService<ui::TextureCache>(*Runtime::Get().window);
  struct Case {
    const char* what;
    QRect ink;
    QRect kept;
  };
  const Case cases[] = {
      {"ink in the middle", QRect(10, 6, 20, 8), QRect(9, 5, 22, 10)},
      {"ink against the top left corner", QRect(0, 0, 5, 3), QRect(0, 0, 6, 4)},
      {"ink against the bottom right corner", QRect(35, 17, 5, 3), QRect(34, 16, 6, 4)},
      {"ink everywhere", QRect(0, 0, 40, 20), QRect(0, 0, 40, 20)},
      {"one faint pixel", QRect(20, 10, 1, 1), QRect(19, 9, 3, 3)},
      {"no ink at all", QRect(), QRect(0, 0, 1, 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QImage image(40, 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    for (int y = c.ink.top(); y <= c.ink.bottom(); ++y) {
      for (int x = c.ink.left(); x <= c.ink.right(); ++x)
        image.setPixel(x, y, c.ink.width() == 1 ? 0x01010101 : 0x80402010);
    }
    const ui::TextureCache::Trimmed cut = cache.UploadTrimmed(image);
    ASSERT_TRUE(cut.texture);
    EXPECT_EQ(cut.texture->textureSize(), c.kept.size());
    EXPECT_EQ(cut.part, QRectF(c.kept.x() / 40.0, c.kept.y() / 20.0, c.kept.width() / 40.0, c.kept.height() / 20.0));
  }
}

}  // namespace
}  // namespace coral

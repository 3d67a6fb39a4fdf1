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

}  // namespace
}  // namespace coral

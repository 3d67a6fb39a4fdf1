// The room's sea on the canvas of each shape of window: the stage's edges on the canvas's, at 16:9 the stage itself.
#include "room/model/sea_stage.h"

#include <gtest/gtest.h>

#include "base/format.h"
#include "engine/screen.h"

namespace coral {
namespace {

TEST(Sea, TheStagesEdgesLieOnTheCanvasesAtEveryShapeAndSixteenNinthsIsTheStage) {
  struct Case {
    Vec2 window;
    Vec2 stretch;
  };
  const Case cases[] = {{{1024, 768}, {0.75f, 1}},
                        {{1280, 720}, {1, 1}},
                        {{1920, 1080}, {1, 1}},
                        {{2400, 1080}, {1.25f, 1}},
                        {{2520, 1080}, {1.3125f, 1}}};
  for (const Case& c : cases) {
    const Vec2 canvas = screen::CanvasFor(c.window, false);
    SCOPED_TRACE(Format("{0}x{1}", c.window.x, c.window.y));
    EXPECT_EQ(sea::Stretch(canvas), c.stretch);
    // The top right corner of the stage, and its bottom left.
    EXPECT_EQ(sea::OnCanvas({960, 540, 0}, canvas), Vec3(canvas / 2.0f, 0));
    EXPECT_EQ(sea::OnCanvas({-960, -540, 0}, canvas), Vec3(-canvas / 2.0f, 0));
    // A path's first point, beyond the stage's left edge by a sixth of its width less a little, lies as far beyond the
    // canvas's by its own width: the fish is as long out of sight at every shape. Its depth is kept.
    const Vec3 start = sea::OnCanvas({-1260, 390, -35}, canvas);
    EXPECT_FLOAT_EQ((-canvas.x / 2 - start.x) / canvas.x, 300.0f / 1920);
    EXPECT_FLOAT_EQ(start.y, 390);
    EXPECT_FLOAT_EQ(start.z, -35);
  }
  // At 16:9 the sea is the stage, place for place.
  for (const Vec3 point : {Vec3(-1260, 390, -35), Vec3(2000, -900, 0), Vec3(0)}) {
    EXPECT_EQ(sea::OnCanvas(point, {1920, 1080}), point);
  }
}

}  // namespace
}  // namespace coral

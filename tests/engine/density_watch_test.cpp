// The pixels an item is drawn at: the window's fit to the canvas, enlarged in coarse steps as the item is scaled up,
// and an item drawn again once its scale calls for another density, however many items there are.
#include "engine/widgets/qt/density_watch.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QTransform>
#include <algorithm>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/runtime.h"
#include "engine/screen.h"
#include "engine/widgets/qt/raster_item.h"
#include "engine/widgets/qt/window_service.h"
#include "tests/harness/engine/engine_test.h"

namespace coral {
namespace {

class DensityWatchTest : public test::EngineTest {
 protected:
  // Frames drawn as the window draws them.
  void DrawFrames(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      Step();
      Runtime::Get().window->grabWindow();
    }
  }
};

TEST_F(DensityWatchTest, AnItemsDensityIsTheWindowsFitInHalfStepsOfItsEnlargement) {
  Node& node = Make("Item {}");
  QQuickWindow& window = *node.Item().window();
  const ui::DensityWatch& watch = ui::WindowService<ui::DensityWatch>(window);
  struct Case {
    int width;
    int height;
    qreal scale;
    // Of the window's fit: the pixels to a canvas unit that the window's narrower ratio to the canvas gives.
    qreal zoom;
  };
  const std::vector<Case> cases = {
      {1920, 1080, 1, 1},
      // Shrunk, it keeps the window's fit; enlarged, the nearest half step, up to three times.
      {1920, 1080, 0.3, 1},
      {1920, 1080, 1.2, 1},
      {1920, 1080, 1.25, 1.5},
      {1920, 1080, 1.7, 1.5},
      {1920, 1080, 2, 2},
      {1920, 1080, 2.8, 3},
      {1920, 1080, 8, 3},
      {960, 540, 0.5, 1},
      {960, 540, 1, 1},
      {960, 540, 2, 2},
      {960, 540, 1.3, 1.5},
      {960, 1080, 1, 1},
      {3000, 1000, 1, 1},
      {1, 1, 1, 1},
  };
  for (const Case& it : cases) {
    ResizeWindow(it.width, it.height);
    const Vec2 canvas = screen::Size();
    const qreal fit = std::min(it.width / qreal(canvas.x), it.height / qreal(canvas.y));
    const std::string what =
        std::to_string(it.width) + "x" + std::to_string(it.height) + " at " + std::to_string(it.scale);
    EXPECT_NEAR(watch.DensityAt(QTransform::fromScale(it.scale * fit, it.scale * fit)), it.zoom * fit, 1e-6) << what;
    // Turned, a map's scale is its longer axis's.
    EXPECT_NEAR(watch.DensityAt(QTransform().rotate(40).scale(it.scale * fit, it.scale * fit / 2)), it.zoom * fit, 1e-6)
        << what << ", turned";
  }
  ResizeWindow(1920, 1080);
  EXPECT_NEAR(watch.DensityAt(QTransform()), 1, 1e-6) << "a unit a pixel in a window of the canvas's size";
  ResizeWindow(960, 540);
  EXPECT_NEAR(watch.DensityAt(QTransform::fromScale(0.5, 0.5)), 0.5, 1e-6) << "half the window, half the pixels";
}

TEST_F(DensityWatchTest, ALoneItemScaledUpAndDownIsDrawnAgainEachTime) {
  Node& node = Make("Item { Label { objectName: \"label\"; text: \"x\"; size: 20 } }");
  auto* label = qobject_cast<ui::RasterItem*>(&node.Child("label").Item());
  ASSERT_NE(label, nullptr);
  for (const qreal scale : {2.0, 3.0, 1.0}) {
    node.Item().setScale(scale);
    DrawFrames(3);
    EXPECT_NEAR(label->Density(), scale, 1e-9) << scale;
  }
}

TEST_F(DensityWatchTest, AnItemScaledUpIsDrawnAgainAtItsNewDensityUnlessHidden) {
  // More labels than are checked in one frame.
  std::string labels;
  for (int i = 0; i < 40; ++i) labels += "Label { text: \"" + std::to_string(i) + "\"; size: 20 }\n";
  Node& node = Make("Item { width: 400; height: 400\n Item { objectName: \"group\"\n" + labels +
                    " Label { objectName: \"hidden\"; text: \"h\"; size: 20 } } }");
  QQuickItem& group = *node.Item().findChild<QQuickItem*>("group");
  auto* hidden = qobject_cast<ui::RasterItem*>(&node.Child("hidden").Item());
  ASSERT_NE(hidden, nullptr);
  std::vector<ui::RasterItem*> items;
  for (QQuickItem* child : group.childItems()) {
    auto* raster = qobject_cast<ui::RasterItem*>(child);
    if (raster != nullptr && raster != hidden) items.push_back(raster);
  }
  ASSERT_EQ(items.size(), 40u);
  DrawFrames(3);
  for (const ui::RasterItem* item : items) ASSERT_NEAR(item->Density(), 1, 1e-9);

  hidden->setVisible(false);
  group.setScale(2);
  DrawFrames(4);
  for (const ui::RasterItem* item : items) EXPECT_NEAR(item->Density(), 2, 1e-9) << "each drawn again";
  EXPECT_NEAR(hidden->Density(), 1, 1e-9) << "what is hidden is not drawn again";
  hidden->setVisible(true);
  DrawFrames(4);
  EXPECT_NEAR(hidden->Density(), 2, 1e-9) << "drawn again once shown";
}

}  // namespace
}  // namespace coral

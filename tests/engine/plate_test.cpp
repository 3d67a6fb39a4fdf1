// A plate says which part of it is opaque, so that what lies under that part need not be drawn: the claim is held to
// the picture, drawn over two backgrounds, which agree wherever it holds.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QRectF>
#include <string>

#include "engine/node.h"
#include "engine/runtime.h"
#include "tests/harness/engine/engine_test.h"

namespace coral {
namespace {

class PlateTest : public test::EngineTest {
 protected:
  QImage DrawnOver(const char* background, const std::string& plate) {
    Node& made = Make(std::string("Item { width: 1920; height: 1080\n Rectangle { anchors.fill: parent; color: \"") +
                      background + "\" }\n Plate { objectName: \"plate\"; x: 100.5; y: 80; " + plate + " } }");
    Step();
    const QRectF area = made.Find("plate")->Item().property("opaqueArea").toRectF();
    area_ = made.Find("plate")->Item().mapRectToScene(area);
    QImage image = Runtime::Get().window->grabWindow();
    made.Destroy();
    Step();
    return image;
  }
  QRectF area_;
};

TEST_F(PlateTest, TheOpaqueAreaIsTheStraightMiddleOfAWidePlateOfOpaqueColoursAndNothingLetsTheBackgroundThrough) {
  struct Case {
    const char* plate;
    bool opaque;
  } cases[] = {
      {"width: 1400; height: 840; radius: 40; edgeWidth: 6; lip: 8; kind: Theme.panel", true},
      {"width: 1300; height: 120; kind: Theme.card; gloss: 0.3", true},
      {"width: 1300; height: 120; kind: Theme.card; color: \"#80ffffff\"", false},
      {"width: 1300; height: 120; kind: Theme.card; gradientTop: \"#80ffffff\"; gradientBottom: \"white\"", false},
      {"width: 1300; height: 600; kind: Theme.well", false},
      {"width: 1300; height: 120; kind: Theme.card; lip: 8; lipColor: \"#40000000\"", false},
      {"width: 1300; height: 120; kind: Theme.card; edgeColor: \"#40ffffff\"", false},
      {"width: 1300; height: 120; kind: Theme.card; fillAmount: 0.5", false},
      {"width: 1300; height: 120; kind: Theme.card; fillMethod: Plate.Radial", false},
      {"width: 200; height: 120; kind: Theme.card", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plate);
    const QImage red = DrawnOver("#ff0000", c.plate);
    const QRectF area = area_;
    const QImage green = DrawnOver("#00ff00", c.plate);
    EXPECT_EQ(!area.isEmpty(), c.opaque);
    int through = 0;
    const QRect pixels = area.toAlignedRect() & red.rect();
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
      for (int x = pixels.left(); x <= pixels.right(); ++x) {
        // A pixel whose middle lies in the area.
        if (!area.contains(QPointF(x + 0.5, y + 0.5))) continue;
        if (red.pixel(x, y) != green.pixel(x, y)) ++through;
      }
    }
    EXPECT_EQ(through, 0) << "pixels of the opaque area that show what lies under it";
  }
}

}  // namespace
}  // namespace coral

// What lies under an opaque cover over the whole window is not drawn. (What a scrim does is looked at in a window
// drawn through OpenGL, by the hall's benchmark.)
#include "engine/qt/covers.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <string>

#include "engine/node.h"
#include "engine/runtime.h"
#include "tests/harness/engine/engine_test.h"

namespace coral {
namespace {

class CoversTest : public test::EngineTest {
 protected:
  QColor PixelAt(int x, int y) const { return Runtime::Get().window->grabWindow().pixelColor(x, y); }
};

// The cover is declared opaque but lets half of what lies under it through, so that the picture tells whether that
// was drawn: blue over black where it was left out, blue over red where it was drawn.
TEST_F(CoversTest, WhatAnOpaqueCoverOverTheWholeWindowHidesIsLeftOutAndAnythingLessDrawsIt) {
  struct Case {
    const char* cover;
    bool hides;
  } cases[] = {
      {"anchors.fill: parent", true},
      {"x: -50; y: -50; width: 2100; height: 1200", true},
      {"width: 1900; height: 1080", false},
      {"anchors.fill: parent; opacity: 0.99", false},
      {"anchors.fill: parent; visible: false", false},
  };
  for (const Case& c : cases) {
    Node& made = Make(std::string(R"(
      Item {
        width: 1920; height: 1080
        Rectangle { objectName: "under"; anchors.fill: parent; color: "#ff0000" }
        Item { Rectangle { objectName: "cover"; color: "#800000ff"; Node.cover: Node.Opaque; )") +
                      c.cover + R"( } anchors.fill: parent }
      })");
    Step();
    const QColor drawn = PixelAt(960, 540);
    EXPECT_EQ(drawn.red() > 100, !c.hides) << c.cover << ": " << drawn.name().toStdString();
    EXPECT_EQ(drawn.blue() > 100, !std::string(c.cover).ends_with("false")) << c.cover;
    EXPECT_EQ(Runtime::Get().tree->WindowCovers().HiddenCount(), c.hides ? 1 : 0) << c.cover;
    made.Destroy();
    Step();
  }
  EXPECT_EQ(Runtime::Get().tree->WindowCovers().HiddenCount(), 0) << "a cover that went leaves nothing hidden";
}

}  // namespace
}  // namespace coral

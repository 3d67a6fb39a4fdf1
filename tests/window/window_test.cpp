// A real window on a real X display: it letterboxes the logical screen, whatever its shape, and clicks land where
// the player sees the widgets. Runs under Xvfb; xdotool moves the X server's own pointer.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQuickWindow>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "base/format.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/runtime.h"
#include "engine/screen.h"
#include "engine/template.h"
#include "tests/support/folders.h"
#include "tests/support/x_window.h"

namespace coral {
namespace {

constexpr char kTitle[] = "Coral Gunner window test";

class WindowTest : public testing::Test {
 protected:
  void SetUp() override {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display: run it under xvfb-run";
    Engine::Options options;
    options.title = kTitle;
    options.kit_folder = (test::SourceFolder() / "assets/kit").string();
    engine_ = std::make_unique<Engine>(options);
    const std::filesystem::path file = folder_.Path() / "Targets.qml";
    // Three targets: one in each corner of the logical screen that a letterbox could push out of place, one central.
    std::ofstream(file) << R"(import QtQuick
import Coral.Kit
Item {
  anchors.fill: parent
  Rectangle { anchors.fill: parent; color: "#0a3576" }
  Button { objectName: "topLeft"; x: 0; y: 0; text: "左上" }
  Button { objectName: "middle"; anchors.centerIn: parent; text: "中间" }
  Button { objectName: "bottomRight"; anchors { right: parent.right; bottom: parent.bottom } text: "右下" }
})";
    targets_ = &Template::Load(file.string())->Instantiate();
    for (const char* name : {"topLeft", "middle", "bottomRight"}) {
      Node& target = targets_->Child(name);
      target.OnPointer(PointerKind::Click, target, [this, name](const PointerEvent&) { clicked_ += name; });
    }
    Runtime::Get().window->show();
    Settle();
    window_ = test::XWindow::Find(Format("--name '{0}'", kTitle), std::chrono::seconds(0));
  }

  void TearDown() override { engine_.reset(); }

  // Lets X and Qt deliver what is pending, a frame at a time, until `done` holds; on a busy machine X takes its time.
  void Settle(const std::function<bool()>& done = {}) {
    constexpr int kLeastFrames = 30;
    constexpr int kMostFrames = 300;
    for (int i = 0; i < kMostFrames && (i < kLeastFrames || (done && !done())); ++i) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      engine_->Step(1.0f / 60);
    }
  }

  void ResizeTo(int width, int height) {
    window_->Resize(width, height);
    const QQuickWindow& window = *Runtime::Get().window;
    Settle([&] { return window.width() == width && window.height() == height; });
    ASSERT_EQ(window.width(), width);
    ASSERT_EQ(window.height(), height);
  }

  // Clicks through the X server at a point of the window, in the window's own pixels.
  std::string ClickWindowAt(Vec2 point) {
    clicked_.clear();
    window_->MoveTo(point);
    window_->Do("click 1");
    Settle([this] { return !clicked_.empty(); });
    return clicked_;
  }

  // Where the middle of a target is drawn, in window pixels, worked out from the letterbox alone.
  Vec2 Drawn(const char* name, int width, int height) const {
    const Node& target = targets_->Child(name);
    const Rect rect = target.LocalRect();
    const Vec2 screen_point =
        Screen::FromWorld(target.LocalToWorld({rect.x + rect.width / 2, rect.y + rect.height / 2}));
    return test::LetterboxPixel(screen_point, Screen::Size(), Vec2(width, height));
  }

  void Picture(const std::string& name) { window_->Picture(test::ScreensFolder() / (name + ".png")); }

  test::TempFolder folder_;
  std::unique_ptr<Engine> engine_;
  Node* targets_ = nullptr;
  std::optional<test::XWindow> window_;
  std::string clicked_;
};

TEST_F(WindowTest, ClicksLandOnTheWidgetsInEveryShapeOfWindow) {
  struct Shape {
    int width;
    int height;
  };
  // The size a desktop opens at, a phone held sideways (19.5:9), and a tall one, letterboxed top and bottom.
  for (const Shape shape : {Shape{1280, 720}, Shape{1560, 720}, Shape{720, 1000}}) {
    SCOPED_TRACE(Format("{0}x{1}", shape.width, shape.height));
    ResizeTo(shape.width, shape.height);
    for (const char* name : {"topLeft", "middle", "bottomRight"}) {
      EXPECT_EQ(ClickWindowAt(Drawn(name, shape.width, shape.height)), name);
    }
    Picture(Format("window_{0}x{1}", shape.width, shape.height));
  }
}

TEST_F(WindowTest, TheBarsOfTheLetterboxCatchNothing) {
  ResizeTo(1560, 720);
  // The logical screen is 1280 wide at this height: 140 pixels of bar on each side.
  const Vec2 top_left = Drawn("topLeft", 1560, 720);
  EXPECT_NEAR(top_left.x, 140 + 115 * 720.0 / 1080, 2);
  EXPECT_EQ(ClickWindowAt({70, top_left.y}), "");
  EXPECT_EQ(ClickWindowAt(top_left), "topLeft");
}

}  // namespace
}  // namespace coral

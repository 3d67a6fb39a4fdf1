// A real window on a real X display: the canvas takes its shape, with bars only beyond the shapes it takes, and clicks
// land where the player sees the widgets. Runs under Xvfb; xdotool moves the X server's own pointer.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQuickWindow>
#include <QScreen>
#include <chrono>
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
    // Three targets: one in each corner of the canvas that a wrong fit could push out of place, one central.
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
    // Counted by the wall clock, not by frames: a loaded X server answers a resize after seconds, however few frames.
    constexpr auto kLongest = std::chrono::seconds(15);
    const auto until = std::chrono::steady_clock::now() + kLongest;
    for (int i = 0; i < kLeastFrames || (done && !done() && std::chrono::steady_clock::now() < until); ++i) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      engine_->Step(1.0f / 60);
    }
  }

  void ResizeTo(int width, int height) {
    const QQuickWindow& window = *Runtime::Get().window;
    // X may answer a resize that comes while Qt still settles the last one with the old size: ask once more then.
    for (int attempt = 0; attempt < 4 && (window.width() != width || window.height() != height); ++attempt) {
      window_->Resize(width, height);
      Settle([&] { return window.width() == width && window.height() == height; });
    }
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

  // Where the middle of a target is drawn, in window pixels, worked out from the canvas's fit alone.
  Vec2 Drawn(const char* name, int width, int height) const {
    const Node& target = targets_->Child(name);
    const Rect rect = target.LocalRect();
    const Vec2 screen_point =
        screen::FromWorld(target.LocalToWorld({rect.x + rect.width / 2, rect.y + rect.height / 2}));
    return test::LetterboxPixel(screen_point, screen::Size(), Vec2(width, height));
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
  // A tablet (4:3), the size a desktop opens at, the shapes of most phones (20:9) and the widest (21:9), all filled;
  // and a tall window, which shows the narrowest canvas with bars above and below.
  for (const Shape shape :
       {Shape{1024, 768}, Shape{1280, 720}, Shape{2400, 1080}, Shape{2520, 1080}, Shape{720, 1000}}) {
    SCOPED_TRACE(Format("{0}x{1}", shape.width, shape.height));
    ResizeTo(shape.width, shape.height);
    EXPECT_EQ(screen::Size(), screen::CanvasFor(Vec2(shape.width, shape.height), false));
    for (const char* name : {"topLeft", "middle", "bottomRight"}) {
      EXPECT_EQ(ClickWindowAt(Drawn(name, shape.width, shape.height)), name);
    }
    Picture(Format("window_{0}x{1}", shape.width, shape.height));
  }
}

TEST_F(WindowTest, TheWindowFillsToItsEdgesWithinTheShapesAndBeyondThemTheBarsCatchNothing) {
  ResizeTo(2400, 1080);
  EXPECT_NEAR(Drawn("topLeft", 2400, 1080).x, 115, 2) << "the button's middle, 115 units from the left edge";
  ResizeTo(1900, 700);
  // Wider than 21:9: the canvas is 2520 units at 700/1080 of a pixel each, 1633 pixels, with 133 of bar each side.
  EXPECT_EQ(screen::Size(), Vec2(2520, 1080));
  const Vec2 top_left = Drawn("topLeft", 1900, 700);
  EXPECT_NEAR(top_left.x, 133.3 + 115 * 700.0 / 1080, 2);
  EXPECT_EQ(ClickWindowAt({60, top_left.y}), "");
  EXPECT_EQ(ClickWindowAt(top_left), "topLeft");
}

TEST_F(WindowTest, F11FillsTheDisplayAndTheCanvasFollows) {
  ResizeTo(1280, 720);
  window_->Do("key F11");
  const QQuickWindow& window = *Runtime::Get().window;
  Settle([&] { return window.width() != 1280; });
  EXPECT_TRUE(engine_->IsFullScreen());
  EXPECT_EQ(window.size(), window.screen()->size());
  EXPECT_EQ(screen::Size(), screen::CanvasFor(Vec2(window.width(), window.height()), false));
  EXPECT_EQ(ClickWindowAt(Drawn("bottomRight", window.width(), window.height())), "bottomRight");
  window_->Do("key F11");
  Settle([&] { return window.width() == 1280; });
  EXPECT_FALSE(engine_->IsFullScreen());
  EXPECT_EQ(window.width(), 1280);
}

}  // namespace
}  // namespace coral

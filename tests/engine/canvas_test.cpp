// The canvas takes the window's shape: no bars from 4:3 to 21:9, and a tap lands on what the window shows.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickGraphicsConfiguration>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/format.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/runtime.h"
#include "engine/scenes.h"
#include "engine/screen.h"
#include "tests/harness/engine/engine_test.h"

namespace coral {
namespace {

TEST(CanvasShape, TheShortSideIsTheReferenceAndTheLongOneFollowsTheWindowWithinItsShapes) {
  struct Case {
    Vec2 window;
    bool portrait;
    Vec2 canvas;
  };
  const Case cases[] = {
      {{1024, 768}, false, {1440, 1080}},   // a tablet, 4:3
      {{1280, 720}, false, {1920, 1080}},   // 16:9 at any size is the reference itself
      {{1920, 1080}, false, {1920, 1080}},  //
      {{2400, 1080}, false, {2400, 1080}},  // most phones, 20:9
      {{2520, 1080}, false, {2520, 1080}},  // 21:9, the widest
      {{1560, 720}, false, {2340, 1080}},   // 19.5:9 at a third less
      {{3000, 1000}, false, {2520, 1080}},  // wider than 21:9: held there, with bars at the sides
      {{1000, 1000}, false, {1440, 1080}},  // narrower than 4:3: held there, with bars above and below
      {{1080, 2400}, true, {1080, 2400}},   // a phone held upright
      {{1080, 1920}, true, {1080, 1920}},   //
      {{1280, 720}, true, {1080, 1440}},    // a desktop window that cannot turn: the narrowest upright canvas
      {{0, 720}, false, {1920, 1080}},      // a window with no size yet keeps the reference
      {{1024, 0}, false, {1920, 1080}},     //
      {{0.5f, 720}, false, {1440, 1080}},   // a window of less than a pixel each way has a size
      {{1024, 0.5f}, false, {2520, 1080}},  //
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Format("{0}x{1}{2}", c.window.x, c.window.y, c.portrait ? " upright" : ""));
    EXPECT_EQ(screen::CanvasFor(c.window, c.portrait), c.canvas);
  }
}

class CanvasTest : public test::EngineTest {
 protected:
  // A sea-coloured screen with a button in each corner it belongs to and one in the middle.
  void SetUp() override {
    made_ = &Make(R"(
      Item {
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: "#0a3576" }
        Button { objectName: "topLeft"; anchors { left: parent.left; top: parent.top } text: "左上" }
        Button { objectName: "middle"; anchors.centerIn: parent; text: "中间" }
        Button { objectName: "bottomRight"; anchors { right: parent.right; bottom: parent.bottom } text: "右下" }
      })");
    for (const char* name : {"topLeft", "middle", "bottomRight"}) {
      Node& target = made_->Child(name);
      target.OnPointer(PointerKind::Click, target, [this, name](const PointerEvent&) { clicked_ += name; });
    }
    Step();
  }

  // A click at a pixel of the window, as the desktop or the phone would send it.
  std::string ClickPixel(Vec2 pixel) {
    clicked_.clear();
    QQuickWindow* window = Runtime::Get().window.get();
    const QPointF at(pixel.x, pixel.y);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, at, at, at, Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QCoreApplication::sendEvent(window, &event);
      Step();
    }
    return clicked_;
  }

  Node* made_ = nullptr;
  std::string clicked_;
};

TEST_F(CanvasTest, EveryShapeOfWindowIsFilledAndTapsLandOnWhatIsShown) {
  struct Shape {
    int width;
    int height;
  };
  for (const Shape shape :
       {Shape{1024, 768}, Shape{1280, 720}, Shape{1920, 1080}, Shape{2400, 1080}, Shape{2520, 1080}}) {
    SCOPED_TRACE(Format("{0}x{1}", shape.width, shape.height));
    ResizeWindow(shape.width, shape.height);
    const Vec2 canvas = screen::CanvasFor(Vec2(shape.width, shape.height), false);
    EXPECT_EQ(screen::Size(), canvas);
    EXPECT_EQ(made_->Size(), canvas) << "the screen that fills its parent fills the canvas";

    // No bars: the sea reaches every corner of the picture.
    const QImage picture = Runtime::Get().window->grabWindow();
    ASSERT_EQ(picture.size(), QSize(shape.width, shape.height));
    for (const QPoint corner : {QPoint(0, shape.height / 2), QPoint(shape.width - 1, shape.height / 2),
                                QPoint(shape.width / 2, 0), QPoint(shape.width / 2, shape.height - 1)}) {
      EXPECT_EQ(picture.pixelColor(corner), QColor("#0a3576")) << "at " << corner.x() << "," << corner.y();
    }

    // The buttons sit in the window's corners, and a click a little inside each corner reaches the one drawn there.
    const float pixels_per_unit = static_cast<float>(shape.height) / canvas.y;
    const float inset = 20 * pixels_per_unit;
    EXPECT_EQ(ClickPixel({inset, inset}), "topLeft");
    EXPECT_EQ(ClickPixel({shape.width - inset, shape.height - inset}), "bottomRight");
    EXPECT_EQ(ClickPixel({shape.width / 2.0f, shape.height / 2.0f}), "middle");
    EXPECT_EQ(ClickPixel({shape.width / 2.0f, inset}), "") << "between the buttons the sea catches nothing";
  }
}

TEST_F(CanvasTest, TheSafeAreaIsTheCanvasLessTheWindowsInsetsInCanvasUnitsAtEveryShape) {
  EXPECT_EQ(screen::SafeArea(), (Rect{0, 0, 1920, 1080})) << "a desktop window declares no insets";
  struct Case {
    int width;
    int height;
    screen::Insets insets;
    Rect area;
  };
  const Case cases[] = {
      // A phone's notch on the left and its rounded corners below, in the window's own pixels.
      {2400, 1080, {.left = 90, .top = 0, .right = 30, .bottom = 45}, {90, 45, 2280, 1035}},
      // Two thirds of a pixel a unit: the insets grow by half in canvas units.
      {1280, 720, {.left = 60, .top = 20, .right = 40, .bottom = 10}, {90, 15, 1770, 1035}},
      {1024, 768, {.left = 32, .top = 32, .right = 32, .bottom = 32}, {45, 45, 1350, 990}},
      // Insets that cover the window leave nothing, and negative ones count as none.
      {1920, 1080, {.left = 1500, .top = 0, .right = 1500, .bottom = 0}, {1500, 0, 0, 1080}},
      {1920, 1080, {.left = -10, .top = -10, .right = 0, .bottom = 0}, {0, 0, 1920, 1080}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Format("{0}x{1}", c.width, c.height));
    ResizeWindow(c.width, c.height);
    screen::SetSafeArea(c.insets);
    const Rect area = screen::SafeArea();
    EXPECT_NEAR(area.x, c.area.x, 0.01);
    EXPECT_NEAR(area.y, c.area.y, 0.01);
    EXPECT_NEAR(area.width, c.area.width, 0.01);
    EXPECT_NEAR(area.height, c.area.height, 0.01);
    EXPECT_EQ(screen::InSafeArea({area.x + 1, area.y + 1}), area.width > 1 && area.height > 1);
    EXPECT_FALSE(screen::InSafeArea({area.x - 1, area.y + 1})) << "left of it";
    EXPECT_FALSE(screen::InSafeArea({area.x + 1, area.y + area.height})) << "at its top edge";
    EXPECT_EQ(screen::Contains({area.x - 1, area.y + 1}), area.x >= 1) << "the canvas itself keeps its whole size";
  }
}

// A template holds an item to a corner once, by Edge; the item keeps that distance from the corner's two edges at every
// shape, that much further in where the window declares insets, and when it grows; one held to a bottom edge alone
// keeps its anchored middle.
TEST_F(CanvasTest, AnItemHeldToACornerKeepsItsDistanceFromItAtEveryShapeAndClearOfTheInsets) {
  Node& screen = Make(R"(Item {
      anchors.fill: parent
      Item { objectName: "topRight"; width: 200; height: 100; Edge.right: 40; Edge.top: 20 }
      Item { objectName: "bottomLeft"; width: 300; height: 80; Edge.left: 30; Edge.bottom: 60 }
      Item { objectName: "bottom"; width: 100; height: 50; anchors.horizontalCenter: parent.horizontalCenter; Edge.bottom: 10 }
  })");
  // The node's rectangle in screen points, from the bottom left.
  const auto on_screen = [](const Node& node) {
    const Rect world = WorldRect(node);
    const Vec2 half = screen::Size() / 2.0f;
    return Rect{world.x * kCanvasUnitsPerWorldUnit + half.x, world.y * kCanvasUnitsPerWorldUnit + half.y,
                world.width * kCanvasUnitsPerWorldUnit, world.height * kCanvasUnitsPerWorldUnit};
  };
  struct Case {
    int width;
    int height;
    screen::Insets insets;
  };
  const Case cases[] = {
      {1920, 1080, {}},
      {1024, 768, {}},
      {2520, 1080, {}},
      {2400, 1080, {.left = 90, .top = 30, .right = 30, .bottom = 30}},
      {1280, 720, {.left = 60, .top = 20, .right = 40, .bottom = 10}},
  };
  float grown = 200;
  for (const Case& c : cases) {
    SCOPED_TRACE(Format("{0}x{1}", c.width, c.height));
    screen::SetSafeArea(c.insets);
    ResizeWindow(c.width, c.height);
    const Rect safe = screen::SafeArea();
    const Rect top_right = on_screen(screen.Child("topRight"));
    EXPECT_NEAR(top_right.x + top_right.width, safe.x + safe.width - 40, 0.01);
    EXPECT_NEAR(top_right.y + top_right.height, safe.y + safe.height - 20, 0.01);
    EXPECT_NEAR(top_right.width, grown, 0.01);
    const Rect bottom_left = on_screen(screen.Child("bottomLeft"));
    EXPECT_NEAR(bottom_left.x, safe.x + 30, 0.01);
    EXPECT_NEAR(bottom_left.y, safe.y + 60, 0.01);
    const Rect bottom = on_screen(screen.Child("bottom"));
    EXPECT_NEAR(bottom.x + bottom.width / 2, screen::Size().x / 2, 0.01);
    EXPECT_NEAR(bottom.y, safe.y + 10, 0.01);
    // It grows leftwards from the corner it holds to.
    grown += 40;
    screen.Child("topRight").Item().setWidth(grown);
    Step();
    const Rect wider = on_screen(screen.Child("topRight"));
    EXPECT_NEAR(wider.x + wider.width, safe.x + safe.width - 40, 0.01);
    EXPECT_NEAR(wider.width, grown, 0.01);
  }
  screen::SetSafeArea({});
}

// Nothing the game draws needs one, and in a window drawn by the processor it is a read for every blended pixel.
TEST_F(CanvasTest, TheWindowDrawsWithoutADepthBuffer) {
  EXPECT_FALSE(Runtime::Get().window->graphicsConfiguration().isDepthBufferEnabledFor2D());
}

TEST_F(CanvasTest, AWindowWiderThanTheWidestShapeShowsBarsThatCatchNothing) {
  ResizeWindow(3000, 1000);
  EXPECT_EQ(screen::Size(), Vec2(2520, 1080));
  // 2520 units at 1000/1080 of a pixel each: 2333 pixels, with 333 pixels of bar on each side.
  const QImage picture = Runtime::Get().window->grabWindow();
  EXPECT_EQ(picture.pixelColor(100, 500), QColor(Qt::black));
  EXPECT_EQ(picture.pixelColor(340, 500), QColor("#0a3576"));
  EXPECT_EQ(ClickPixel({100, 20}), "");
  EXPECT_EQ(ClickPixel({350, 20}), "topLeft");
}

// The canvas's edges, its map to the world, the safe area's insets and the shakes that are no shake, each at its edge.
TEST_F(CanvasTest, TheCanvassRulesHoldAtTheirEdges) {
  ResizeWindow(1920, 1080);
  const Vec2 size = screen::Size();
  ASSERT_EQ(size, Vec2(1920, 1080));
  const struct {
    Vec2 point;
    bool inside;
  } points[] = {
      {{0, 0}, true},       {{-0.5f, 0}, false},  {{0, -0.5f}, false}, {{0.5f, 0.5f}, true}, {{1919.5f, 1079.5f}, true},
      {{1920, 500}, false}, {{500, 1080}, false},
  };
  for (const auto& [point, inside] : points) {
    EXPECT_EQ(screen::Contains(point), inside) << point.x << ", " << point.y;
  }
  EXPECT_EQ(screen::ToWorld(size / 2.0f), Vec2(0, 0)) << "the canvas's middle is the world's";
  EXPECT_EQ(screen::ToWorld({0, 0}), -(size / 2.0f) / kCanvasUnitsPerWorldUnit);
  EXPECT_EQ(screen::FromWorld({1, 2}), Vec2(1, 2) * kCanvasUnitsPerWorldUnit + size / 2.0f);
  EXPECT_FALSE(screen::IsPortrait());

  // Insets below nothing are none, and the templates read the new insets at once, before any frame.
  screen::SetSafeArea({-5, -5, -5, -5});
  EXPECT_EQ(screen::SafeArea().x, 0);
  EXPECT_EQ(screen::SafeArea().y, 0);
  EXPECT_EQ(screen::SafeArea().width, size.x);
  EXPECT_EQ(screen::SafeArea().height, size.y);
  screen::SetSafeArea({90, 0, 30, 0});
  EXPECT_EQ(Runtime::Get().safe_area->Left(), 90);
  EXPECT_EQ(Runtime::Get().safe_area->Right(), 30);
  screen::SetSafeArea({});

  // A shake of no time or no strength is none, and stops the one that runs; a weak one still shakes.
  const Runtime& runtime = Runtime::Get();
  const struct {
    float strength;
    float seconds;
    bool shakes;
  } shakes[] = {{20, 0, false}, {0, 1, false}, {-1, 1, false}, {20, -1, false}, {0.5f, 1, true}, {20, 0.5f, true}};
  for (const auto& [strength, seconds, shakes_it] : shakes) {
    SCOPED_TRACE(Format("strength {0}, {1} s", strength, seconds));
    screen::ShakeCamera(20, 1, 4, 0);
    screen::ShakeCamera(strength, seconds, 4, 0);
    EXPECT_EQ(runtime.shake.strength, shakes_it ? strength : 0);
    EXPECT_EQ(runtime.shake.seconds, shakes_it ? seconds : 0);
    Step(0.0625f);
    EXPECT_EQ(runtime.stage->position() != QPointF(0, 0), shakes_it);
    for (int frame = 0; frame < 20; ++frame) Step(0.0625f);
  }
}

// The canvas is scaled to the window's pixels and centred in it, with bars only on the sides that no shape fills, and a
// point of the canvas is at the window's pixel that shows it; the camera's shake moves the picture by canvas units.
TEST_F(CanvasTest, TheCanvasIsScaledToTheWindowAndCentredWithTheShakeInItsOwnUnits) {
  const struct {
    int width;
    int height;
    double scale;
    QPointF origin;
  } cases[] = {
      {1920, 1080, 1, {0, 0}},
      {1280, 720, 2.0 / 3, {0, 0}},
      {2880, 1080, 1, {180, 0}},     // wider than 21:9: 2520 units wide
      {1080, 1080, 0.75, {0, 135}},  // squarer than 4:3: 1440 units wide
  };
  const Runtime& runtime = Runtime::Get();
  for (const auto& [width, height, scale, origin] : cases) {
    SCOPED_TRACE(Format("{0}x{1}", width, height));
    ResizeWindow(width, height);
    EXPECT_NEAR(runtime.stage->scale(), scale, 1e-9);
    EXPECT_NEAR(runtime.stage->x(), origin.x(), 1e-9);
    EXPECT_NEAR(runtime.stage->y(), origin.y(), 1e-9);
    // The canvas's bottom left corner, and its top right one.
    const QPointF bottom_left = runtime.FromScreenPoint({0, 0});
    EXPECT_NEAR(bottom_left.x(), origin.x(), 1e-6);
    EXPECT_NEAR(bottom_left.y(), height - origin.y(), 1e-6);
    const QPointF top_right = runtime.FromScreenPoint(screen::Size());
    EXPECT_NEAR(top_right.x(), width - origin.x(), 1e-3);
    EXPECT_NEAR(top_right.y(), origin.y(), 1e-3);
    const Vec2 back = runtime.ToScreenPoint(runtime.FromScreenPoint({300, 200}));
    EXPECT_NEAR(back.x, 300, 1e-3);
    EXPECT_NEAR(back.y, 200, 1e-3);

    // A shake without randomness: its first swing, 20 units less the sixteenth that has passed, to the left.
    screen::ShakeCamera(20, 1, 4, 0);
    Step(0.0625f);
    EXPECT_NEAR(runtime.stage->x(), origin.x() - 18.75 * scale, 1e-3);
    EXPECT_NEAR(runtime.stage->y(), origin.y(), 1e-3);
    for (int frame = 2; frame <= 16; ++frame) Step(0.0625f);
    EXPECT_EQ(runtime.stage->position(), origin) << "back in its place at the end";
  }
}

// A shake swings about its start, a turn at each of its vibrato's ticks a second (one a second at the least), each
// turn half a turn give or take its randomness, nearer by equal steps, and ends on its start. Its last swing counts as
// a stir of the scene, and the scene is calm two seconds after it.
TEST_F(CanvasTest, AShakeSwingsAboutItsStartFadingAtItsVibratosPaceAndEndsThere) {
  constexpr float kSixteenth = 0.0625f;
  const Runtime& runtime = Runtime::Get();
  const struct {
    float seconds;
    int vibrato;
    float randomness;
    std::vector<int> turns;  // the frames of a sixteenth of a second on which it turns
  } cases[] = {
      {1, 4, 0, {1, 4, 8, 12}},
      {2, 0, 0, {1, 16}},
      {1, 4, 45, {1, 4, 8, 12}},
  };
  for (const auto& [seconds, vibrato, randomness, turns] : cases) {
    SCOPED_TRACE(Format("{0} s, vibrato {1}, randomness {2}", seconds, vibrato, randomness));
    screen::ShakeCamera(20, seconds, vibrato, randomness);
    const int frames = static_cast<int>(seconds * 16);
    QPointF last(1, 0);  // the direction it starts from, before its first turn
    for (int frame = 1; frame < frames; ++frame) {
      Step(kSixteenth);
      const QPointF at = runtime.stage->position();
      const double left = 1 - frame / 16.0 / seconds;
      EXPECT_NEAR(std::hypot(at.x(), at.y()), 20 * left, 1e-3) << frame;
      const double turned =
          std::abs(std::remainder(std::atan2(at.y(), at.x()) - std::atan2(last.y(), last.x()), 2 * M_PI)) * 180 / M_PI;
      if (std::ranges::find(turns, frame) != turns.end()) {
        EXPECT_GE(turned, 180 - randomness - 1e-2) << frame;
        if (randomness == 0) {
          EXPECT_NEAR(at.y(), 0, 1e-4) << frame;
        }
      } else {
        EXPECT_NEAR(turned, 0, 1e-2) << frame;
      }
      last = at;
    }
    Step(kSixteenth);
    EXPECT_EQ(runtime.stage->position(), QPointF(0, 0)) << "at its end";
    // Two seconds from its last swing, a frame before its end.
    for (int frame = 0; frame < 30; ++frame) Step(kSixteenth);
    EXPECT_EQ(Engine::Get().FrameInterval(), 1.0 / 60);
    Step(kSixteenth);
    EXPECT_EQ(Engine::Get().FrameInterval(), 1.0 / 10) << "two seconds after its last swing";
  }
}

// The window takes the game's title; what lies beyond the canvas is not drawn in the bars; the canvas follows the
// window's size however it changes, by the desktop's hand too, and upright when only its height does.
TEST_F(CanvasTest, TheCanvasFollowsEveryChangeOfTheWindowAndNothingIsDrawnBeyondIt) {
  QQuickWindow& window = *Runtime::Get().window;
  EXPECT_EQ(window.title(), "test");
  Make(R"(Rectangle { x: -400; width: 3320; height: 1080; color: "#ff0000" })");
  ResizeWindow(3000, 1000);
  EXPECT_EQ(window.grabWindow().pixelColor(100, 500), QColor(Qt::black));

  Engine::Get().ShowWindow(1920, 1080);
  window.resize(1280, 720);
  QCoreApplication::processEvents();
  Step();
  EXPECT_EQ(screen::Size(), Vec2(1920, 1080));
  EXPECT_NEAR(Runtime::Get().stage->scale(), 2.0 / 3, 1e-9);

  ResizeWindow(1080, 1920);
  screen::SetPortrait(true);
  ResizeWindow(1080, 2400);
  EXPECT_EQ(screen::Size(), Vec2(1080, 2400));
  screen::SetPortrait(false);
}

// F11 turns the window to the whole screen and back to the size it had; a key held down that repeats turns nothing.
TEST_F(CanvasTest, F11FillsTheScreenAndGivesTheWindowItsSizeBack) {
  QQuickWindow& window = *Runtime::Get().window;
  Engine::Get().ShowWindow(1280, 720);
  const auto press_f11 = [&](bool repeated) {
    QKeyEvent event(QEvent::KeyPress, Qt::Key_F11, Qt::NoModifier, QString(), repeated);
    QCoreApplication::sendEvent(&window, &event);
    QCoreApplication::processEvents();
    Step();
  };
  press_f11(false);
  EXPECT_TRUE(Engine::Get().IsFullScreen());
  EXPECT_EQ(window.geometry(), window.screen()->geometry());
  press_f11(true);
  EXPECT_TRUE(Engine::Get().IsFullScreen());
  press_f11(false);
  EXPECT_FALSE(Engine::Get().IsFullScreen());
  EXPECT_EQ(window.size(), QSize(1280, 720));
  Engine::Get().SetFullScreen(false);
  EXPECT_EQ(window.size(), QSize(1280, 720));
}

TEST_F(CanvasTest, TurningUprightTurnsTheWindowWithoutADisplayAndTheCanvasWithIt) {
  ResizeWindow(2400, 1080);
  screen::SetPortrait(true);
  Step();
  EXPECT_TRUE(screen::IsPortrait());
  EXPECT_EQ(screen::Size(), Vec2(1080, 2400));
  EXPECT_EQ(made_->Size(), Vec2(1080, 2400));
  EXPECT_EQ(ClickPixel({1060, 2380}), "bottomRight");
  screen::SetPortrait(false);
  Step();
  EXPECT_EQ(screen::Size(), Vec2(2400, 1080));
}

// The canvas is made in the first scene and kept across the rest: moved to the root where it stood, it keeps filling
// the window as that changes.
TEST_F(CanvasTest, AScreenKeptAcrossScenesGoesOnFillingTheWindow) {
  Node& scene = Make("Item { anchors.fill: parent }");
  Node& kept = Make("Item { anchors.fill: parent }");
  kept.SetParent(scene);
  scenes::Keep(kept);
  ASSERT_EQ(kept.Parent().Get(), &Engine::Get().Root());
  ResizeWindow(2400, 1080);
  EXPECT_EQ(kept.Size(), Vec2(2400, 1080));
}

// What code has placed, as a wheel in the middle of the room or a panel beside a seat, stands where it was put from its
// parent's pivot while the window changes shape; what a row places stays where the row puts it.
TEST_F(CanvasTest, WhatCodePlacedKeepsItsPlaceFromItsParentsMiddleAsTheWindowChanges) {
  Node& layer = Make(R"(
      Item {
        anchors.fill: parent
        Item { objectName: "wheel"; width: 200; height: 100 }
        Item { objectName: "corner"; width: 50; height: 50 }
        Item { objectName: "bar"; width: parent.width; height: 100 }
      })");
  Node& wheel = layer.Child("wheel");
  Node& corner = layer.Child("corner");
  // A bar as wide as the screen, slid in by code to where it stands: it stays there, as wide as the screen.
  Node& bar = layer.Child("bar");
  wheel.SetLocalPosition(Vec2(300, -100));
  bar.SetLocalPosition(Vec2(0, -490));
  Step();
  ResizeWindow(2520, 1080);
  EXPECT_EQ(Vec2(wheel.LocalPosition()), Vec2(300, -100));
  EXPECT_EQ(Vec2(wheel.Position()), Vec2(3, -1)) << "from the middle of the screen";
  EXPECT_EQ(Vec2(corner.Position()), Vec2(-12.6f + 0.25f, 5.4f - 0.25f)) << "left to its template, at the top left";
  EXPECT_EQ(Vec2(bar.LocalPosition()), Vec2(0, -490));
  EXPECT_EQ(screen::FromWorld(bar.LocalToWorld({bar.LocalRect().x, 0})).x, 0) << "its left end at the screen's left";
  ResizeWindow(1024, 768);
  EXPECT_EQ(Vec2(wheel.Position()), Vec2(3, -1));
  EXPECT_EQ(Vec2(bar.LocalPosition()), Vec2(0, -490));
}

}  // namespace
}  // namespace coral

// The fixture for anything that needs nodes: the engine without a display, on the test's clock, worked by real events.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/clock.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/screen.h"
#include "tests/support/folders.h"
#include "tests/support/test_log.h"

namespace coral::test {

// Ends the test: what it wanted to do next cannot be done.
class Stuck : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Widgets are named by paths in which each part may lie at any depth below the one before: "MailUI(Clone)/btnAll",
// or just "btnAll". "MailUI" also matches "MailUI(Clone)". Of several matches the active one on top is meant.
class EngineFixture : public testing::Test {
 public:
  static constexpr float kFrame = 1.0f / 60;

  EngineFixture();
  ~EngineFixture() override;

  // Time.
  virtual void Step(float seconds);
  void Step() { Step(kFrame); }
  void StepFrames(int frames);
  void Pass(double seconds);
  // Steps until the condition holds; Stuck when it has not after that much game time.
  void Await(std::string_view what, const std::function<bool()>& condition, double timeout_seconds = 20);

  // Looking. Find is Stuck when no node matches; it prefers an active one.
  Node& Find(std::string_view path) const;
  bool Shown(std::string_view path) const;
  void AwaitShown(std::string_view path);
  // The window's pixels, as the player's screen or the desktop gives them; a frame follows.
  void ResizeWindow(int width, int height);
  // The shapes of window the game fills, landscape: a tablet's 4:3, 16:9 at two sizes, most phones' 20:9 and 21:9.
  struct WindowShape {
    int width;
    int height;
  };
  static const std::vector<WindowShape> kShapes;
  // Screens that declare a notch of so many pixels on one side and rounded corners of so many on the others: one of
  // the commonest shape, one of 16:9 at two thirds of a pixel a canvas unit, where the insets take half as much
  // again, and a tablet's 4:3, the narrowest, where the insets take the most of its width.
  static const std::vector<WindowShape> kShapesWithInsets;
  static constexpr int kNotch = 90;
  static constexpr int kCorner = 30;
  // The window given `shape` and the safe area `insets`, the screen settled `seconds` after: the name of its picture,
  // "<name>_<width>x<height>", with "_insets" after it where the window declares any.
  std::string ShapeWindow(std::string_view name, const WindowShape& shape, screen::Insets insets, double seconds = 0.5);
  // The safe area in world units from the window's middle, y up: the whole window where it declares no insets.
  static Rect SafeAreaInWorld();
  // At each shape in turn, turned upright for a game held so, and then on the shapes with insets: the window takes it,
  // the screen settles, its picture is saved as "<name>_<width>x<height>" ("_insets" after it on a phone), and every
  // button below `screen` that a player could reach at 16:9 and that is still shown lies wholly on the screen, clear of
  // the insets, and, with `taps`, takes a tap at its middle (a room's sea, where fish and
  // bubbles swim over the buttons from moment to moment, is looked at without). The window then goes back to 16:9 at
  // 1920x1080.
  struct Look {
    bool upright = false;
    bool taps = true;
  };
  void LookAtEveryShape(const Node& screen, std::string_view name, Look look);
  void LookAtEveryShape(const Node& screen, std::string_view name) { LookAtEveryShape(screen, name, Look{}); }
  // Into build/<preset>/screens/<name>.png.
  std::filesystem::path Screenshot(std::string_view name) const;

  // Acting. A tap is a press and a release with a frame after each; it is Stuck when the widget is hidden, covered or
  // off screen.
  void Tap(std::string_view path) { Tap(Find(path)); }
  virtual void Tap(Node& widget);
  void TapAt(Vec2 screen_point);
  void Press(Vec2 screen_point);
  void MovePointer(Vec2 screen_point);
  void Release();
  void Hold(std::string_view path, double seconds);
  // From the widget's middle by that many canvas units, y up.
  void Drag(std::string_view path, Vec2 by);
  void Drag(const Node& widget, Vec2 by);
  void Wheel(std::string_view path, float notches);
  // Taps the field, replaces its text as an input method would, and presses Enter.
  void Type(std::string_view path, std::string_view text);
  // Into whatever has the focus.
  void TypeText(std::string_view text);
  void PressEnter();
  void PressBack();
  // A finger, as a touch screen reports it.
  void Touch(int finger, Vec2 screen_point, bool down);
  // The widget's middle as a screen point.
  static Vec2 PointOf(const Node& widget);
  // The node's rectangle in world units, for telling whether two drawn things overlap; a node without a size fails
  // the test.
  static Rect WorldRect(const Node& node);
  // Whether a tap on the widget's middle would reach it.
  static bool CanTap(const Node& widget);

  ManualClock& TestClock() { return clock_; }

 private:
  ManualClock clock_;
  Vec2 pointer_{};
  bool pressed_ = false;
};

// A bare engine that finds the kit and all resources as loose files in assets/.
class EngineTest : public EngineFixture {
 public:
  EngineTest();
  ~EngineTest() override;

  // An instance of this QML text, after "import QtQuick" and "import Coral.Kit".
  Node& Make(std::string_view qml);

 private:
  TempFolder folder_;
  int templates_made_ = 0;
  std::unique_ptr<Engine> engine_;
};

}  // namespace coral::test

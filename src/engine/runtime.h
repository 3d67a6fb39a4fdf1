// What the running engine holds: Qt's objects, the tree, the pointers and the scene to come. Only the engine's own
// files include this.
#pragma once

#include <QAnimationDriver>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>
#include <array>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "base/object.h"
#include "engine/engine.h"
#include "engine/engine_state.h"
#include "engine/node.h"
#include "engine/pointer_event.h"
#include "engine/qt/safe_area_insets.h"
#include "engine/scenes.h"
#include "engine/tree.h"

namespace coral {

// Makes QML's own animations follow the engine's clock.
class GameAnimationDriver : public QAnimationDriver {
 public:
  qint64 elapsed() const override { return elapsed_ms_; }
  void Advance(double now_seconds) {
    elapsed_ms_ = static_cast<qint64>(now_seconds * 1000);
    advance();
  }

 private:
  qint64 elapsed_ms_ = 0;
};

// One raw input, in screen points, as the window saw it; the frame hands it out.
struct RawPointer {
  enum class Kind { Down, Move, Up, Wheel, Cancel } kind = Kind::Down;
  int id = 0;
  Vec2 position{};
  float notches = 0;
};

// Where the pointers are and what they press, drag and select: the frame's input.
class PointerRouter {
 public:
  void Queue(RawPointer raw) { queued_.push_back(raw); }
  // Called once a frame, ahead of the per-frame hooks.
  void Dispatch();
  void BackKey() { back_queued_ = true; }
  // Whether anything came in since the last frame, or a finger or button is still down.
  bool Busy() const { return !queued_.empty() || back_queued_ || !presses.empty(); }
  void Clear();

  struct Press {
    Vec2 position{};
    Vec2 press_position{};
    Ref<Node> down;
    Ref<Node> click;
    Ref<Node> drag;
    bool dragging = false;
    bool eligible_for_click = true;
  };

  std::map<int, Press> presses;
  std::vector<int> order;
  Vec2 primary_position{};
  bool went_down = false;
  // The layer of what the primary press of this frame landed on, as the tree stood at the press.
  std::optional<Layer> went_down_on;
  bool went_up = false;
  bool back_pressed = false;
  Ref<Node> selected;
  Ref<Node> hovered;
  Ref<Node> last_click;
  double last_click_time = -1;

 private:
  void Handle(const RawPointer& raw);
  std::deque<RawPointer> queued_;
  bool back_queued_ = false;
};

// Made by the engine, one at a time. Its members are made in their order here and go in the reverse, after the
// engine's destructor has cleared the pointers, destroyed the tree's nodes and ended the tasks and tweens: the tree,
// the window and the QML engine then go in the destructor's body, and the frames' state last of all, once nothing
// that could reach it is left.
struct Runtime {
  explicit Runtime(Engine::Options engine_options);
  ~Runtime();

  // First, so that it is there for everything made after it and goes last.
  EngineState state;

  // Gives the canvas the window's shape (within the shapes it takes) and fits it into the window.
  void FitCanvas();
  void SetPortrait(bool portrait);
  // The desktop's whole display, or the window's size before it.
  void SetFullScreen(bool full);
  bool IsFullScreen() const;
  // From window coordinates to screen points.
  Vec2 ToScreenPoint(QPointF window_point) const;
  QPointF FromScreenPoint(Vec2 screen_point) const;

  // The canvas less the window's insets, in canvas units from the bottom left.
  Rect SafeArea() const;

  Engine::Options options;
  // The insets as the templates read them; outlives the QML engine, which holds it as a singleton.
  std::unique_ptr<SafeAreaInsets> safe_area = std::make_unique<SafeAreaInsets>();
  std::unique_ptr<QQmlEngine> qml;
  std::unique_ptr<QQuickWindow> window;
  QQuickItem* stage = nullptr;
  std::unique_ptr<Tree> tree;
  std::unique_ptr<GameAnimationDriver> animation_driver;
  ResourceLocator locator;
  PointerRouter pointers;
  bool portrait = false;
  // The window's safe area: its insets in window pixels, left, top, right and bottom.
  std::array<int, 4> safe_insets{};
  qreal scale = 1;
  QPointF origin{0, 0};
  QRect normal_geometry;
  bool quit = false;
  double fixed_time = 0;
  // How long the last frame spent writing its clips' values into the items, in seconds of the steady clock.
  double clip_write_seconds = 0;
  std::optional<std::string> pending_scene;
  std::string scene_name;
  std::vector<scenes::Watcher*> scene_watchers;
  // The camera's shake, as an offset of the picture.
  struct Shake {
    float strength = 0;
    float seconds = 0;
    float elapsed = 0;
    int vibrato = 10;
    float randomness = 90;
    float next_turn = 0;
    Vec2 direction{1, 0};
  } shake;
  QPointF shake_offset{0, 0};

  // The frame rate: the full one, or the calm one once the scene has stood still for a while.
  struct Pacing {
    double last_stir = 0;
    size_t node_count = 0;
    bool calm = false;
  } pacing;
  // Run's frame timer, while it runs.
  QTimer* frame_timer = nullptr;
  // Input came: the next frame comes at the full rate's time, not the calm one's.
  void Stir();

  static Runtime& Get();
  // Null while no engine runs.
  static Runtime* Find();
};

}  // namespace coral

#include "engine/engine.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQmlError>
#include <QQuickGraphicsConfiguration>
#include <QQuickItem>
#include <QSGRendererInterface>
#include <QScreen>
#include <QTimer>
#include <QTouchEvent>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <stdexcept>

#include "base/clock.h"
#include "base/format.h"
#include "base/log.h"
#include "base/random.h"
#include "engine/frame.h"
#include "engine/game_time.h"
#include "engine/node.h"
#include "engine/qt/covers.h"
#include "engine/qt/qml_cache.h"
#include "engine/qt/qml_types.h"
#include "engine/runtime.h"
#include "engine/scenes.h"
#include "engine/screen.h"
#include "engine/widgets/register.h"
#include "platform/jobs.h"

namespace coral {
namespace {

// Qt's application lives as long as the process: whether the first engine started it without a display.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
bool toolkit_headless = false;

// A frame lasts no longer than this, however long the machine stalled: the game slows down rather than jumps.
constexpr double kLongestFrame = 0.1;
constexpr int kFramesPerSecond = 60;
// While the scene stands calm only slow ambient motion moves (light that drifts 2.4 canvas units a frame at this rate,
// bubbles that rise 5 to 11, a turning glint), and drawing the whole window is nearly all that a frame costs under
// software drawing: a sixth of the frames is enough for it.
constexpr int kCalmFramesPerSecond = 10;
// So long without a stir before the scene counts as calm.
constexpr double kCalmAfterSeconds = 2;
// The desktop's window opens at this size unless told another; a window without a display is the reference's size.
constexpr QSize kWindowSize{1280, 720};

// Qt's own words for a window with no display to open on advise reinstalling the program; these say what is missing,
// and the way to play on a virtual display, which starts the sandbox beside the game.
constexpr const char* kNoDisplay =
    "there is no display to open the game's window on; start it from a desktop, or play on a virtual one: "
    "xvfb-run -a scripts/play";
// What Qt said of the display, for the process's one application.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
bool display_refused = false;

// What Qt's application is started with: the program's name alone.
struct ToolkitArguments {
  int argc = 1;
  std::array<char, 6> name{'c', 'o', 'r', 'a', 'l', '\0'};
  std::array<char*, 2> argv_storage{name.data(), nullptr};
  char** argv = argv_storage.data();
};

bool NoDisplayNamed() {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  const bool needs_display = platform.isEmpty() || platform.startsWith("xcb") || platform.startsWith("wayland");
  return needs_display && qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

void RouteQtMessages(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
  if (message.contains("could not connect to display")) display_refused = true;
  // A display that is named but cannot be reached ends here, in one line, before Qt aborts with its own advice.
  if (display_refused) {
    if (type != QtFatalMsg) return log::Debug("Qt: " + message.toStdString());
    std::fprintf(stderr, "coral: %s\n", kNoDisplay);
    std::_Exit(1);
  }
  const std::string text = "Qt: " + message.toStdString();
  switch (type) {
    case QtDebugMsg:
      log::Debug(text);
      break;
    case QtInfoMsg:
      log::Info(text);
      break;
    case QtWarningMsg:
      log::Warn(text);
      break;
    default:
      log::Error(text);
      break;
  }
}

}  // namespace

// Takes the window's pointers and keys for the engine. Keys go on to the input field that has the focus.
class GameWindow : public QQuickWindow {
 public:
  explicit GameWindow(Runtime& runtime) : runtime_(runtime) {}

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QQuickWindow::resizeEvent(event);
    runtime_.FitCanvas();
  }

  // A pointer's move that no item of Qt's holds is the engine's alone. Qt looks for the items under it at each move of
  // a drag, mapping every enabled item of the window on its way, for a handler that takes the move; the templates have
  // none, and the engine takes it here. A press that an item of Qt's takes (a text field placing its caret) keeps its
  // moves for that item, and a mouse moved with no button down goes to Qt, for what hovers.
  bool event(QEvent* event) override {
    if (!UnheldMove(*event)) return QQuickWindow::event(event);
    // The window's own handlers below, as Qt calls them before it delivers an event to its items, and no delivery.
    // NOLINTNEXTLINE(bugprone-parent-virtual-call)
    QWindow::event(event);
    return true;
  }

  void mousePressEvent(QMouseEvent* event) override { Pointer(RawPointer::Kind::Down, *event); }
  void mouseMoveEvent(QMouseEvent* event) override { Pointer(RawPointer::Kind::Move, *event); }
  void mouseReleaseEvent(QMouseEvent* event) override { Pointer(RawPointer::Kind::Up, *event); }
  void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }

  void wheelEvent(QWheelEvent* event) override {
    constexpr float kUnitsPerNotch = 120;
    runtime_.Stir();
    runtime_.pointers.Queue({RawPointer::Kind::Wheel, kMouse, runtime_.ToScreenPoint(event->position()),
                             static_cast<float>(event->angleDelta().y()) / kUnitsPerNotch});
    event->accept();
  }

  void touchEvent(QTouchEvent* event) override {
    runtime_.Stir();
    for (const QEventPoint& point : event->points()) {
      RawPointer::Kind kind = RawPointer::Kind::Move;
      if (point.state() == QEventPoint::Pressed) kind = RawPointer::Kind::Down;
      if (point.state() == QEventPoint::Released) kind = RawPointer::Kind::Up;
      if (point.state() == QEventPoint::Stationary) continue;
      runtime_.pointers.Queue({kind, kFirstFinger + point.id(), runtime_.ToScreenPoint(point.scenePosition())});
    }
    if (event->type() == QEvent::TouchCancel) runtime_.pointers.Queue({RawPointer::Kind::Cancel, kFirstFinger});
    event->accept();
  }

  void keyPressEvent(QKeyEvent* event) override {
    runtime_.Stir();
    if (event->key() == Qt::Key_F11) {
      if (!event->isAutoRepeat()) runtime_.SetFullScreen(!runtime_.IsFullScreen());
      event->accept();
      return;
    }
    if (event->key() == Qt::Key_Escape && !EditorHasFocus()) {
      if (!event->isAutoRepeat()) runtime_.pointers.BackKey();
      event->accept();
      return;
    }
    QQuickWindow::keyPressEvent(event);
  }

 private:
  static constexpr int kMouse = -1;
  static constexpr int kFirstFinger = 0;

  static bool UnheldMove(QEvent& event) {
    const bool mouse = event.type() == QEvent::MouseMove;
    if (!mouse && event.type() != QEvent::TouchUpdate) return false;
    if (mouse && static_cast<const QMouseEvent&>(event).buttons() == Qt::NoButton) return false;
    const auto& moved = static_cast<const QPointerEvent&>(event);
    return std::ranges::all_of(moved.points(), [&](const QEventPoint& point) {
      return moved.exclusiveGrabber(point) == nullptr && moved.passiveGrabbers(point).isEmpty();
    });
  }

  bool EditorHasFocus() const {
    const QQuickItem* focus = activeFocusItem();
    return focus && focus->inherits("QQuickTextInput");
  }

  void Pointer(RawPointer::Kind kind, QMouseEvent& event) {
    event.accept();
    runtime_.Stir();
    if (event.source() != Qt::MouseEventNotSynthesized) return;  // touches come as touches
    if (kind != RawPointer::Kind::Move && event.button() != Qt::LeftButton) return;
    runtime_.pointers.Queue({kind, kMouse, runtime_.ToScreenPoint(event.position())});
  }

  Runtime& runtime_;
};

Runtime& Runtime::Get() {
  Runtime* runtime = Find();
  if (!runtime) throw std::logic_error("no engine is running");
  return *runtime;
}

Runtime* Runtime::Find() {
  const EngineState* state = EngineState::Find();
  return state ? state->runtime : nullptr;
}

Runtime::Runtime(Engine::Options engine_options) : options(std::move(engine_options)) {
  state.runtime = this;
  // The types first: a QML engine's loader thread reads them while it works.
  RegisterEngineTypes();
  RegisterWidgets();
  frame::RegisterClipTypes();
  // Qt reads the folder of its cache once a process, and the types are registered once a process.
  // NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
  static std::once_flag cache_chosen;
  std::call_once(cache_chosen, UseQmlCacheForNotedTypes);
  qml = std::make_unique<QQmlEngine>();
  qml->setOutputWarningsToStandardError(false);
  QObject::connect(qml.get(), &QQmlEngine::warnings, [](const QList<QQmlError>& warnings) {
    for (const QQmlError& warning : warnings) log::Error("QML: {0}", warning.toString().toStdString());
  });
  if (!options.kit_folder.empty()) qml->addImportPath(QString::fromStdString(options.kit_folder));

  window = std::make_unique<GameWindow>(*this);
  window->setColor(Qt::black);
  // Everything the game draws is flat and nearly all of it blended, in the order of its items: with the depth buffer
  // for it, every blended pixel would read the buffer for what no opaque item hides. The window keeps the buffer for
  // the sprite layers, each of which draws its pictures itself through OpenGL, tested against their opaque cores.
  // A configuration of its own: Qt 6.4 loses the shared data of one copied from the window when a setter detaches it.
  QQuickGraphicsConfiguration graphics;
  graphics.setDepthBufferFor2D(false);
  window->setGraphicsConfiguration(graphics);
  window->setTitle(QString::fromStdString(options.title));
  stage = new QQuickItem(window->contentItem());
  stage->setTransformOrigin(QQuickItem::TopLeft);
  stage->setClip(true);
  const Vec2 size = screen::kLandscape;
  stage->setSize(QSizeF(size.x, size.y));
  tree = std::make_unique<Tree>(*stage, *qml);
  window->resize(options.headless ? QSize(static_cast<int>(size.x), static_cast<int>(size.y)) : kWindowSize);
  FitCanvas();

  animation_driver = std::make_unique<GameAnimationDriver>();
  animation_driver->install();
}

Runtime::~Runtime() {
  tree.reset();
  animation_driver->uninstall();
  window.reset();
  qml.reset();
}

void Runtime::FitCanvas() {
  const QSizeF room = window->size();
  const Vec2 canvas = screen::CanvasFor(Vec2(room.width(), room.height()), portrait);
  if (stage->width() != canvas.x || stage->height() != canvas.y) {
    const std::vector<Tree::Placed> placed = tree->NotePlaced();
    stage->setSize(QSizeF(canvas.x, canvas.y));
    tree->Staging().setSize(stage->size());
    tree->KeepPlaced(placed);
  }
  // Bars show only where the window is narrower or wider than any canvas the game lays out for.
  scale = std::min(room.width() / canvas.x, room.height() / canvas.y);
  if (!(scale > 0)) scale = 1;
  origin = {(room.width() - canvas.x * scale) / 2, (room.height() - canvas.y * scale) / 2};
  stage->setScale(scale);
  stage->setPosition(origin + shake_offset * scale);
  const Rect area = SafeArea();
  safe_area->Set(canvas.x, canvas.y, area.x, canvas.y - area.y - area.height, canvas.x - area.x - area.width, area.y);
}

Rect Runtime::SafeArea() const {
  const Vec2 size(static_cast<float>(stage->width()), static_cast<float>(stage->height()));
  // Pixels to canvas units; a window not yet shown counts one pixel a unit.
  const auto units = [&](int pixels) { return static_cast<float>(scale > 0 ? pixels / scale : pixels); };
  const auto& [left, top, right, bottom] = safe_insets;
  const float x = std::min(units(left), size.x);
  const float y = std::min(units(bottom), size.y);
  return {x, y, std::max(size.x - x - units(right), 0.0f), std::max(size.y - y - units(top), 0.0f)};
}

void Runtime::SetPortrait(bool turn) {
  portrait = turn;
  // Without a display the window is the device's screen, and the device turns; a desktop's window stays as it is.
  if (options.headless) {
    const QSize room = window->size();
    if ((room.width() > room.height()) == turn) window->resize(room.height(), room.width());
  }
  FitCanvas();
}

bool Runtime::IsFullScreen() const { return window->windowStates().testFlag(Qt::WindowFullScreen); }

void Runtime::SetFullScreen(bool full) {
  if (full == IsFullScreen()) return;
  if (full) {
    normal_geometry = window->geometry();
    window->showFullScreen();
    // A desktop without a window manager takes the state but leaves the size as it was.
    if (QScreen* screen = window->screen()) window->setGeometry(screen->geometry());
  } else {
    window->showNormal();
    if (normal_geometry.isValid()) window->setGeometry(normal_geometry);
  }
  FitCanvas();
}

void Runtime::Stir() {
  pacing.last_stir = game_time::Now();
  if (pacing.calm) {
    pacing.calm = false;
    if (frame_timer) frame_timer->start(1000 / kFramesPerSecond);
  }
}

Vec2 Runtime::ToScreenPoint(QPointF window_point) const {
  const QPointF on_stage = (window_point - origin) / scale;
  return {static_cast<float>(on_stage.x()), static_cast<float>(stage->height() - on_stage.y())};
}

QPointF Runtime::FromScreenPoint(Vec2 screen_point) const {
  return origin + QPointF(screen_point.x, stage->height() - screen_point.y) * scale;
}

void Engine::StartToolkit(bool headless) {
  if (QCoreApplication::instance()) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
      throw std::logic_error("Qt was started without its graphical part");
    }
    return;
  }
  toolkit_headless = headless;
  if (headless && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The threaded render loop is unsafe with software drawing; the basic one is enough for a 2D game.
  if (qEnvironmentVariableIsEmpty("QSG_RENDER_LOOP")) qputenv("QSG_RENDER_LOOP", "basic");
  // The engine asks for each frame of a window once its step is done. Qt would draw it only 5 ms after the first
  // change of the frame, which holds back the picture of any step shorter than that.
  if (!headless && qEnvironmentVariableIsEmpty("QT_QPA_UPDATE_IDLE_TIME")) qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
  if (headless) QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  if (!headless && NoDisplayNamed()) throw std::runtime_error(kNoDisplay);
  qInstallMessageHandler(RouteQtMessages);
  // The application lives as long as the process, and keeps its arguments.
  // NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
  static ToolkitArguments arguments;
  new QGuiApplication(arguments.argc, arguments.argv);
}

Engine::Engine(Options options) {
  if (EngineState::Find()) throw std::logic_error("an engine is running already");
  StartToolkit(options.headless);
  options.headless = options.headless || toolkit_headless;
  runtime_ = std::make_unique<Runtime>(std::move(options));
  runtime_->state.engine = this;
}

Engine::~Engine() {
  runtime_->pointers.Clear();
  runtime_->tree->Clear();
  frame::ClearTasks();
  frame::ClearTweens();
  runtime_.reset();
}

Engine& Engine::Get() {
  const EngineState* state = EngineState::Find();
  if (!state || !state->engine) throw std::logic_error("no engine is running");
  return *state->engine;
}

bool Engine::IsHeadless() const { return runtime_->options.headless; }

void Engine::SetLocator(ResourceLocator locator) { runtime_->locator = std::move(locator); }

std::optional<std::string> Engine::Locate(std::string_view resource_path) const {
  if (!runtime_->locator) return std::nullopt;
  return runtime_->locator(resource_path);
}

Node& Engine::Root() const { return runtime_->tree->Root(); }
size_t Engine::NodeCount() const { return runtime_->tree->NodeCount(); }
double Engine::LastClipWriteSeconds() const { return runtime_->clip_write_seconds; }
void Engine::Clear() { runtime_->tree->Clear(); }

void Engine::Step(float seconds) {
  Runtime& runtime = *runtime_;
  Tree& tree = *runtime.tree;
  const float step = std::clamp(seconds, 0.0f, static_cast<float>(kLongestFrame));
  frame::AdvanceTime(step);
  if (runtime.options.jobs) runtime.options.jobs->BeginFrame();

  tree.RunStarts();
  runtime.fixed_time += step;
  while (runtime.fixed_time >= game_time::kFixedStep) {
    runtime.fixed_time -= game_time::kFixedStep;
    tree.RunFixedUpdates();
    frame::Guarded("the contacts", [] { frame::StepPhysics(); });
  }
  runtime.pointers.Dispatch();
  tree.RunUpdates();
  if (runtime.options.jobs) frame::Guarded("the results of background jobs", [&] { runtime.options.jobs->Pump(); });
  frame::RunTasks();
  frame::StepTweens(step);
  frame::AdvanceClips(step);
  const auto writes_start = std::chrono::steady_clock::now();
  frame::WriteClips();
  runtime.clip_write_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - writes_start).count();
  StepShake(step);
  runtime.animation_driver->Advance(game_time::Now());
  tree.RunLateUpdates();
  frame::RunEndOfFrameTasks();
  tree.RunDestruction();
  tree.SettleLayouts();
  if (runtime.pending_scene) {
    const std::string name = *std::exchange(runtime.pending_scene, std::nullopt);
    frame::Guarded("loading a scene", [&] { scenes::Load(name); });
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  Pace();
  // A scene that never rests keeps its play moving in every frame, under a scrim too.
  const std::vector<std::string>& full_rate = runtime.options.full_rate_scenes;
  tree.WindowCovers().Update(game_time::Now(), std::ranges::find(full_rate, runtime.scene_name) == full_rate.end(),
                             runtime.pointers.Busy());
}

void Engine::Pace() {
  Runtime& runtime = *runtime_;
  Runtime::Pacing& pacing = runtime.pacing;
  const double now = game_time::Now();
  const size_t nodes = runtime.tree->NodeCount();
  const std::vector<std::string>& full_rate = runtime.options.full_rate_scenes;
  // A node that comes or goes is a screen opening or closing, an effect, a fish: the change is drawn in full.
  const bool stirred = nodes != pacing.node_count || runtime.pointers.Busy() || frame::TweensMoving() ||
                       runtime.shake.seconds > 0 || runtime.pending_scene ||
                       std::ranges::find(full_rate, runtime.scene_name) != full_rate.end();
  pacing.node_count = nodes;
  if (stirred) pacing.last_stir = now;
  pacing.calm = now - pacing.last_stir >= kCalmAfterSeconds;
}

double Engine::FrameInterval() const { return 1.0 / (runtime_->pacing.calm ? kCalmFramesPerSecond : kFramesPerSecond); }

void Engine::StepShake(float seconds) {
  Runtime& runtime = *runtime_;
  Runtime::Shake& shake = runtime.shake;
  if (shake.seconds <= 0) return;
  shake.elapsed += seconds;
  if (shake.elapsed >= shake.seconds) {
    shake = {};
    runtime.shake_offset = {0, 0};
  } else {
    if (shake.elapsed >= shake.next_turn) {
      // Each swing turns the direction by up to the randomness, so the picture wanders rather than jitters.
      const float turn = Random::Get().Between(-shake.randomness, shake.randomness) + 180;
      const float radians = glm::radians(turn);
      const Vec2 d = shake.direction;
      shake.direction = {d.x * std::cos(radians) - d.y * std::sin(radians),
                         d.x * std::sin(radians) + d.y * std::cos(radians)};
      shake.next_turn += 1.0f / std::max(shake.vibrato, 1);
    }
    const float left = 1 - shake.elapsed / shake.seconds;
    const Vec2 offset = shake.direction * shake.strength * left;
    runtime.shake_offset = {offset.x, -offset.y};
  }
  runtime.FitCanvas();
}

void Engine::Run() {
  Runtime& runtime = *runtime_;
  runtime.window->show();
  QTimer timer;
  timer.setTimerType(Qt::PreciseTimer);
  runtime.frame_timer = &timer;
  int64_t last = Clock::Get().MonotonicMs();
  QObject::connect(&timer, &QTimer::timeout, [&] {
    const int64_t now = Clock::Get().MonotonicMs();
    Step(static_cast<float>(now - last) / 1000);
    last = now;
    runtime.window->update();
    const auto interval = static_cast<int>(FrameInterval() * 1000);
    if (timer.interval() != interval) timer.setInterval(interval);
    if (runtime.quit) QCoreApplication::quit();
  });
  QObject::connect(runtime.window.get(), &QWindow::visibleChanged, [&runtime](bool visible) {
    if (!visible) runtime.quit = true;
  });
  timer.start(1000 / kFramesPerSecond);
  QCoreApplication::exec();
  runtime.frame_timer = nullptr;
}

void Engine::ShowWindow(int width, int height) {
  Runtime& runtime = *runtime_;
  runtime.window->resize(width, height);
  runtime.window->show();
  runtime.FitCanvas();
  QCoreApplication::processEvents();
}

void Engine::ResizeWindow(int width, int height) {
  if (width <= 0 || height <= 0) throw std::invalid_argument(Format("a window of {0}x{1} pixels", width, height));
  Runtime& runtime = *runtime_;
  runtime.window->resize(width, height);
  runtime.FitCanvas();
}

void Engine::SetFullScreen(bool full) { runtime_->SetFullScreen(full); }
bool Engine::IsFullScreen() const { return runtime_->IsFullScreen(); }

bool Engine::Draw() {
  constexpr int kLongestWaitMs = 1000;
  Runtime& runtime = *runtime_;
  runtime.tree->SettleLayouts();
  bool swapped = false;
  const QMetaObject::Connection connection =
      QObject::connect(runtime.window.get(), &QQuickWindow::frameSwapped, [&swapped] { swapped = true; });
  runtime.tree->WindowCovers().FrameAsked();
  runtime.window->update();
  QElapsedTimer waited;
  waited.start();
  while (!swapped && waited.elapsed() < kLongestWaitMs) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
  QObject::disconnect(connection);
  return swapped;
}

void Engine::Quit() { runtime_->quit = true; }
bool Engine::QuitRequested() const { return runtime_->quit; }

QImage Engine::Screenshot() const {
  runtime_->tree->SettleLayouts();
  QImage picture = runtime_->window->grabWindow();
  if (picture.isNull()) throw std::runtime_error("the window could not be drawn into a picture");
  return picture;
}

}  // namespace coral

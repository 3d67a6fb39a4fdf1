/*
 * Plays a user in front of the engine: it finds nodes by path, sends Qt mouse, wheel, key, touch
 * and input-method events, and moves time on by advancing an installed clock and the engine
 * together. Taps, holds and drags are built from a press, moves and a release, which share the
 * pointer's last place and whether it is down. An action that cannot be carried out throws Stuck,
 * while the layout checks record failures and go on. A second fixture creates a headless engine
 * and turns a test's own QML into nodes.
 */
#include "tests/harness/engine/engine_test.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QGuiApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QQuickItem>
#include <QTouchEvent>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "base/format.h"
#include "base/random.h"
#include "engine/input.h"
#include "engine/runtime.h"
#include "engine/screen.h"
#include "engine/template.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"

namespace coral::test {
namespace {

// A fixed day, so that dates in tests read the same everywhere.
constexpr int64_t kTestEpochMs = 1'767'225'600'000;  // 2026-01-01 00:00:00 UTC
// Seeded afresh for each fixture, so a test's random draws do not depend on the tests run before
// it.
constexpr uint64_t kTestSeed = 20'260'101;
// A drag's path is cut into this many moves with a frame after each, so the engine sees a motion
// and not one jump.
constexpr int kDragMoves = 6;
// Pictures are saved with zlib's quickest level, which Qt's PNG writer takes as a quality of 80: at its default level
// the encoding took half of a flow test's time, and this level takes a third off the whole for files a quarter larger.
constexpr int kScreenshotQuality = 80;

// "a/b/c" gives three parts, an empty path none, and a trailing slash adds nothing. The parts are
// views into the path, so its text must outlive them.
std::vector<std::string_view> Split(std::string_view path) {
  std::vector<std::string_view> parts;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    parts.push_back(path.substr(0, slash));
    if (slash == std::string_view::npos) break;
    path = path.substr(slash + 1);
  }
  return parts;
}

bool NameMatches(const Node& node, std::string_view wanted) {
  const std::string& name = node.Name();
  // The 7 is the length of "(Clone)". With the length fixed, "row" matches "row(Clone)" but not
  // "row2(Clone)".
  return name == wanted || (name.size() == wanted.size() + 7 && name.starts_with(wanted) && name.ends_with("(Clone)"));
}

// Searches at every depth and goes on below a match, so nested nodes of the same name are all
// found. The starting node itself is not tested.
void Below(const Node& node, std::string_view name, std::vector<Node*>& found) {
  for (const Ref<Node>& child : node.Children()) {
    if (NameMatches(*child, name)) found.push_back(child.Get());
    Below(*child, name, found);
  }
}

// Every node that the path names, in tree order.
std::vector<Node*> Matches(std::string_view path) {
  // Each part may lie at any depth below the one before, so a path can leave out the levels
  // between: "Login/BtnRegister" need not name a direct child.
  std::vector<Node*> current{&Engine::Get().Root()};
  for (const std::string_view part : Split(path)) {
    std::vector<Node*> next;
    for (Node* node : current) Below(*node, part, next);
    std::sort(next.begin(), next.end());
    // When two nodes found for one part lie one inside the other, a node below both is collected
    // twice; the repeat is dropped here.
    next.erase(std::unique(next.begin(), next.end()), next.end());
    current = std::move(next);
  }
  // An empty path has no parts and would leave the root as its match; it counts as naming nothing,
  // so Find throws for it.
  if (current.size() == 1 && current.front() == &Engine::Get().Root()) return {};
  return current;
}

Runtime& TheRuntime() { return Runtime::Get(); }

void SendToWindow(QEvent& event) { QCoreApplication::sendEvent(TheRuntime().window.get(), &event); }

// The held buttons are those down after the event: the left one for a press, none for a release. A
// move is caused by no button, so its own button is NoButton even during a drag.
void SendMouse(QEvent::Type type, Vec2 screen_point, Qt::MouseButtons held) {
  const QPointF at = TheRuntime().FromScreenPoint(screen_point);
  QMouseEvent event(type, at, at, at, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
  SendToWindow(event);
}

void SendKey(int key, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  SendToWindow(press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  SendToWindow(release);
}

}  // namespace

EngineFixture::EngineFixture() : clock_(kTestEpochMs) {
  Clock::Install(&clock_);
  Random::Get().Seed(kTestSeed);
}

// The installed clock is a member, so it is taken out before the member is destroyed.
EngineFixture::~EngineFixture() { Clock::Install(nullptr); }

void EngineFixture::Step(float seconds) {
  // The clock moves first, so code that runs within the frame already reads the frame's new time.
  clock_.Advance(seconds);
  Engine::Get().Step(seconds);
}

void EngineFixture::StepFrames(int frames) {
  for (int i = 0; i < frames; ++i) Step();
}

void EngineFixture::Pass(double seconds) {
  // Rounds up, so at least the asked time passes. The small subtraction absorbs division error: a
  // quotient of 30.0000001 stays 30 frames and does not become 31, and zero seconds give no frame.
  const int frames = static_cast<int>(std::ceil(seconds / kFrame - 1e-6));
  StepFrames(frames);
}

void EngineFixture::Await(std::string_view what, const std::function<bool()>& condition, double timeout_seconds) {
  // The condition is tested before the first step, so one that already holds costs no frame, and
  // once more before the timeout throws. The time waited is the engine's, not the wall clock's.
  for (double waited = 0; !condition(); waited += kFrame) {
    if (waited >= timeout_seconds) throw Stuck(Format("still waiting after {0} s for {1}", timeout_seconds, what));
    Step();
  }
}

void EngineFixture::ResizeWindow(int width, int height) {
  Engine::Get().ResizeWindow(width, height);
  Step();
}

std::string EngineFixture::ShapeWindow(std::string_view name, const WindowShape& shape, screen::Insets insets,
                                       double seconds) {
  // The insets are set before the resize, so the resize's frame lays out with both. They stay in
  // force after the return. The result names a picture, such as "Mail_1280x720_insets".
  screen::SetSafeArea(insets);
  ResizeWindow(shape.width, shape.height);
  Pass(seconds);
  const bool inset = insets.left > 0 || insets.top > 0 || insets.right > 0 || insets.bottom > 0;
  return Format("{0}_{1}x{2}{3}", name, shape.width, shape.height, inset ? "_insets" : "");
}

Rect EngineFixture::SafeAreaInWorld() {
  const Vec2 half = screen::Size() / 2.0f;
  const Rect safe = screen::SafeArea();
  // The world's origin is the middle of the screen. At 100 canvas units to a world unit and a size
  // of 1920 by 1080, a safe area that starts at x = 60 starts at (60 - 960) / 100 = -9 in the
  // world.
  return {(safe.x - half.x) / kCanvasUnitsPerWorldUnit, (safe.y - half.y) / kCanvasUnitsPerWorldUnit,
          safe.width / kCanvasUnitsPerWorldUnit, safe.height / kCanvasUnitsPerWorldUnit};
}

// Written as landscape; LookAtEveryShape swaps the sides for an upright screen.
const std::vector<EngineFixture::WindowShape> EngineFixture::kShapes = {
    {1024, 768}, {1280, 720}, {1366, 768}, {1920, 1080}, {2400, 1080}, {2520, 1080}, {2560, 1440}};
const std::vector<EngineFixture::WindowShape> EngineFixture::kShapesWithInsets = {
    {2400, 1080}, {1280, 720}, {1024, 768}};

// Takes the screen at 16:9 as its reference: the buttons that can be tapped there, and the pairs
// of them that lie apart, are what each later shape is held to. A button hidden or covered at that
// moment is not checked at all.
void EngineFixture::LookAtEveryShape(const Node& screen, std::string_view name, Look look) {
  const bool upright = look.upright;
  constexpr double kSettleSeconds = 0.5;
  const auto whole = [](const WindowShape& shape, bool turned) {
    return turned ? WindowShape{shape.height, shape.width} : shape;
  };
  ResizeWindow(whole({1920, 1080}, upright).width, whole({1920, 1080}, upright).height);
  Pass(kSettleSeconds);
  std::vector<Ref<Node>> reachable;
  for (const Ref<ui::Button>& button : screen.GetInChildren<ui::Button>()) {
    if (CanTap(button->GetNode())) reachable.emplace_back(&button->GetNode());
  }
  // Two buttons apart at 16:9 stay apart at every shape: a narrower screen may bring them closer, never over each
  // other.
  const auto nested = [](const Node& a, const Node& b) {
    for (Ref<Node> above = b.Parent(); above; above = above->Parent()) {
      if (above.Get() == &a) return true;
    }
    return false;
  };
  std::vector<std::pair<Ref<Node>, Ref<Node>>> apart;
  for (size_t i = 0; i < reachable.size(); ++i) {
    for (size_t j = i + 1; j < reachable.size(); ++j) {
      const Node& a = *reachable[i];
      const Node& b = *reachable[j];
      if (!nested(a, b) && !nested(b, a) && !WorldRect(a).Overlaps(WorldRect(b))) {
        apart.emplace_back(reachable[i], reachable[j]);
      }
    }
  }
  const auto look_at = [&](const WindowShape& shape, screen::Insets insets, std::string_view picture) {
    SCOPED_TRACE(Format("{0} at {1}x{2}, insets {3},{4},{5},{6}", name, shape.width, shape.height, insets.left,
                        insets.top, insets.right, insets.bottom));
    screen::SetSafeArea(insets);
    ResizeWindow(shape.width, shape.height);
    Pass(kSettleSeconds);
    // Taken before the checks, so a shape that fails them has its picture too.
    Screenshot(picture);
    const Rect on_screen = SafeAreaInWorld();
    // One that the game has hidden, or folded away to nothing, meanwhile is no fault of the screen's shape.
    const auto shown = [](const Ref<Node>& button) {
      if (!button || !button->ActiveInHierarchy()) return false;
      const Rect local = button->LocalRect();
      // Compares the two ends of one edge, which meet in the world when the width or the scale is
      // zero. WorldRect would report such a button as a failure, so it has to be skipped first.
      return button->LocalToWorld({local.x, local.y}) != button->LocalToWorld({local.x + local.width, local.y});
    };
    for (const Ref<Node>& button : reachable) {
      if (!shown(button)) continue;
      const Rect rect = WorldRect(*button);
      constexpr float kSlack = 0.01f;  // a hundredth of a world unit: one canvas unit
      EXPECT_TRUE(rect.x >= on_screen.x - kSlack && rect.y >= on_screen.y - kSlack &&
                  rect.x + rect.width <= on_screen.x + on_screen.width + kSlack &&
                  rect.y + rect.height <= on_screen.y + on_screen.height + kSlack)
          << button->Path() << " runs off the screen or into its insets";
      if (look.taps) {
        EXPECT_TRUE(CanTap(*button)) << button->Path() << " takes no tap";
      }
    }
    constexpr float kTouching = 0.02f;  // two canvas units of overlap count as touching
    for (const auto& [a, b] : apart) {
      if (!shown(a) || !shown(b)) continue;
      Rect first = WorldRect(*a);
      // The first rectangle is drawn in on each side: one from 0 to 1 becomes 0.02 to 0.98, so a
      // neighbour that starts at 0.99 passes and one that starts at 0.97 fails.
      first = {first.x + kTouching, first.y + kTouching, first.width - 2 * kTouching, first.height - 2 * kTouching};
      EXPECT_FALSE(first.Overlaps(WorldRect(*b))) << a->Path() << " lies over " << b->Path();
    }
  };
  for (const WindowShape& landscape : kShapes) {
    const WindowShape shape = whole(landscape, upright);
    look_at(shape, {}, Format("{0}_{1}x{2}", name, shape.width, shape.height));
  }
  // A phone's notch and rounded corners, in window pixels: the notch at the left held on its side, at the top upright.
  const screen::Insets insets =
      upright ? screen::Insets{.left = kCorner, .top = kNotch, .right = kCorner, .bottom = kCorner}
              : screen::Insets{.left = kNotch, .top = kCorner, .right = kCorner, .bottom = kCorner};
  for (const WindowShape& landscape : kShapesWithInsets) {
    const WindowShape phone = whole(landscape, upright);
    look_at(phone, insets, Format("{0}_{1}x{2}_insets", name, phone.width, phone.height));
  }
  // Puts back the reference shape without insets, so the test goes on from a known window.
  screen::SetSafeArea({});
  ResizeWindow(whole({1920, 1080}, upright).width, whole({1920, 1080}, upright).height);
  Pass(kSettleSeconds);
}

Node& EngineFixture::Find(std::string_view path) const {
  const std::vector<Node*> found = Matches(path);
  if (found.empty()) throw Stuck(Format("nothing is called {0}", path));
  // Of several, the active one drawn on top: the later in the tree of the highest canvas.
  Node* best = nullptr;
  for (Node* node : found) {
    // Being active counts before the canvas's order: an active node at order 2 beats a hidden one
    // at 10. If all matches are hidden, one of them is still returned, so callers that need a
    // visible node must check for it.
    if (!best || (node->ActiveInHierarchy() && !best->ActiveInHierarchy()) ||
        (node->ActiveInHierarchy() == best->ActiveInHierarchy() && node->SortingOrder() >= best->SortingOrder())) {
      best = node;
    }
  }
  return *best;
}

// Unlike Find, it returns false when nothing matches, so it can be polled before the node exists.
bool EngineFixture::Shown(std::string_view path) const {
  const std::vector<Node*> found = Matches(path);
  return std::any_of(found.begin(), found.end(), [](const Node* node) { return node->ActiveInHierarchy(); });
}

void EngineFixture::AwaitShown(std::string_view path) {
  Await(Format("{0} to be shown", path), [&] { return Shown(path); });
}

std::filesystem::path EngineFixture::Screenshot(std::string_view name) const {
  std::filesystem::path file = ScreensFolder() / (std::string(name) + ".png");
  ClearPicture(file);
  const QImage picture = Engine::Get().Screenshot();
  // The size is part of the key because the hash covers bytes alone: a blank 1280x720 picture and
  // a blank 720x1280 one can have the same bytes.
  const std::string key =
      QCryptographicHash::hash(QByteArrayView(picture.constBits(), picture.sizeInBytes()), QCryptographicHash::Sha256)
          .toHex()
          .left(32)
          .toStdString() +
      Format("-{0}x{1}", picture.width(), picture.height());
  // A picture with the same key is linked in place, which spares the PNG encoding; otherwise it is
  // saved first and shared afterwards.
  if (LinkSharedPicture(file, key)) return file;
  if (!picture.save(QString::fromStdString(file.string()), "PNG", kScreenshotQuality)) {
    throw Stuck("the screenshot " + file.string() + " could not be saved");
  }
  SharePicture(file, key);
  return file;
}

void EngineFixture::Tap(Node& widget) {
  // A widget in a scroll view is brought into view first, as a player would scroll to it.
  for (Ref<Node> above = widget.Parent(); above; above = above->Parent()) {
    // The walk goes outwards, so nested scroll views are moved from the innermost on, and it stops
    // scrolling once the widget can be tapped. The step lets the new position take effect before
    // the next test.
    if (const Ref<ui::ScrollView> view = above->Get<ui::ScrollView>(); view && !CanTap(widget)) {
      view->ScrollIntoView(widget);
      Step();
    }
  }
  if (!CanTap(widget)) {
    const Ref<Node> hit = input::NodeAt(PointOf(widget));
    // The order matters: a hidden or off-screen widget is reported as such before whatever lies at
    // its point is blamed. A node hit here is outside the widget, or CanTap would have accepted
    // it.
    throw Stuck(Format("{0} cannot be tapped: it is {1}", widget.Path(),
                       !widget.ActiveInHierarchy()          ? std::string("hidden")
                       : !screen::Contains(PointOf(widget)) ? std::string("off screen")
                       : hit                                ? "covered by " + hit->Path()
                                                            : std::string("not listening to the pointer")));
  }
  TapAt(PointOf(widget));
}

void EngineFixture::TapAt(Vec2 screen_point) {
  // The frame between press and release lets the engine see the button down before it goes up.
  Press(screen_point);
  Step();
  Release();
  Step();
}

void EngineFixture::Press(Vec2 screen_point) {
  // The pointer arrives before the button counts as held, so this move is a hover and not part of
  // a drag.
  MovePointer(screen_point);
  pressed_ = true;
  SendMouse(QEvent::MouseButtonPress, screen_point, Qt::LeftButton);
}

void EngineFixture::MovePointer(Vec2 screen_point) {
  pointer_ = screen_point;
  SendMouse(QEvent::MouseMove, screen_point, pressed_ ? Qt::LeftButton : Qt::NoButton);
}

void EngineFixture::Release() {
  pressed_ = false;
  // A release takes no point of its own and happens where the pointer was last moved.
  SendMouse(QEvent::MouseButtonRelease, pointer_, Qt::NoButton);
}

void EngineFixture::Hold(std::string_view path, double seconds) {
  Node& widget = Find(path);
  // Unlike Tap, this does not scroll the widget into view, so it must already be reachable.
  if (!CanTap(widget)) throw Stuck(Format("{0} cannot be held", path));
  Press(PointOf(widget));
  Pass(seconds);
  Release();
  Step();
}

void EngineFixture::Drag(std::string_view path, Vec2 by) { Drag(Find(path), by); }

void EngineFixture::Drag(const Node& widget, Vec2 by) {
  const Vec2 from = PointOf(widget);
  Press(from);
  Step();
  for (int i = 1; i <= kDragMoves; ++i) {
    // Each point is measured from the start, so rounding does not add up and the last one is
    // exactly the whole way: 300 units are reached through 50, 100, 150, 200 and 250.
    MovePointer(from + by * (static_cast<float>(i) / kDragMoves));
    Step();
  }
  Release();
  Step();
}

void EngineFixture::Wheel(std::string_view path, float notches) {
  // Qt counts wheel turns in eighths of a degree, and a usual notch is 15 degrees; half a notch
  // sends 60.
  constexpr int kUnitsPerNotch = 120;
  const QPointF at = TheRuntime().FromScreenPoint(PointOf(Find(path)));
  QWheelEvent event(at, at, QPoint(), QPoint(0, static_cast<int>(notches * kUnitsPerNotch)), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  SendToWindow(event);
  Step();
}

void EngineFixture::Type(std::string_view path, std::string_view text) {
  Tap(path);
  QQuickItem* focus = TheRuntime().window->activeFocusItem();
  if (!focus) throw Stuck(Format("{0} took no focus", path));
  // An input method replaces the selection, and the field's text is all selected first.
  QMetaObject::invokeMethod(focus, "selectAll");
  TypeText(text);
  PressEnter();
}

// Types into whatever has the focus, without a tap. The text is committed as an input method would
// do it, so Chinese or any other UTF-8 text arrives whole in one event.
void EngineFixture::TypeText(std::string_view text) {
  QQuickItem* focus = TheRuntime().window->activeFocusItem();
  if (!focus) throw Stuck("nothing has the focus to type into");
  QInputMethodEvent event;
  event.setCommitString(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  QCoreApplication::sendEvent(focus, &event);
  Step();
}

void EngineFixture::PressEnter() {
  SendKey(Qt::Key_Return, "\r");
  Step();
}

void EngineFixture::PressBack() {
  SendKey(Qt::Key_Escape);
  Step();
}

// Runs no frame, unlike the mouse's taps and drags, so the caller steps when the touch should take
// effect. The device is static because it has to outlast the events that point to it.
void EngineFixture::Touch(int finger, Vec2 screen_point, bool down) {
  static QPointingDevice screen("test touch screen", 1, QInputDevice::DeviceType::TouchScreen,
                                QPointingDevice::PointerType::Finger, QInputDevice::Capability::Position, 10, 0);
  const QPointF at = TheRuntime().FromScreenPoint(screen_point);
  const QEventPoint point(finger, down ? QEventPoint::Pressed : QEventPoint::Released, at, at);
  QTouchEvent event(down ? QEvent::TouchBegin : QEvent::TouchEnd, &screen, Qt::NoModifier, {point});
  SendToWindow(event);
}

Vec2 EngineFixture::PointOf(const Node& widget) {
  const Rect rect = widget.LocalRect();
  // The local rectangle need not start at the node's origin, so its offset is added to find the
  // true middle.
  const Vec2 middle{rect.x + rect.width / 2, rect.y + rect.height / 2};
  return screen::FromWorld(widget.LocalToWorld(middle));
}

Rect EngineFixture::WorldRect(const Node& node) {
  const Rect local = node.LocalRect();
  const Vec2 a = node.LocalToWorld({local.x, local.y});
  const Vec2 b = node.LocalToWorld({local.x + local.width, local.y + local.height});
  // A mirrored node swaps its corners, so the smaller coordinates and absolute differences keep
  // the size positive.
  const Rect world{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
  // A sizeless node overlaps nothing, so a check against it could never fail.
  if (world.width <= 0 || world.height <= 0) ADD_FAILURE() << node.Path() << " has no size on the screen";
  return world;
}

bool EngineFixture::CanTap(const Node& widget) {
  if (!widget.ActiveInHierarchy()) return false;
  const Vec2 point = PointOf(widget);
  if (!screen::Contains(point)) return false;
  const Ref<Node> hit = input::NodeAt(point);
  // The node hit may be a part inside the widget, such as a label on a button; anything else there
  // covers it.
  return hit && hit->IsWithin(widget);
}

EngineTest::EngineTest() {
  Engine::Options options;
  options.headless = true;
  options.title = "test";
  options.kit_folder = (SourceFolder() / "assets/kit").string();
  engine_ = std::make_unique<coral::Engine>(options);
  const std::filesystem::path made = folder_.Path();
  // The inner games' own art too, after the hall's, as an inner game's screen finds it in its own archives.
  std::vector<std::filesystem::path> roots = {made, SourceFolder() / "assets/builtin", SourceFolder() / "assets/hall"};
  for (const auto& game : std::filesystem::directory_iterator(SourceFolder() / "assets/games")) {
    if (game.is_directory()) roots.push_back(game.path());
  }
  engine_->SetLocator([roots = std::move(roots)](std::string_view resource_path) -> std::optional<std::string> {
    static const char* const kExtensions[] = {".qml", ".svg", ".png", ".jpg"};
    // The root decides before the extension: a .png in the test's own folder wins over a .qml of
    // the same name in the hall's assets.
    for (const auto& root : roots) {
      for (const char* extension : kExtensions) {
        const std::filesystem::path file = root / (std::string(resource_path) + extension);
        if (std::filesystem::exists(file)) return file.string();
      }
    }
    return std::nullopt;
  });
}

// The engine goes first, while the folder that holds its templates still exists.
EngineTest::~EngineTest() { engine_.reset(); }

Node& EngineTest::Make(std::string_view qml) {
  const std::string name = Format("Made{0}", ++templates_made_);
  const std::filesystem::path file = folder_.Path() / (name + ".qml");
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // before it is loaded. The imports are supplied here, and the caller passes just the root
  // object.
  std::ofstream(file) << "import QtQuick\nimport Coral.Kit\n" << qml << "\n";
  const TemplatePtr made = Template::Load(file.string());
  if (!made) throw Stuck(Format("the QML does not compile: {0}", qml));
  return made->Instantiate();
}

}  // namespace coral::test

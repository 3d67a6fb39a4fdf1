// The fishing room's whole frame in a real window on a virtual X display: the logic frame of 300 fish and 160
// bullets, then drawing it, against a bare Qt Quick window that moves as many pictures over the same sea. The two
// windows take turns frame by frame in one run, so that both see the same machine. The room's frame may cost at most
// 1.5 times the bare one's. The program starts its own X server on a free display and ends it when it is done.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSurfaceFormat>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/log.h"
#include "engine/engine.h"
#include "engine/widgets/image.h"
#include "framework/core/singleton.h"
#include "tests/benchmarks/room_world.h"

extern char** environ;

namespace coral::bench {
namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int32_t kFish = 300;
constexpr int32_t kBullets = 160;
constexpr int kWarmFrames = 30;
constexpr int kTimedFrames = 150;
constexpr double kAllowedRatio = 1.5;
constexpr int kFirstDisplay = 90;
constexpr int kLastDisplay = 190;
constexpr auto kServerWait = std::chrono::seconds(10);

// The server to end when the program is stopped from outside.
volatile sig_atomic_t server_pid = 0;

void EndServerAndExit(int signal_number) {
  if (server_pid > 0) kill(server_pid, SIGTERM);
  _exit(128 + signal_number);
}

// A virtual X server of this program's own, ended by its process id.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    for (int number = kFirstDisplay; number <= kLastDisplay; ++number) {
      if (std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock") ||
          std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number))) {
        continue;
      }
      const std::string display = ":" + std::to_string(number);
      const std::string screen = std::to_string(kWidth) + "x" + std::to_string(kHeight) + "x24";
      std::vector<std::string> args = {"Xvfb", display, "-screen", "0", screen, "-nolisten", "tcp"};
      std::vector<char*> argv;
      for (std::string& arg : args) argv.push_back(arg.data());
      argv.push_back(nullptr);
      if (posix_spawnp(&pid_, "Xvfb", nullptr, nullptr, argv.data(), environ) != 0) return;
      const auto deadline = std::chrono::steady_clock::now() + kServerWait;
      const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
      while (std::chrono::steady_clock::now() < deadline) {
        if (std::filesystem::exists(socket)) {
          display_ = display;
          server_pid = pid_;
          signal(SIGTERM, EndServerAndExit);
          signal(SIGINT, EndServerAndExit);
          return;
        }
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
          pid_ = 0;
          break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
      Stop();
    }
  }
  ~VirtualDisplay() { Stop(); }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  // Empty when no server could be started.
  const std::string& Name() const { return display_; }

 private:
  void Stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = 0;
    server_pid = 0;
  }

  pid_t pid_ = 0;
  std::string display_;
};

// The bare window: the sea and plain pictures of the same fish and bullets, moved from here every frame.
class BareWindow {
 public:
  explicit BareWindow(size_t sprites) {
    window_.resize(kWidth, kHeight);
    window_.setColor(Qt::black);
    window_.setTitle("bare");
    std::vector<std::string> pictures;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kSource / "assets/hall/Art/Fish")) {
      if (entry.path().extension() == ".svg") pictures.push_back(entry.path().string());
    }
    for (const auto& entry : std::filesystem::directory_iterator(kSource / "assets/hall/Art/Bullet")) {
      if (entry.path().extension() == ".svg") pictures.push_back(entry.path().string());
    }
    std::ranges::sort(pictures);
    const std::string sea = (kSource / "assets/builtin/Art/sea.svg").string();
    QQmlComponent sea_component(&qml_);
    sea_component.setData(QString::fromStdString("import QtQuick\nImage { width: 1920; height: 1080; fillMode: "
                                                 "Image.PreserveAspectCrop; sourceSize: Qt.size(1920, 1080); source: "
                                                 "\"file://" +
                                                 sea + "\" }")
                              .toUtf8(),
                          QUrl());
    Adopt(sea_component.create());
    for (size_t i = 0; i < sprites && !pictures.empty(); ++i) {
      QQmlComponent component(&qml_);
      const std::string& picture = pictures[i % pictures.size()];
      component.setData(QString::fromStdString("import QtQuick\nImage { width: 120; height: 80; sourceSize: "
                                               "Qt.size(120, 80); source: \"file://" +
                                               picture + "\" }")
                            .toUtf8(),
                        QUrl());
      if (QQuickItem* item = Adopt(component.create())) sprites_.push_back(item);
    }
  }

  void Show() { window_.show(); }

  // Each picture swims on a wave of its own.
  void Move(double seconds) {
    for (size_t i = 0; i < sprites_.size(); ++i) {
      const double phase = seconds * (0.05 + 0.002 * static_cast<double>(i % 50)) + static_cast<double>(i) * 0.618;
      const double x = std::fmod(phase, 1.0) * (kWidth + 240) - 120;
      const double y = kHeight / 2 + std::sin(phase * 6.283 + static_cast<double>(i)) * kHeight * 0.4;
      sprites_[i]->setPosition(QPointF(x, y));
      sprites_[i]->setRotation(std::sin(phase * 12.0) * 12);
    }
  }

  bool Draw() {
    bool swapped = false;
    const QMetaObject::Connection connection =
        QObject::connect(&window_, &QQuickWindow::frameSwapped, [&swapped] { swapped = true; });
    window_.update();
    QElapsedTimer waited;
    waited.start();
    while (!swapped && waited.elapsed() < 1000) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    QObject::disconnect(connection);
    return swapped;
  }

  size_t Sprites() const { return sprites_.size(); }

 private:
  QQuickItem* Adopt(QObject* made) {
    auto* item = qobject_cast<QQuickItem*>(made);
    if (!item) {
      delete made;
      return nullptr;
    }
    item->setParentItem(window_.contentItem());
    item->setParent(window_.contentItem());
    return item;
  }

  QQmlEngine qml_;
  QQuickWindow window_;
  std::vector<QQuickItem*> sprites_;
};

// The pictures that the room's frame draws: every image on show.
size_t PicturesOnShow() {
  size_t shown = 0;
  for (const Ref<ui::Image>& image : Engine::Get().Root().GetInChildren<ui::Image>()) {
    if (image && image->GetNode().ActiveInHierarchy()) ++shown;
  }
  return shown;
}

double Mean(const std::vector<double>& values) {
  double total = 0;
  for (const double value : values) total += value;
  return values.empty() ? 0 : total / static_cast<double>(values.size());
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  return values[values.size() / 2];
}

}  // namespace
}  // namespace coral::bench

int main() {
  using namespace coral;
  using namespace coral::bench;
  Log::SetLevel(Log::Level::Error);
  VirtualDisplay display;
  if (display.Name().empty()) {
    std::printf("no virtual X display could be started (is Xvfb installed?)\n");
    return 2;
  }
  setenv("DISPLAY", display.Name().c_str(), 1);
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  setenv("QSG_RENDER_LOOP", "basic", 1);
  // Both windows draw as fast as they can: no wait for a vertical blank.
  QSurfaceFormat format = QSurfaceFormat::defaultFormat();
  format.setSwapInterval(0);
  QSurfaceFormat::setDefaultFormat(format);

  std::vector<double> room_ms;
  std::vector<double> bare_ms;
  size_t pictures = 0;
  size_t bare_sprites = 0;
  bool all_drawn = true;
  {
    Engine engine(EngineOptions(false));
    LocateLooseFiles(engine);
    engine.ShowWindow(kWidth, kHeight);
    RoomWorld world(kFish, kBullets);
    for (int frame = 0; frame < kWarmFrames; ++frame) {
      world.Frame();
      engine.Draw();
    }
    pictures = PicturesOnShow();
    BareWindow bare(pictures);
    bare_sprites = bare.Sprites();
    bare.Show();
    for (int frame = 0; frame < kWarmFrames; ++frame) {
      bare.Move(frame * kFrame);
      bare.Draw();
    }
    for (int frame = 0; frame < kTimedFrames; ++frame) {
      auto start = std::chrono::steady_clock::now();
      world.Frame();
      all_drawn = engine.Draw() && all_drawn;
      room_ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      start = std::chrono::steady_clock::now();
      bare.Move((kWarmFrames + frame) * kFrame);
      all_drawn = bare.Draw() && all_drawn;
      bare_ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    ShutDownSingletons();
  }
  const double room = Mean(room_ms);
  const double bare = Mean(bare_ms);
  std::printf("room window: %d fish and %d bullets asked, %zu pictures on show: mean %.2f ms, median %.2f ms a frame\n",
              kFish, kBullets, pictures, room, Median(room_ms));
  std::printf("bare window: %zu pictures over the same sea: mean %.2f ms, median %.2f ms a frame\n", bare_sprites, bare,
              Median(bare_ms));
  const bool kept = all_drawn && room <= kAllowedRatio * bare;
  std::printf("%s: the room's frame costs %.2f times the bare window's (at most %.1f)%s\n",
              kept ? "within budget" : "OVER BUDGET", room / bare, kAllowedRatio,
              all_drawn ? "" : "; some frames never reached the screen");
  return kept ? 0 : 1;
}

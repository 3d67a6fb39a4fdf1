// The fishing room's whole frame in a real window on a virtual X display: the logic frame of 300 fish and 160
// bullets, then drawing it, against two bare loops on the same display: a Qt Quick window that moves as many plain
// pictures over the same sea, and an SDL2 program that draws the room's own pictures, recorded from its frames, at
// their sizes and places and in its order. The three take turns frame by frame in rounds, so that all see the same
// machine, and the program compares the medians of each round. The room's frame may cost at most a given multiple
// of each bare loop's. The program starts its own X server on a free display and ends it, and the two bare loops, by
// their process ids when it is done.
//
// Each bare loop is a process of its own, as the game's window is alone in its process: two OpenGL windows in one
// process make every frame of either switch contexts, which cost the room's frame about 1.9 ms that a player never
// pays. The bare Qt Quick loop is this program started again with --bare-qt-quick PICTURES.
//
// With --batched-trial the room's fish, bullets and nets are drawn as a layer's batched geometry instead of as Qt
// items (see the batched trial below), to measure what that design would give; CI runs the program without it.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGTexture>
#include <QSGTextureMaterial>
#include <QSurfaceFormat>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "base/log.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/qt/pose.h"
#include "engine/widgets/image.h"
#include "engine/widgets/qt/picture_library.h"
#include "engine/widgets/qt/raster_item.h"
#include "engine/widgets/qt/sprite_layer_item.h"
#include "framework/core/singleton.h"
#include "room/scene/bullet_spawn.h"
#include "room/scene/fish_spawn.h"
#include "tests/benchmarks/room_world.h"

extern char** environ;

namespace coral::bench {
namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int32_t kFish = 300;
constexpr int32_t kBullets = 160;
constexpr int kWarmFrames = 30;
// The room's pictures are recorded over this many frames, which the SDL2 loop then draws in turn.
constexpr int kRecordedFrames = 30;
constexpr int kRounds = 5;
constexpr int kFramesPerRound = 24;
// The room's frame against each bare loop's, at most: what the machine's noise never crossed in ten runs, with a
// margin (docs/performance.md). The bare Qt Quick window's pictures cover much less than the room's, so the room's
// frame lies well above it; the SDL2 loop draws the room's own pictures.
constexpr double kMostOverQtQuick = 2.0;
constexpr double kMostOverSdl = 1.5;
constexpr int kFirstDisplay = 90;
constexpr int kLastDisplay = 190;
constexpr auto kServerWait = std::chrono::seconds(10);
// The logic left undrawn at the end: so many frames to fill the caches again, then so many timed, with the caches
// kept and then each after a sweep through more memory than the processor caches.
constexpr int kUndrawnSettling = 30;
constexpr int kUndrawnTimed = 20;
constexpr size_t kSweepBytes = size_t{64} << 20;

// The server to end when the program is stopped from outside.
volatile sig_atomic_t server_pid = 0;
volatile sig_atomic_t loop_pid = 0;
volatile sig_atomic_t other_loop_pid = 0;

void EndServerAndExit(int signal_number) {
  if (loop_pid > 0) kill(loop_pid, SIGTERM);
  if (other_loop_pid > 0) kill(other_loop_pid, SIGTERM);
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
std::vector<QQuickItem*> PictureItemsOnShow() {
  std::vector<QQuickItem*> shown;
  for (const Ref<ui::Image>& image : Engine::Get().Root().GetInChildren<ui::Image>()) {
    // The pictures that a sprite layer draws are found in its item.
    if (image && image->GetNode().ActiveInHierarchy() && !image->GetNode().Body().IsEntry()) {
      shown.push_back(&image->GetNode().Item());
    }
  }
  return shown;
}

// The pixels of each picture once for each size at which the room draws it.
class PictureSet {
 public:
  // The index of the picture that `item` draws, at the size it draws it, or none for an item that draws no picture.
  std::optional<int32_t> Find(const QQuickItem& item) {
    const auto* raster = qobject_cast<const ui::RasterItem*>(&item);
    if (!raster || item.width() <= 0 || item.height() <= 0) return std::nullopt;
    const qreal density = raster->Density() > 0 ? raster->Density() : 1;
    const QSize size(std::max(1, qRound(item.width() * density)), std::max(1, qRound(item.height() * density)));
    return Find(item.property("source").toString().toStdString(), size);
  }

  // The picture of that resource path at that size.
  std::optional<int32_t> Find(const std::string& source, QSize size) {
    const std::string key = source + "|" + std::to_string(size.width()) + "x" + std::to_string(size.height());
    auto known = index_.find(key);
    if (known == index_.end()) {
      const ui::Artwork::Ptr artwork = ui::PictureLibrary::Get().Find(source);
      if (!artwork) return std::nullopt;
      pixels_.push_back(artwork->render(size).convertToFormat(QImage::Format_RGBA8888_Premultiplied));
      known = index_.emplace(key, static_cast<int32_t>(pixels_.size() - 1)).first;
    }
    return known->second;
  }

  const std::vector<QImage>& Pixels() const { return pixels_; }

 private:
  std::map<std::string, int32_t> index_;
  std::vector<QImage> pixels_;
};

// The opacity at which Qt draws `item`'s picture, from the opacity of what holds it.
qreal DrawnOpacity(const QQuickItem& item, qreal opacity) {
  return opacity * std::clamp(item.property("presence").toReal(), 0.0, 1.0);
}

// The children of `item` in the order of their z and, at equal z, of the list.
QList<QQuickItem*> InDrawingOrder(const QQuickItem& item) {
  QList<QQuickItem*> children = item.childItems();
  std::stable_sort(children.begin(), children.end(),
                   [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
  return children;
}

// Calls `place(item, opacity)` for `item` and everything shown below it, in Qt's own order of drawing: the children
// below their parent's z first, then the item, then the others. `opacity` is what the item's parents give it.
template <class Place>
void VisitInDrawingOrder(QQuickItem& item, qreal opacity, const Place& place) {
  if (!item.isVisible()) return;
  opacity *= item.opacity();
  const QList<QQuickItem*> children = InDrawingOrder(item);
  for (QQuickItem* child : children) {
    if (child->z() < 0) VisitInDrawingOrder(*child, opacity, place);
  }
  place(item, opacity);
  for (QQuickItem* child : children) {
    if (child->z() >= 0) VisitInDrawingOrder(*child, opacity, place);
  }
}

// The room's pictures as it draws them, frame by frame, for the SDL2 loop: each picture's pixels once for each size
// at which the room draws it, and each frame's corners and opacities in the room's order of drawing.
class PictureRecording {
 public:
  void Record(QQuickItem& content) {
    const std::vector<QQuickItem*> pictures = PictureItemsOnShow();
    wanted_ = std::set<const QQuickItem*>(pictures.begin(), pictures.end());
    frames_.emplace_back();
    VisitInDrawingOrder(content, 1, [this](const QQuickItem& item, qreal opacity) { Place(item, opacity); });
  }

  size_t Pictures() const { return pictures_.Pixels().size(); }
  size_t MeanPerFrame() const {
    size_t total = 0;
    for (const auto& frame : frames_) total += frame.size();
    return frames_.empty() ? 0 : total / frames_.size();
  }

  bool Save(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::binary);
    const auto put = [&out](const auto& value) { out.write(reinterpret_cast<const char*>(&value), sizeof(value)); };
    put(static_cast<int32_t>(kWidth));
    put(static_cast<int32_t>(kHeight));
    put(static_cast<int32_t>(pictures_.Pixels().size()));
    for (const QImage& image : pictures_.Pixels()) {
      put(static_cast<int32_t>(image.width()));
      put(static_cast<int32_t>(image.height()));
      for (int row = 0; row < image.height(); ++row) {
        out.write(reinterpret_cast<const char*>(image.constScanLine(row)),
                  static_cast<std::streamsize>(image.width()) * 4);
      }
    }
    put(static_cast<int32_t>(frames_.size()));
    for (const auto& frame : frames_) {
      put(static_cast<int32_t>(frame.size()));
      for (const Placed& placed : frame) {
        put(placed.picture);
        put(placed.corners);
        put(placed.opacity);
      }
    }
    return static_cast<bool>(out);
  }

 private:
  struct Placed {
    int32_t picture = 0;
    float corners[8] = {};
    float opacity = 1;
  };

  void Place(const QQuickItem& item, qreal opacity) {
    if (const auto* layer = qobject_cast<const ui::SpriteLayerItem*>(&item)) return PlaceLayer(*layer, opacity);
    if (!wanted_.contains(&item)) return;
    const qreal shown = DrawnOpacity(item, opacity);
    if (shown < 1.0 / 255) return;
    const std::optional<int32_t> picture = pictures_.Find(item);
    if (!picture) return;
    Placed placed{.picture = *picture, .opacity = static_cast<float>(shown)};
    const QPointF corners[4] = {item.mapToScene({0, 0}), item.mapToScene({item.width(), 0}),
                                item.mapToScene({item.width(), item.height()}), item.mapToScene({0, item.height()})};
    for (int i = 0; i < 4; ++i) {
      placed.corners[2 * i] = static_cast<float>(corners[i].x());
      placed.corners[2 * i + 1] = static_cast<float>(corners[i].y());
    }
    frames_.back().push_back(placed);
  }

  // A sprite layer's pictures, in the order in which it drew them.
  void PlaceLayer(const ui::SpriteLayerItem& layer, qreal opacity) {
    for (const ui::SpriteLayerItem::Drawn& drawn : layer.LastDrawn()) {
      const qreal shown = opacity * drawn.opacity;
      if (shown < 1.0 / 255) continue;
      const std::optional<int32_t> picture = pictures_.Find(drawn.look->source.toStdString(), drawn.pixels);
      if (!picture) continue;
      Placed placed{.picture = *picture, .opacity = static_cast<float>(shown)};
      for (size_t i = 0; i < 4; ++i) {
        const QPointF corner = layer.mapToScene(drawn.corners[i]);
        placed.corners[2 * i] = static_cast<float>(corner.x());
        placed.corners[2 * i + 1] = static_cast<float>(corner.y());
      }
      frames_.back().push_back(placed);
    }
  }

  std::set<const QQuickItem*> wanted_;
  PictureSet pictures_;
  std::vector<std::vector<Placed>> frames_;
};

// A bare loop, a program of its own beside this one, which draws a frame at each request.
class BareLoop {
 public:
  BareLoop(const std::filesystem::path& program, std::vector<std::string> args) {
    int to_loop[2] = {-1, -1};
    int from_loop[2] = {-1, -1};
    if (pipe2(to_loop, O_CLOEXEC) != 0 || pipe2(from_loop, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, to_loop[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, from_loop[1], STDOUT_FILENO);
    std::string program_text = program.string();
    std::vector<char*> argv = {program_text.data()};
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const int spawned = posix_spawn(&pid_, program_text.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(to_loop[0]);
    close(from_loop[1]);
    if (spawned != 0) {
      pid_ = 0;
      close(to_loop[1]);
      close(from_loop[0]);
      return;
    }
    (loop_pid == 0 ? loop_pid : other_loop_pid) = pid_;
    requests_ = fdopen(to_loop[1], "w");
    answers_ = fdopen(from_loop[0], "r");
  }
  ~BareLoop() {
    if (requests_) {
      std::fputs("end\n", requests_);
      std::fclose(requests_);
    }
    if (answers_) std::fclose(answers_);
    if (pid_ > 0) {
      int status = 0;
      waitpid(pid_, &status, 0);
      (loop_pid == pid_ ? loop_pid : other_loop_pid) = 0;
    }
  }
  BareLoop(const BareLoop&) = delete;
  BareLoop& operator=(const BareLoop&) = delete;

  // The milliseconds that the loop's frame took, by its own clock; nothing when it did not answer.
  std::optional<double> Frame() {
    if (!requests_ || !answers_) return std::nullopt;
    if (std::fputs("frame\n", requests_) < 0 || std::fflush(requests_) != 0) return std::nullopt;
    double ms = 0;
    if (std::fscanf(answers_, "%lf", &ms) != 1) return std::nullopt;
    return ms;
  }

 private:
  pid_t pid_ = 0;
  FILE* requests_ = nullptr;
  FILE* answers_ = nullptr;
};

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  return values[values.size() / 2];
}

double ThreadMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double MsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// A scratch folder of this run's own, removed with everything in it.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "room-frame-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

struct Round {
  double room_ms = 0;
  double logic_ms = 0;
  double logic_cpu_ms = 0;
  double qt_ms = 0;
  double sdl_ms = 0;
  double clip_write_ms = 0;
  double detach_ms = 0;
  double array_write_ms = 0;
};

// Where the room's drawn frame goes, by the window's own signals, in ms.
class DrawPhases {
 public:
  explicit DrawPhases(QQuickWindow& window) {
    using Clock = std::chrono::steady_clock;
    const auto mark = [&window](void (QQuickWindow::*signal)(), Clock::time_point& at) {
      QObject::connect(
          &window, signal, &window, [&at] { at = Clock::now(); }, Qt::DirectConnection);
    };
    mark(&QQuickWindow::beforeFrameBegin, begin_);
    mark(&QQuickWindow::beforeSynchronizing, sync_);
    mark(&QQuickWindow::afterSynchronizing, synced_);
    mark(&QQuickWindow::afterRendering, rendered_);
    mark(&QQuickWindow::frameSwapped, swapped_);
  }

  // After a frame drawn from `start`.
  void Take(std::chrono::steady_clock::time_point start) {
    const auto ms = [](auto from, auto to) { return std::chrono::duration<double, std::milli>(to - from).count(); };
    polish_.push_back(ms(start, begin_));
    begin_frame_.push_back(ms(begin_, sync_));
    sync_ms_.push_back(ms(sync_, synced_));
    render_.push_back(ms(synced_, rendered_));
    swap_.push_back(ms(rendered_, swapped_));
  }

  void Print() const {
    std::printf(
        "of the room's drawn frame: events and polish %.2f ms, the frame's start %.2f ms, Qt's sync %.2f ms, "
        "Qt's render %.2f ms, the swap (Mesa's filling of pixels and the copy to the display) %.2f ms\n",
        Median(polish_), Median(begin_frame_), Median(sync_ms_), Median(render_), Median(swap_));
  }

 private:
  std::chrono::steady_clock::time_point begin_, sync_, synced_, rendered_, swapped_;
  std::vector<double> polish_, begin_frame_, sync_ms_, render_, swap_;
};

// Reads and writes every cache line of more memory than the processor caches hold.
void SweepCaches() {
  static std::vector<unsigned char> memory(kSweepBytes, 1);
  for (size_t at = 0; at < memory.size(); at += 64) memory[at] = static_cast<unsigned char>(memory[at] + 1);
}

// The batched trial (--batched-trial): what drawing a layer's pictures as batched geometry would give, before the
// engine is built for it. The fish's, bullets' and nets' items are taken out of the window, under an item of their
// own at the same place, so that the logic still runs on them in full while Qt no longer syncs or draws them. Their
// pictures, recorded from the room's frames beforehand, are kept as the batched design keeps them: each frame's poses
// (a plane transform and a size), opacities and pictures in a layer's plain arrays, which the trial writes frame by
// frame as the logic would, and one item a layer draws them from those arrays as textured quads over an atlas of its
// own, one geometry node for each run of pictures on one page. Its opacities are kept but not drawn, as Qt's plain
// texture material has none a vertex; the software scene graph is not tried.
namespace batched {

constexpr int kPageSize = 4096;

// One picture of a layer in a frame, as the design keeps it.
struct Pose {
  int32_t picture = 0;
  float matrix[6] = {};  // x' = m0 x + m1 y + m2, y' = m3 x + m4 y + m5, in the layer's coordinates
  float width = 0;
  float height = 0;
  float opacity = 1;
};

// Where a picture lies in the atlas.
struct AtlasPlace {
  int page = 0;
  QRectF uv;
};

// A layer's pictures over the recorded frames, and the atlas that holds their pixels.
class LayerRecording {
 public:
  // Records the pictures under `layer`, leaving out the subtree `except`, in Qt's order of drawing.
  void Record(QQuickItem& layer, const QQuickItem* except) {
    except_ = except;
    origin_ = layer.mapToScene({0, 0});
    frames_.emplace_back();
    // The layer's own visibility and opacity are left out, as its pictures are drawn in its place.
    for (QQuickItem* child : InDrawingOrder(layer)) {
      if (child == except_) continue;
      VisitInDrawingOrder(*child, 1, [this](const QQuickItem& item, qreal opacity) { Place(item, opacity); });
    }
  }

  // Packs the pictures in rows onto pages, each at least as large as the largest picture.
  void Pack() {
    page_size_ = kPageSize;
    for (const QImage& image : pictures_.Pixels()) page_size_ = std::max({page_size_, image.width(), image.height()});
    const int page_size = page_size_;
    const auto size = static_cast<qreal>(page_size);
    std::vector<size_t> order(pictures_.Pixels().size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::ranges::sort(
        order, [this](size_t a, size_t b) { return pictures_.Pixels()[a].height() > pictures_.Pixels()[b].height(); });
    places_.resize(pictures_.Pixels().size());
    int x = 0, y = 0, row = 0;
    const auto new_page = [&] {
      pages_.emplace_back(page_size, page_size, QImage::Format_RGBA8888_Premultiplied);
      pages_.back().fill(Qt::transparent);
      x = y = row = 0;
    };
    new_page();
    for (const size_t index : order) {
      const QImage& image = pictures_.Pixels()[index];
      if (x + image.width() > page_size) {
        x = 0;
        y += row;
        row = 0;
      }
      if (y + image.height() > page_size) new_page();
      for (int line = 0; line < image.height(); ++line) {
        std::copy_n(image.constScanLine(line), static_cast<size_t>(image.width()) * 4,
                    pages_.back().scanLine(y + line) + static_cast<ptrdiff_t>(x) * 4);
      }
      places_[index] = {static_cast<int>(pages_.size() - 1),
                        QRectF(x / size, y / size, image.width() / size, image.height() / size)};
      x += image.width();
      row = std::max(row, image.height());
    }
  }

  const std::vector<std::vector<Pose>>& Frames() const { return frames_; }
  const std::vector<QImage>& Pages() const { return pages_; }
  const std::vector<AtlasPlace>& Places() const { return places_; }
  size_t Pictures() const { return pictures_.Pixels().size(); }
  QPointF Origin() const { return origin_; }
  int PageSize() const { return page_size_; }

 private:
  void Place(const QQuickItem& item, qreal opacity) {
    const qreal shown = DrawnOpacity(item, opacity);
    if (shown < 1.0 / 255) return;
    const std::optional<int32_t> picture = pictures_.Find(item);
    if (!picture) return;
    const QPointF o = item.mapToScene({0, 0}) - origin_;
    const QPointF right = item.mapToScene({item.width(), 0}) - origin_ - o;
    const QPointF down = item.mapToScene({0, item.height()}) - origin_ - o;
    const auto w = static_cast<float>(item.width());
    const auto h = static_cast<float>(item.height());
    frames_.back().push_back(
        {.picture = *picture,
         .matrix = {static_cast<float>(right.x()) / w, static_cast<float>(down.x()) / h, static_cast<float>(o.x()),
                    static_cast<float>(right.y()) / w, static_cast<float>(down.y()) / h, static_cast<float>(o.y())},
         .width = w,
         .height = h,
         .opacity = static_cast<float>(shown)});
  }

  const QQuickItem* except_ = nullptr;
  QPointF origin_;
  PictureSet pictures_;
  std::vector<std::vector<Pose>> frames_;
  std::vector<QImage> pages_;
  std::vector<AtlasPlace> places_;
  int page_size_ = kPageSize;
};

// One layer's pictures drawn from its plain arrays: the poses, written each frame, and the atlas.
class LayerItem final : public QQuickItem {
 public:
  LayerItem(const LayerRecording& recording, QQuickItem& layer) : recording_(recording) {
    setFlag(ItemHasContents);
    setParentItem(&layer);
    setPosition(layer.mapFromScene(recording.Origin()));
    setSize(QSizeF(kWidth, kHeight));
  }
  ~LayerItem() override {
    for (QSGTexture* texture : textures_) delete texture;
  }
  LayerItem(const LayerItem&) = delete;
  LayerItem& operator=(const LayerItem&) = delete;

  // The logic's side: this frame's poses written into the layer's arrays.
  void Write(size_t frame) {
    const std::vector<Pose>& poses = recording_.Frames()[frame % recording_.Frames().size()];
    poses_.resize(poses.size());
    std::copy(poses.begin(), poses.end(), poses_.begin());
    update();
  }

  size_t Quads() const { return poses_.size(); }
  int Runs() const { return runs_; }

 private:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) override {
    if (textures_.empty()) {
      for (const QImage& page : recording_.Pages()) textures_.push_back(window()->createTextureFromImage(page));
    }
    QSGNode* root = old ? old : new QSGNode;
    const std::vector<AtlasPlace>& places = recording_.Places();
    // Runs of pictures on one page, in the order of drawing, each within what 16-bit indices reach.
    constexpr size_t kMostQuads = 65536 / 4;
    spans_.clear();
    for (size_t i = 0; i < poses_.size(); ++i) {
      const int page = places[static_cast<size_t>(poses_[i].picture)].page;
      if (spans_.empty() || i - spans_.back().first >= kMostQuads ||
          places[static_cast<size_t>(poses_[spans_.back().first].picture)].page != page) {
        spans_.emplace_back(i, i);
      }
      spans_.back().second = i + 1;
    }
    runs_ = static_cast<int>(spans_.size());
    while (root->childCount() > static_cast<int>(spans_.size())) delete root->lastChild();
    while (root->childCount() < static_cast<int>(spans_.size())) {
      auto* node = new QSGGeometryNode;
      node->setGeometry(new QSGGeometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), 0, 0));
      node->geometry()->setDrawingMode(QSGGeometry::DrawTriangles);
      node->geometry()->setIndexDataPattern(QSGGeometry::StreamPattern);
      node->geometry()->setVertexDataPattern(QSGGeometry::StreamPattern);
      node->setFlag(QSGNode::OwnsGeometry);
      node->setMaterial(new QSGTextureMaterial);
      node->setFlag(QSGNode::OwnsMaterial);
      root->appendChildNode(node);
    }
    QSGNode* child = root->firstChild();
    for (const auto& [from, to] : spans_) {
      auto* node = static_cast<QSGGeometryNode*>(child);
      QSGGeometry* geometry = node->geometry();
      const int count = static_cast<int>(to - from);
      if (geometry->vertexCount() != count * 4) geometry->allocate(count * 4, count * 6);
      QSGGeometry::TexturedPoint2D* vertex = geometry->vertexDataAsTexturedPoint2D();
      quint16* index = geometry->indexDataAsUShort();
      for (int q = 0; q < count; ++q) {
        const Pose& pose = poses_[from + static_cast<size_t>(q)];
        const QRectF& uv = places[static_cast<size_t>(pose.picture)].uv;
        const float* m = pose.matrix;
        const float xs[4] = {0, pose.width, pose.width, 0};
        const float ys[4] = {0, 0, pose.height, pose.height};
        const float us[4] = {static_cast<float>(uv.left()), static_cast<float>(uv.right()),
                             static_cast<float>(uv.right()), static_cast<float>(uv.left())};
        const float vs[4] = {static_cast<float>(uv.top()), static_cast<float>(uv.top()),
                             static_cast<float>(uv.bottom()), static_cast<float>(uv.bottom())};
        for (int c = 0; c < 4; ++c) {
          vertex[q * 4 + c].set(m[0] * xs[c] + m[1] * ys[c] + m[2], m[3] * xs[c] + m[4] * ys[c] + m[5], us[c], vs[c]);
        }
        const auto base = static_cast<quint16>(q * 4);
        const quint16 corners[6] = {base, static_cast<quint16>(base + 1), static_cast<quint16>(base + 2),
                                    base, static_cast<quint16>(base + 2), static_cast<quint16>(base + 3)};
        std::copy_n(corners, 6, index + static_cast<ptrdiff_t>(q) * 6);
      }
      auto* material = static_cast<QSGTextureMaterial*>(node->material());
      const int page = places[static_cast<size_t>(poses_[from].picture)].page;
      if (material->texture() != textures_[static_cast<size_t>(page)]) {
        material->setTexture(textures_[static_cast<size_t>(page)]);
        material->setFiltering(QSGTexture::Linear);
        node->markDirty(QSGNode::DirtyMaterial);
      }
      node->markDirty(QSGNode::DirtyGeometry);
      child = child->nextSibling();
    }
    return root;
  }

  const LayerRecording& recording_;
  std::vector<Pose> poses_;
  std::vector<QSGTexture*> textures_;
  std::vector<std::pair<size_t, size_t>> spans_;
  int runs_ = 0;
};

// A layer whose items are out of the window and whose pictures the batched item draws.
class Layer {
 public:
  Layer(QQuickItem& layer, const QQuickItem* except) : layer_(layer), except_(except) {}

  void Record() { recording_.Record(layer_, except_); }

  // Packs the atlas and puts the batched item in place of the items.
  void Start() {
    recording_.Pack();
    holder_ = std::make_unique<QQuickItem>();
    holder_->setPosition(layer_.mapToScene({0, 0}));
    item_ = std::make_unique<LayerItem>(recording_, layer_);
    item_->setZ(-1e6);
    Detach();
  }

  // Moves the items that came since into the holder outside the window.
  void Detach() {
    for (QQuickItem* child : layer_.childItems()) {
      if (child != except_ && child != item_.get()) child->setParentItem(holder_.get());
    }
  }

  LayerItem& Item() { return *item_; }
  const LayerRecording& Recording() const { return recording_; }

 private:
  QQuickItem& layer_;
  const QQuickItem* except_;
  LayerRecording recording_;
  std::unique_ptr<QQuickItem> holder_;
  std::unique_ptr<LayerItem> item_;
};

}  // namespace batched

// The bare Qt Quick loop's side: draws a frame at each request "frame" on standard input and answers with its
// milliseconds, from the start of the frame until the picture was handed to the display.
int BareQtQuick(size_t sprites) {
  static int argc = 1;
  static char name[] = "bare_qt_quick";
  static char* argv[] = {name, nullptr};
  QGuiApplication application(argc, argv);
  BareWindow bare(sprites);
  bare.Show();
  int frame = 0;
  std::string line;
  while (std::getline(std::cin, line) && line == "frame") {
    const auto start = std::chrono::steady_clock::now();
    bare.Move(frame++ * kFrame);
    const bool drawn = bare.Draw();
    std::printf("%.4f\n", drawn ? MsSince(start) : -1.0);
    std::fflush(stdout);
  }
  return 0;
}

}  // namespace
}  // namespace coral::bench

int main(int argc, char** argv) {
  using namespace coral;
  using namespace coral::bench;
  Log::SetLevel(Log::Level::Error);
  // All draw as fast as they can: no wait for a vertical blank.
  QSurfaceFormat format = QSurfaceFormat::defaultFormat();
  format.setSwapInterval(0);
  QSurfaceFormat::setDefaultFormat(format);
  if (argc == 3 && std::string_view(argv[1]) == "--bare-qt-quick") {
    return BareQtQuick(static_cast<size_t>(std::max(0, std::atoi(argv[2]))));
  }
  const bool trial = argc == 2 && std::string_view(argv[1]) == "--batched-trial";
  if (argc > 1 && !trial) {
    std::printf("usage: %s [--batched-trial]\n", argv[0]);
    return 2;
  }
  const std::filesystem::path self = std::filesystem::canonical("/proc/self/exe");
  const std::filesystem::path sdl_program = self.parent_path() / "bare_sdl_loop";
  if (!std::filesystem::exists(sdl_program)) {
    std::printf("%s: the bare SDL2 loop %s is missing\n", argv[0], sdl_program.c_str());
    return 2;
  }
  // A loop that ended early shows as a frame that never came, not as the end of this program.
  signal(SIGPIPE, SIG_IGN);
  ScratchFolder scratch;
  if (scratch.Path().empty()) {
    std::printf("no scratch folder could be made\n");
    return 2;
  }
  VirtualDisplay display;
  if (display.Name().empty()) {
    std::printf("no virtual X display could be started (is Xvfb installed?)\n");
    return 2;
  }
  setenv("DISPLAY", display.Name().c_str(), 1);
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  setenv("QSG_RENDER_LOOP", "basic", 1);
  // No session bus: one started for this display would outlive the run.
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);

  std::vector<Round> rounds;
  size_t pictures = 0;
  size_t recorded_pictures = 0;
  size_t sdl_pictures = 0;
  bool all_drawn = true;
  double kept_logic_ms = 0;
  double swept_logic_ms = 0;
  std::optional<DrawPhases> phases;
  size_t trial_quads = 0;
  size_t trial_textures = 0;
  size_t trial_pages = 0;
  int trial_page_size = 0;
  int trial_runs = 0;
  {
    Engine engine(EngineOptions(false));
    LocateLooseFiles(engine);
    engine.ShowWindow(kWidth, kHeight);
    RoomWorld world(kFish, kBullets);
    for (int frame = 0; frame < kWarmFrames; ++frame) {
      world.Frame();
      engine.Draw();
    }
    PictureRecording recording;
    QQuickWindow& window = *engine.Root().Item().window();
    std::vector<std::unique_ptr<batched::Layer>> layers;
    if (trial) {
      layers.push_back(std::make_unique<batched::Layer>(FishSpawn::Instance()->GetNode().Item(),
                                                        &FishSpawn::Instance()->EffectRoot().Item()));
      layers.push_back(std::make_unique<batched::Layer>(BulletSpawn::Instance()->GetNode().Item(), nullptr));
    }
    for (int frame = 0; frame < kRecordedFrames; ++frame) {
      world.Frame();
      engine.Draw();
      recording.Record(*window.contentItem());
      for (auto& layer : layers) layer->Record();
    }
    pictures = PictureItemsOnShow().size();
    for (const ui::SpriteLayerItem* layer : window.contentItem()->findChildren<ui::SpriteLayerItem*>()) {
      if (layer->isVisible()) pictures += layer->LastDrawn().size();
    }
    recorded_pictures = recording.Pictures();
    sdl_pictures = recording.MeanPerFrame();
    const std::filesystem::path recorded = scratch.Path() / "pictures";
    if (!recording.Save(recorded)) {
      std::printf("the room's pictures could not be written to %s\n", recorded.c_str());
      return 2;
    }
    for (auto& layer : layers) {
      layer->Start();
      trial_textures += layer->Recording().Pictures();
      trial_pages += layer->Recording().Pages().size();
      trial_page_size = std::max(trial_page_size, layer->Recording().PageSize());
    }
    for (int frame = 0; trial && frame < kWarmFrames; ++frame) {
      world.Frame();
      for (auto& layer : layers) layer->Item().Write(static_cast<size_t>(frame));
      for (auto& layer : layers) layer->Detach();
      engine.Draw();
    }
    BareLoop sdl(sdl_program, {recorded.string()});
    BareLoop bare(self, {"--bare-qt-quick", std::to_string(pictures)});
    for (int frame = 0; frame < kWarmFrames; ++frame) {
      all_drawn = bare.Frame().value_or(-1) >= 0 && all_drawn;
      all_drawn = sdl.Frame().has_value() && all_drawn;
    }
    phases.emplace(window);
    for (int round = 0; round < kRounds; ++round) {
      std::vector<double> room_ms, logic_ms, logic_cpu_ms, qt_ms, sdl_ms, clip_write_ms, detach_ms, array_write_ms;
      for (int at = 0; at < kFramesPerRound; ++at) {
        const auto start = std::chrono::steady_clock::now();
        const double cpu_start = ThreadMs();
        world.Frame();
        // The batched layers' poses, written into their arrays as the logic would write them.
        const auto writing = std::chrono::steady_clock::now();
        for (auto& layer : layers)
          layer->Item().Write((static_cast<size_t>(round) * kFramesPerRound) + static_cast<size_t>(at));
        array_write_ms.push_back(MsSince(writing));
        logic_cpu_ms.push_back(ThreadMs() - cpu_start);
        logic_ms.push_back(MsSince(start));
        clip_write_ms.push_back(engine.LastClipWriteSeconds() * 1e3);
        const auto detaching = std::chrono::steady_clock::now();
        for (auto& layer : layers) layer->Detach();
        detach_ms.push_back(MsSince(detaching));
        const auto drawing = std::chrono::steady_clock::now();
        const bool drawn = engine.Draw();
        all_drawn = drawn && all_drawn;
        room_ms.push_back(MsSince(start));
        if (drawn) phases->Take(drawing);
        const std::optional<double> qt_frame = bare.Frame();
        all_drawn = qt_frame.value_or(-1) >= 0 && all_drawn;
        qt_ms.push_back(qt_frame.value_or(0));
        const std::optional<double> sdl_frame = sdl.Frame();
        all_drawn = sdl_frame.has_value() && all_drawn;
        sdl_ms.push_back(sdl_frame.value_or(0));
      }
      rounds.push_back({Median(room_ms), Median(logic_ms), Median(logic_cpu_ms), Median(qt_ms), Median(sdl_ms),
                        Median(clip_write_ms), Median(detach_ms), Median(array_write_ms)});
    }
    // The same logic left undrawn: what the window's drawing costs it, beside what memory does alone.
    std::vector<double> kept, swept;
    for (int frame = 0; frame < kUndrawnSettling + 2 * kUndrawnTimed; ++frame) {
      const bool sweep = frame >= kUndrawnSettling + kUndrawnTimed;
      if (sweep) SweepCaches();
      const double cpu_start = ThreadMs();
      world.Frame();
      const double cpu_ms = ThreadMs() - cpu_start;
      if (frame >= kUndrawnSettling) (sweep ? swept : kept).push_back(cpu_ms);
    }
    kept_logic_ms = Median(kept);
    swept_logic_ms = Median(swept);
    for (auto& layer : layers) {
      trial_quads += layer->Item().Quads();
      trial_runs += layer->Item().Runs();
    }
    layers.clear();
    ShutDownSingletons();
  }
  const auto median_of = [&rounds](auto figure) {
    std::vector<double> values;
    for (const Round& round : rounds) values.push_back(figure(round));
    return Median(values);
  };
  const double room = median_of([](const Round& r) { return r.room_ms; });
  const double over_qt = median_of([](const Round& r) { return r.room_ms / r.qt_ms; });
  const double over_sdl = median_of([](const Round& r) { return r.room_ms / r.sdl_ms; });
  std::printf("%d rounds of %d frames each, the three taking turns frame by frame; medians of the rounds' medians:\n",
              kRounds, kFramesPerRound);
  std::printf(
      "room window:  %d fish and %d bullets asked, %zu pictures on show: %.2f ms a frame, of which the logic "
      "%.2f ms (%.2f ms of the thread's own time)\n",
      kFish, kBullets, pictures, room, median_of([](const Round& r) { return r.logic_ms; }),
      median_of([](const Round& r) { return r.logic_cpu_ms; }));
  phases->Print();
  std::printf("of the logic, the clip writes into the items: %.2f ms\n",
              median_of([](const Round& r) { return r.clip_write_ms; }));
  if (trial) {
    std::printf(
        "batched trial: the fish's, bullets' and nets' items out of the window (moving the new ones out took %.2f ms "
        "a frame), their %zu pictures (%zu textures on %zu atlas pages of up to %d square) drawn from the layers' "
        "arrays as "
        "quads in %d runs; writing the poses into the arrays took %.3f ms of the logic\n",
        median_of([](const Round& r) { return r.detach_ms; }), trial_quads, trial_textures, trial_pages,
        trial_page_size, trial_runs, median_of([](const Round& r) { return r.array_write_ms; }));
  }
  std::printf(
      "the logic left undrawn, the thread's own time: %.2f ms a frame with the caches kept, %.2f ms after a sweep "
      "through %zu MB\n",
      kept_logic_ms, swept_logic_ms, kSweepBytes >> 20);
  std::printf("bare Qt Quick: %zu pictures over the same sea: %.2f ms a frame\n", pictures,
              median_of([](const Round& r) { return r.qt_ms; }));
  std::printf("bare SDL2:     the room's own %zu pictures a frame (%zu textures): %.2f ms a frame\n", sdl_pictures,
              recorded_pictures, median_of([](const Round& r) { return r.sdl_ms; }));
  std::printf("each round's room / bare Qt Quick:");
  for (const Round& r : rounds) std::printf(" %.2f", r.room_ms / r.qt_ms);
  std::printf("\neach round's room / bare SDL2:    ");
  for (const Round& r : rounds) std::printf(" %.2f", r.room_ms / r.sdl_ms);
  std::printf("\n");
  const bool kept = all_drawn && over_qt <= kMostOverQtQuick && over_sdl <= kMostOverSdl;
  std::printf(
      "%s: the room's frame costs %.2f times the bare Qt Quick window's (at most %.2f) and %.2f times the bare "
      "SDL2 loop's (at most %.2f)%s\n",
      kept ? "within budget" : "OVER BUDGET", over_qt, kMostOverQtQuick, over_sdl, kMostOverSdl,
      all_drawn ? "" : "; some frames never reached the screen");
  return kept ? 0 : 1;
}

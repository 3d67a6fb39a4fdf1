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
// With --layer-cost the program measures the engine's sprite layer item alone instead. CI runs it without.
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
#include <QSGRendererInterface>
#include <QSurfaceFormat>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "base/format.h"
#include "base/log.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/qt/pose.h"
#include "engine/widgets/image.h"
#include "engine/widgets/qt/picture_library.h"
#include "engine/widgets/qt/raster_item.h"
#include "engine/widgets/qt/sprite_layer_item.h"
#include "engine/widgets/qt/texture_cache.h"
#include "engine/widgets/qt/window_service.h"
#include "framework/core/singleton.h"
#include "tests/benchmarks/room_world.h"
#include "tests/benchmarks/virtual_display.h"

extern char** environ;

namespace coral::bench {
namespace {

// The window's size, 1920x1080 unless --size gives another; the canvas takes its shape, and both bare loops draw at it.
int window_width = 1920;
int window_height = 1080;
constexpr int32_t kFish = 300;
constexpr int32_t kBullets = 160;
constexpr int kWarmFrames = 30;
// Mesa's software driver fills with a thread for each core it may run on unless told otherwise, and the ratios move
// with that count (docs/performance.md): the program and the loops that it starts fill with so many threads, unless
// LP_NUM_THREADS says how many.
constexpr const char* kFillThreads = "3";
// The room's pictures are recorded over this many frames, which the SDL2 loop then draws in turn.
constexpr int kRecordedFrames = 30;
constexpr int kRounds = 5;
constexpr int kFramesPerRound = 24;
// The room's frame against each bare loop's, at most: what the machine's noise never crossed in the runs of the fill
// held to three threads, on three cores and on eight as CI runs it, with a margin (docs/performance.md). The bare Qt
// Quick window's pictures cover much less than the room's, and it is held loosely; the SDL2 loop draws the room's own
// pictures.
constexpr double kMostOverQtQuick = 2.0;
constexpr double kMostOverSdl = 0.75;
// A core drawn without blending writes what blending its opaque pixels writes, and hides only what they cover; along
// its sides the texture is sampled at points that its own triangles and the outline's work out apart, which may round
// a channel the other way.
constexpr int kMostCoreDifference = 1;
// The logic left undrawn at the end: so many frames to fill the caches again, then so many timed, with the caches
// kept, then each after a sweep through more memory than the processor caches, then each after the thread has slept
// as long as it waited between two logic frames in the window.
constexpr int kUndrawnSettling = 30;
constexpr int kUndrawnTimed = 20;

// How two pictures of one size differ: the most that a channel of a pixel differs by, and how many pixels differ by
// more than `allowed`; every pixel, by 255, for pictures of two sizes or none.
struct PixelDifference {
  int64_t unlike = 0;
  int most = 0;
};
PixelDifference Compare(const QImage& a, const QImage& b, int allowed) {
  if (a.size() != b.size() || a.isNull()) return {std::max<int64_t>(1, int64_t{a.width()} * a.height()), 255};
  const QImage first = a.convertToFormat(QImage::Format_ARGB32);
  const QImage second = b.convertToFormat(QImage::Format_ARGB32);
  PixelDifference difference;
  for (int y = 0; y < first.height(); ++y) {
    const auto* p = reinterpret_cast<const QRgb*>(first.constScanLine(y));
    const auto* q = reinterpret_cast<const QRgb*>(second.constScanLine(y));
    for (int x = 0; x < first.width(); ++x) {
      const int most = std::max({std::abs(qRed(p[x]) - qRed(q[x])), std::abs(qGreen(p[x]) - qGreen(q[x])),
                                 std::abs(qBlue(p[x]) - qBlue(q[x]))});
      if (most > allowed) ++difference.unlike;
      difference.most = std::max(difference.most, most);
    }
  }
  return difference;
}

// The bare window: the sea and plain pictures of the same fish and bullets, moved from here every frame.
class BareWindow {
 public:
  explicit BareWindow(size_t sprites) {
    window_.resize(window_width, window_height);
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
    sea_component.setData(QString::fromStdString(Format("import QtQuick\nImage {{ width: {0}; height: {1}; fillMode: "
                                                        "Image.PreserveAspectCrop; sourceSize: Qt.size({0}, {1}); "
                                                        "source: \"file://{2}\" }}",
                                                        window_width, window_height, sea))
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
      const double x = std::fmod(phase, 1.0) * (window_width + 240) - 120;
      const double y = window_height / 2.0 + std::sin(phase * 6.283 + static_cast<double>(i)) * window_height * 0.4;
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
    shapes_.clear();
    VisitInDrawingOrder(content, 1, [this](const QQuickItem& item, qreal opacity) { Place(item, opacity); });
    const auto [blocks, pixels] = ShadedPastDepth(shapes_);
    room_shaded_ += blocks;
    room_passed_ += pixels;
  }

  size_t Pictures() const { return pictures_.Pixels().size(); }
  size_t MeanPerFrame() const {
    size_t total = 0;
    for (const auto& frame : frames_) total += frame.size();
    return frames_.empty() ? 0 : total / frames_.size();
  }
  // The pixels that the pictures' whole rectangles cover a frame, and those that the room fills drawing them (a
  // layer's pictures over their outlines), in windows.
  double CoveredWindows() const { return PerFrameWindows(covered_); }
  double FilledWindows() const { return PerFrameWindows(filled_); }
  // Those that their rectangles cut to the pixels that show cover.
  double TrimmedWindows() const { return PerFrameWindows(trimmed_); }
  // The pixels that Mesa's software driver shades a frame, as it shades a triangle in blocks of four by four pixels,
  // each whole where the triangle covers any pixel of it: the bare SDL2 loop's two triangles a whole rectangle, and
  // the room's over its outlines; in windows.
  double ShadedBySdl() const { return PerFrameWindows(sdl_shaded_); }
  double ShadedByRoom() const { return PerFrameWindows(room_shaded_); }
  // What the room would shade over its outlines were nothing hidden by the opaque cores.
  double OutlinedByRoom() const { return PerFrameWindows(room_outlined_); }
  // The pixels that the room fills past that depth test, one by one.
  double PassedByRoom() const { return PerFrameWindows(room_passed_); }

  bool Save(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::binary);
    const auto put = [&out](const auto& value) { out.write(reinterpret_cast<const char*>(&value), sizeof(value)); };
    put(static_cast<int32_t>(window_width));
    put(static_cast<int32_t>(window_height));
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

  double PerFrameWindows(double pixels) const {
    return frames_.empty()
               ? 0
               : pixels / static_cast<double>(frames_.size()) / (static_cast<double>(window_width) * window_height);
  }

  using Triangle = std::array<QPointF, 3>;
  // What a picture draws: its triangles blended, in the order of drawing, and those drawn without blending. A layer
  // draws its pictures' opaque cores first, nearest first, and the depth that they leave hides what lies under them
  // from the layer's own pictures; Qt's items, drawn without depth, hide nothing and nothing hides them.
  struct Shape {
    std::vector<Triangle> blended;
    std::vector<Triangle> opaque;
    const ui::SpriteLayerItem* layer = nullptr;
  };

  // Calls `at` with each pixel whose centre lies inside the triangle.
  template <class At>
  static void EachPixel(const Triangle& triangle, At at) {
    auto [a, b, c] = triangle;
    const double twice = (b.x() - a.x()) * (c.y() - a.y()) - (b.y() - a.y()) * (c.x() - a.x());
    if (std::abs(twice) < 1e-9) return;
    if (twice < 0) std::swap(b, c);
    const QPointF corners[3] = {a, b, c};
    const int left = std::max(0, static_cast<int>(std::floor(std::min({a.x(), b.x(), c.x()}))));
    const int right = std::min(window_width - 1, static_cast<int>(std::ceil(std::max({a.x(), b.x(), c.x()}))));
    const int top = std::max(0, static_cast<int>(std::floor(std::min({a.y(), b.y(), c.y()}))));
    const int bottom = std::min(window_height - 1, static_cast<int>(std::ceil(std::max({a.y(), b.y(), c.y()}))));
    for (int y = top; y <= bottom; ++y) {
      for (int x = left; x <= right; ++x) {
        bool inside = true;
        for (int e = 0; e < 3 && inside; ++e) {
          const QPointF& p = corners[e];
          const QPointF& q = corners[(e + 1) % 3];
          inside = (q.x() - p.x()) * (y + 0.5 - p.y()) - (q.y() - p.y()) * (x + 0.5 - p.x()) >= 0;
        }
        if (inside) at(x, y);
      }
    }
  }

  // The blocks of four by four pixels that Mesa shades for the pictures of a frame, as pixels, where each block of a
  // triangle is shaded unless the depth test fails for every pixel of it: a pixel drawn blended fails under the
  // opaque triangles of its own picture or a nearer one, and one drawn without blending under a nearer one's. With
  // them, the pixels that pass.
  static std::pair<double, double> ShadedPastDepth(const std::vector<Shape>& shapes) {
    double blocks = 0;
    double passed = 0;
    constexpr int kBlock = 4;
    std::vector<int32_t> nearest(static_cast<size_t>(window_width) * static_cast<size_t>(window_height), -1);
    std::vector<int64_t> stamps(static_cast<size_t>((window_width + kBlock - 1) / kBlock) *
                                    static_cast<size_t>((window_height + kBlock - 1) / kBlock),
                                -1);
    int64_t serial = 0;
    // A layer's pictures are drawn one after another, and a Qt item alone.
    for (size_t from = 0; from < shapes.size();) {
      size_t to = from + 1;
      while (shapes[from].layer != nullptr && to < shapes.size() && shapes[to].layer == shapes[from].layer) ++to;
      if (shapes[from].layer != nullptr) std::fill(nearest.begin(), nearest.end(), -1);
      const auto [b, p] = ShadedPastDepth(std::span(shapes).subspan(from, to - from), nearest, stamps, serial);
      blocks += b;
      passed += p;
      from = to;
    }
    return {blocks, passed};
  }

  // The same for one layer's pictures, or one Qt item.
  static std::pair<double, double> ShadedPastDepth(std::span<const Shape> shapes, std::vector<int32_t>& nearest,
                                                   std::vector<int64_t>& stamps, int64_t& serial) {
    constexpr int kBlock = 4;
    const int columns = (window_width + kBlock - 1) / kBlock;
    const bool layered = shapes.front().layer != nullptr;
    for (size_t i = 0; layered && i < shapes.size(); ++i) {
      for (const Triangle& triangle : shapes[i].opaque) {
        EachPixel(triangle, [&](int x, int y) {
          int32_t& at = nearest[static_cast<size_t>(y) * static_cast<size_t>(window_width) + static_cast<size_t>(x)];
          at = std::max(at, static_cast<int32_t>(i));
        });
      }
    }
    double blocks = 0;
    double passed = 0;
    const auto count = [&](const Triangle& triangle, auto passes) {
      EachPixel(triangle, [&](int x, int y) {
        const int32_t hiding =
            layered ? nearest[static_cast<size_t>(y) * static_cast<size_t>(window_width) + static_cast<size_t>(x)] : -1;
        if (!passes(hiding)) return;
        ++passed;
        int64_t& stamp =
            stamps[static_cast<size_t>(y / kBlock) * static_cast<size_t>(columns) + static_cast<size_t>(x / kBlock)];
        if (stamp != serial) ++blocks;
        stamp = serial;
      });
      ++serial;
    };
    for (size_t i = 0; i < shapes.size(); ++i) {
      const auto index = static_cast<int32_t>(i);
      for (const Triangle& triangle : shapes[i].opaque)
        count(triangle, [index](int32_t hiding) { return hiding <= index; });
      for (const Triangle& triangle : shapes[i].blended)
        count(triangle, [index](int32_t hiding) { return hiding < index; });
    }
    return {blocks * kBlock * kBlock, passed};
  }

  // The blocks of four by four pixels that a triangle covers a pixel's centre of, as pixels; none for a triangle
  // without area. A block counts once its centres' square meets the triangle.
  static double ShadedPixels(QPointF a, QPointF b, QPointF c) {
    constexpr int kBlock = 4;
    double twice = (b.x() - a.x()) * (c.y() - a.y()) - (b.y() - a.y()) * (c.x() - a.x());
    if (std::abs(twice) < 1e-9) return 0;
    if (twice < 0) std::swap(b, c);
    const QPointF corners[3] = {a, b, c};
    const double left = std::min({a.x(), b.x(), c.x()});
    const double right = std::max({a.x(), b.x(), c.x()});
    const double top = std::min({a.y(), b.y(), c.y()});
    const double bottom = std::max({a.y(), b.y(), c.y()});
    const int first_column = std::max(0, static_cast<int>(std::floor((left - 0.5) / kBlock)));
    const int last_column = std::min((window_width - 1) / kBlock, static_cast<int>(std::floor((right - 0.5) / kBlock)));
    const int first_row = std::max(0, static_cast<int>(std::floor((top - 0.5) / kBlock)));
    const int last_row = std::min((window_height - 1) / kBlock, static_cast<int>(std::floor((bottom - 0.5) / kBlock)));
    double blocks = 0;
    for (int row = first_row; row <= last_row; ++row) {
      for (int column = first_column; column <= last_column; ++column) {
        const double x0 = column * kBlock + 0.5;
        const double y0 = row * kBlock + 0.5;
        const double x1 = x0 + kBlock - 1;
        const double y1 = y0 + kBlock - 1;
        if (x1 < left || x0 > right || y1 < top || y0 > bottom) continue;
        bool meets = true;
        for (int e = 0; e < 3 && meets; ++e) {
          const QPointF& p = corners[e];
          const QPointF& q = corners[(e + 1) % 3];
          // Inside lies where the edge's function is not negative: the square meets that side at its farthest corner.
          const double dx = q.x() - p.x();
          const double dy = q.y() - p.y();
          const double x = -dy >= 0 ? x1 : x0;
          const double y = dx >= 0 ? y1 : y0;
          meets = dx * (y - p.y()) - dy * (x - p.x()) >= 0;
        }
        if (meets) ++blocks;
      }
    }
    return blocks * kBlock * kBlock;
  }

  static double Area(const float (&corners)[8]) {
    double twice = 0;
    for (int i = 0; i < 4; ++i) {
      const int j = (i + 1) % 4;
      twice += static_cast<double>(corners[2 * i]) * corners[2 * j + 1] -
               static_cast<double>(corners[2 * j]) * corners[2 * i + 1];
    }
    return std::abs(twice) / 2;
  }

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
    covered_ += Area(placed.corners);
    trimmed_ += Area(placed.corners);
    filled_ += Area(placed.corners);
    const double shaded =
        ShadedPixels(corners[0], corners[1], corners[2]) + ShadedPixels(corners[0], corners[2], corners[3]);
    sdl_shaded_ += shaded;
    room_outlined_ += shaded;
    // A picture none of whose pixels lets light through, wholly shown, is drawn without blending (the sea).
    const QImage& image = pictures_.Pixels()[static_cast<size_t>(*picture)];
    std::vector<Triangle> triangles = {{corners[0], corners[1], corners[2]}, {corners[0], corners[2], corners[3]}};
    if (shown >= 1 && Opaque(*picture, image)) {
      shapes_.push_back({.blended = {}, .opaque = std::move(triangles)});
    } else {
      shapes_.push_back({.blended = std::move(triangles), .opaque = {}});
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
      const double covered = Area(placed.corners);
      const QLineF top(drawn.corners[0], drawn.corners[1]);
      const QLineF left(drawn.corners[0], drawn.corners[3]);
      const double in_layer = top.length() * left.length();
      covered_ += covered;
      trimmed_ += covered * drawn.part.width() * drawn.part.height();
      filled_ += in_layer > 0 ? covered * drawn.filled / in_layer : 0;
      std::array<QPointF, 4> at;
      for (size_t i = 0; i < 4; ++i) at[i] = {placed.corners[2 * i], placed.corners[2 * i + 1]};
      sdl_shaded_ += ShadedPixels(at[0], at[1], at[2]) + ShadedPixels(at[0], at[2], at[3]);
      std::vector<QPointF> outline;
      for (const QPointF& corner : drawn.outline) outline.push_back(layer.mapToScene(corner));
      Shape shape;
      shape.layer = &layer;
      for (const auto& [a, b, c] : drawn.triangles) {
        room_outlined_ += ShadedPixels(outline[a], outline[b], outline[c]);
        shape.blended.push_back({outline[a], outline[b], outline[c]});
      }
      if (drawn.core.size() == 4) {
        std::array<QPointF, 4> core;
        for (size_t i = 0; i < 4; ++i) core[i] = layer.mapToScene(drawn.core[i]);
        shape.opaque = {{core[0], core[1], core[2]}, {core[0], core[2], core[3]}};
      }
      shapes_.push_back(std::move(shape));
      frames_.back().push_back(placed);
    }
  }

  bool Opaque(int32_t picture, const QImage& image) {
    auto known = opaque_.find(picture);
    if (known == opaque_.end()) {
      bool every = true;
      for (int y = 0; y < image.height() && every; ++y) {
        const uchar* line = image.constScanLine(y);
        for (int x = 0; x < image.width() && every; ++x) every = line[4 * x + 3] == 255;
      }
      known = opaque_.emplace(picture, every).first;
    }
    return known->second;
  }

  std::set<const QQuickItem*> wanted_;
  std::map<int32_t, bool> opaque_;
  std::vector<Shape> shapes_;
  PictureSet pictures_;
  std::vector<std::vector<Placed>> frames_;
  double covered_ = 0;
  double filled_ = 0;
  double trimmed_ = 0;
  double sdl_shaded_ = 0;
  double room_shaded_ = 0;
  double room_outlined_ = 0;
  double room_passed_ = 0;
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
    (helper_pids[0] == 0 ? helper_pids[0] : helper_pids[1]) = pid_;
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
      (helper_pids[0] == pid_ ? helper_pids[0] : helper_pids[1]) = 0;
    }
  }
  BareLoop(const BareLoop&) = delete;
  BareLoop& operator=(const BareLoop&) = delete;

  pid_t Pid() const { return pid_; }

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

// The processor time that a process's threads have used, in ms: Mesa's fill threads ("llvmpipe-N", which rasterize
// the frame's triangles tile by tile) apart from all the others (the thread that sets the triangles up, bins them and
// copies the picture to the display, with the logic and Qt's sync where there are).
struct ThreadSplit {
  double fill_ms = 0;
  double other_ms = 0;
};

// The user and system time in a line of /proc's "stat", in ms.
double StatMs(const std::string& stat, std::string_view* name) {
  const size_t open = stat.find('(');
  const size_t close = stat.rfind(')');
  if (open == std::string::npos || close == std::string::npos || close < open) return 0;
  if (name) *name = std::string_view(stat).substr(open + 1, close - open - 1);
  // After the name: the state, then ten fields before the user and the system time, in ticks.
  std::istringstream fields(stat.substr(close + 1));
  std::string skipped;
  for (int field = 0; field < 11; ++field) fields >> skipped;
  double user = 0;
  double system = 0;
  fields >> user >> system;
  return (user + system) * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The whole process's time counts its threads that have ended too; the fill threads last as long as the window.
ThreadSplit ThreadTimes(pid_t pid) {
  const std::filesystem::path process = "/proc/" + std::to_string(pid);
  std::string stat;
  std::getline(std::ifstream(process / "stat"), stat);
  ThreadSplit split;
  const double all_ms = StatMs(stat, nullptr);
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator(process / "task", error)) {
    std::getline(std::ifstream(task.path() / "stat"), stat);
    std::string_view name;
    const double ms = StatMs(stat, &name);
    if (name.starts_with("llvmpipe")) split.fill_ms += ms;
  }
  split.other_ms = all_ms - split.fill_ms;
  return split;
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

// The sprite layer's own cost (--layer-cost [ENTRIES]): one layer item alone in the window, holding fish of the
// room's own pictures, a group of parts each (its root draws nothing, as a fish's root and its turning node do not),
// drawn frame by frame while more or fewer of them move. Qt's sync is where the item works out what to draw; its
// render is where Qt takes the item's nodes and geometry in. Each way of moving takes its turn for a few frames, over
// several rounds, and the program gives the median of each.
namespace layer_cost {

constexpr int kRounds = 8;
constexpr int kFramesEach = 10;
constexpr int kWarmFrames = 20;

// The parts' pictures of so many of the room's fish.
std::vector<std::vector<ui::Artwork::Ptr>> FishParts() {
  std::vector<std::vector<ui::Artwork::Ptr>> fish;
  const std::filesystem::path folder = kSource / "assets/hall/Art/Fish";
  std::vector<std::filesystem::path> kinds;
  for (const auto& kind : std::filesystem::directory_iterator(folder)) kinds.push_back(kind.path());
  std::ranges::sort(kinds);
  for (const std::filesystem::path& kind : kinds) {
    std::vector<std::string> names;
    for (const auto& part : std::filesystem::directory_iterator(kind)) {
      if (part.path().extension() == ".svg") names.push_back(part.path().stem().string());
    }
    std::ranges::sort(names);
    std::vector<ui::Artwork::Ptr> parts;
    for (const std::string& name : names) {
      const std::string path = "Art/Fish/" + kind.filename().string() + "/" + name;
      if (ui::Artwork::Ptr artwork = ui::PictureLibrary::Get().Find(path)) parts.push_back(std::move(artwork));
    }
    if (parts.size() >= 3) fish.push_back(std::move(parts));
  }
  return fish;
}

struct Group {
  SpriteLayer::Id root;
  std::vector<SpriteLayer::Id> parts;
  Vec2 home;
};

int Run(Engine& engine, size_t entries) {
  QQuickWindow& window = *engine.Root().Item().window();
  auto* item = new ui::SpriteLayerItem;
  item->setParent(&engine.Root().Item());
  item->setParentItem(&engine.Root().Item());
  item->setSize(QSizeF(window_width, window_height));
  SpriteLayer& layer = item->Layer();
  const std::vector<std::vector<ui::Artwork::Ptr>> fish = FishParts();
  if (fish.empty()) {
    std::printf("no fish pictures were found\n");
    return 2;
  }
  std::vector<Group> groups;
  for (size_t g = 0; layer.Count() < entries; ++g) {
    const std::vector<ui::Artwork::Ptr>& parts = fish[g % fish.size()];
    const auto column = static_cast<float>(g % 30);
    const auto row = static_cast<float>(g / 30 % 12);
    Group group{.root = layer.Add(SpriteLayer::kLayer), .parts = {}, .home = {40 + column * 62, 40 + row * 85}};
    layer.Edit(group.root).place = group.home;
    for (size_t p = 0; p < parts.size() && layer.Count() < entries; ++p) {
      const QSizeF size = parts[p]->size.scaled(QSizeF(90, 90), Qt::KeepAspectRatio);
      const SpriteLayer::Id part =
          layer.Add(group.root, {.place = {static_cast<float>(p) * 6 - 20, static_cast<float>(p) * 4 - 30},
                                 .size = {static_cast<float>(size.width()), static_cast<float>(size.height())},
                                 .z = static_cast<float>(p % 3) - 1});
      item->SetLook(part, {.artwork = parts[p]});
      group.parts.push_back(part);
    }
    groups.push_back(std::move(group));
  }
  size_t pictures = 0;
  for (const Group& group : groups) pictures += group.parts.size();

  // The thread's own time as well, which the machine's load moves less than the clock's.
  using Clock = std::chrono::steady_clock;
  struct Mark {
    Clock::time_point at;
    double thread_ms = 0;
  };
  Mark sync, synced, rendered;
  for (const auto& [signal, at] :
       {std::pair{&QQuickWindow::beforeSynchronizing, &sync}, std::pair{&QQuickWindow::afterSynchronizing, &synced},
        std::pair{&QQuickWindow::afterRendering, &rendered}}) {
    Mark* mark = at;
    QObject::connect(
        &window, signal, &window,
        [mark] {
          *mark = {Clock::now(), ThreadMs()};
        },
        Qt::DirectConnection);
  }
  const auto ms = [](const Mark& from, const Mark& to) {
    return std::chrono::duration<double, std::milli>(to.at - from.at).count();
  };
  // Each way moves the groups whose index it names, and with `parts` their parts too, as their clips would.
  struct Way {
    const char* name;
    size_t every;
    bool parts;
  };
  const Way ways[] = {{"every part moves", 1, true},
                      {"the groups move, their parts stay", 1, false},
                      {"a tenth of the groups move", 10, true},
                      {"nothing moves", 0, false}};
  int frame = 0;
  const auto move = [&](const Way& way) {
    ++frame;
    for (size_t g = 0; way.every > 0 && g < groups.size(); g += way.every) {
      const Group& group = groups[g];
      const auto phase = static_cast<float>(frame) * 0.05f + static_cast<float>(g);
      layer.Edit(group.root).place = group.home + Vec2(std::sin(phase) * 20, std::cos(phase) * 12);
      for (size_t p = 0; way.parts && p < group.parts.size(); ++p) {
        layer.Edit(group.parts[p]).rotation = std::sin(phase + static_cast<float>(p)) * 13;
      }
    }
    item->Changed();
  };
  bool all_drawn = true;
  for (int warm = 0; warm < kWarmFrames; ++warm) {
    move(ways[0]);
    all_drawn = engine.Draw() && all_drawn;
  }
  std::vector<std::vector<double>> sync_ms(std::size(ways)), sync_cpu_ms(std::size(ways)), render_ms(std::size(ways));
  for (int round = 0; round < kRounds; ++round) {
    for (size_t w = 0; w < std::size(ways); ++w) {
      for (int at = 0; at < kFramesEach; ++at) {
        move(ways[w]);
        if (!engine.Draw()) {
          all_drawn = false;
          continue;
        }
        // The first frame of a way still draws what the way before it moved.
        if (at == 0) continue;
        sync_ms[w].push_back(ms(sync, synced));
        sync_cpu_ms[w].push_back(synced.thread_ms - sync.thread_ms);
        render_ms[w].push_back(ms(synced, rendered));
      }
    }
  }
  const bool software = window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
  std::printf(
      "the sprite layer alone, %s scene graph: %zu entries in %zu groups, %zu pictures; %d rounds of %d "
      "frames of each way in turn; medians:\n",
      software ? "software" : "OpenGL", layer.Count(), groups.size(), pictures, kRounds, kFramesEach);
  for (size_t w = 0; w < std::size(ways); ++w) {
    std::printf("  %-36s Qt's sync %6.3f ms (%6.3f ms of the thread's own time), Qt's render %6.3f ms\n", ways[w].name,
                Median(sync_ms[w]), Median(sync_cpu_ms[w]), Median(render_ms[w]));
  }
  if (!all_drawn) std::printf("some frames never reached the screen\n");
  return all_drawn ? 0 : 1;
}

}  // namespace layer_cost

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

namespace coral::bench {
namespace {

// The bytes of this process's memory that lie on large pages, as the kernel counts them.
size_t MemoryOnLargePages() {
  std::ifstream rollup("/proc/self/smaps_rollup");
  for (std::string line; std::getline(rollup, line);) {
    if (line.starts_with("AnonHugePages:")) return std::strtoull(line.c_str() + line.find(':') + 1, nullptr, 10) << 10;
  }
  return 0;
}

// "2520x1080": a window from 640x480 to 3840x2160.
bool ParseSize(const std::string& text) {
  constexpr int kSmallest[] = {640, 480};
  constexpr int kLargest[] = {3840, 2160};
  const size_t x = text.find('x');
  if (x == std::string::npos) return false;
  const std::optional<int32_t> width = ParseInt(std::string_view(text).substr(0, x));
  const std::optional<int32_t> height = ParseInt(std::string_view(text).substr(x + 1));
  if (!width || !height || *width < kSmallest[0] || *height < kSmallest[1] || *width > kLargest[0] ||
      *height > kLargest[1]) {
    return false;
  }
  window_width = *width;
  window_height = *height;
  return true;
}

int Run(int argc, char** argv) {
  log::SetLevel(log::Level::Error);
  // All draw as fast as they can: no wait for a vertical blank.
  QSurfaceFormat format = QSurfaceFormat::defaultFormat();
  format.setSwapInterval(0);
  QSurfaceFormat::setDefaultFormat(format);
  std::vector<std::string> args(argv + 1, argv + argc);
  bool sized = true;
  if (args.size() >= 2 && args[0] == "--size") {
    sized = ParseSize(args[1]);
    args.erase(args.begin(), args.begin() + 2);
  }
  // The room's window after its warm frames, read back through OpenGL, to be looked at or compared with another
  // tree's.
  std::string picture_file;
  if (args.size() >= 2 && args[0] == "--picture") {
    picture_file = args[1];
    args.erase(args.begin(), args.begin() + 2);
  }
  if (sized && args.size() == 2 && args[0] == "--bare-qt-quick") {
    return BareQtQuick(static_cast<size_t>(std::max(0, std::atoi(args[1].c_str()))));
  }
  const bool layer_cost = !args.empty() && args[0] == "--layer-cost" && args.size() <= 2;
  const size_t layer_entries = layer_cost && args.size() == 2 ? std::strtoul(args[1].c_str(), nullptr, 10) : 1500;
  if (!sized || (!args.empty() && !(layer_cost && layer_entries > 0))) {
    std::printf("usage: %s [--size WIDTHxHEIGHT] [--picture PNG] [--layer-cost [ENTRIES]]\n", argv[0]);
    return 2;
  }
  const std::filesystem::path self = std::filesystem::canonical("/proc/self/exe");
  const std::filesystem::path sdl_program = self.parent_path() / "bare_sdl_loop";
  if (!std::filesystem::exists(sdl_program)) {
    std::printf("%s: the bare SDL2 loop %s is missing\n", argv[0], sdl_program.c_str());
    return 2;
  }
  setenv("LP_NUM_THREADS", kFillThreads, 0);
  // A loop that ended early shows as a frame that never came, not as the end of this program.
  signal(SIGPIPE, SIG_IGN);
  ScratchFolder scratch;
  if (scratch.Path().empty()) {
    std::printf("no scratch folder could be made\n");
    return 2;
  }
  VirtualDisplay display(window_width, window_height);
  if (!DrawOn(display)) return 2;

  std::vector<Round> rounds;
  size_t pictures = 0;
  size_t recorded_pictures = 0;
  size_t sdl_pictures = 0;
  double covered_windows = 0;
  double filled_windows = 0;
  double trimmed_windows = 0;
  double sdl_shaded_windows = 0;
  double room_shaded_windows = 0;
  double room_outlined_windows = 0;
  double room_passed_windows = 0;
  bool all_drawn = true;
  double kept_logic_ms = 0;
  double swept_logic_ms = 0;
  double slept_logic_ms = 0;
  double wait_ms = 0;
  std::optional<DrawPhases> phases;
  // The pixels of the window drawn with the pictures' opaque cores unlike it drawn without them, and by how much.
  int64_t cores_unlike = -1;
  int cores_most_difference = 0;
  // The processor time a timed frame of the room, the bare Qt Quick window and the bare SDL2 loop.
  ThreadSplit thread_ms[3];
  {
    Engine engine(EngineOptions(false));
    LocateLooseFiles(engine);
    engine.ShowWindow(window_width, window_height);
    if (layer_cost) return layer_cost::Run(engine, layer_entries);
    RoomWorld world(kFish, kBullets);
    // The first frames make the pictures' textures: what they take, and the longest of them, which a player feels.
    std::vector<double> first_ms;
    for (int frame = 0; frame < kWarmFrames; ++frame) {
      const auto start = std::chrono::steady_clock::now();
      world.Frame();
      engine.Draw();
      first_ms.push_back(MsSince(start));
    }
    QQuickWindow& window = *engine.Root().Item().window();
    {
      const ui::TextureCache::Spent& spent = ui::WindowService<ui::TextureCache>(window).TimeSpent();
      double all_ms = 0;
      for (const double ms : first_ms) all_ms += ms;
      std::printf(
          "the first %d frames: %.1f ms, the longest %.1f ms; the texture cache made textures for %.1f ms, %.1f ms of "
          "it their outlines (%d fitted from those cut ahead, %d found)\n",
          kWarmFrames, all_ms, *std::ranges::max_element(first_ms), spent.making_seconds * 1e3,
          spent.outline_seconds * 1e3, spent.outlines_fitted, spent.outlines_found);
    }
    if (!picture_file.empty()) {
      if (window.grabWindow().save(QString::fromStdString(picture_file))) return 0;
      std::printf("the room's window could not be written to %s\n", picture_file.c_str());
      return 2;
    }
    // The pictures' opaque cores, drawn apart without blending, hide what lies under them and change no pixel.
    {
      const QImage with_cores = window.grabWindow();
      const auto layers = window.contentItem()->findChildren<ui::SpriteLayerItem*>();
      const auto redraw = [&layers](bool cores) {
        ui::SpriteLayerItem::DrawCores(cores);
        for (ui::SpriteLayerItem* layer : layers) layer->Changed();
      };
      redraw(false);
      const QImage without = window.grabWindow();
      redraw(true);
      const PixelDifference cores = Compare(with_cores, without, kMostCoreDifference);
      cores_unlike = cores.unlike;
      cores_most_difference = cores.most;
    }
    PictureRecording recording;
    for (int frame = 0; frame < kRecordedFrames; ++frame) {
      world.Frame();
      engine.Draw();
      recording.Record(*window.contentItem());
    }
    pictures = PictureItemsOnShow().size();
    for (const ui::SpriteLayerItem* layer : window.contentItem()->findChildren<ui::SpriteLayerItem*>()) {
      if (layer->isVisible()) pictures += layer->LastDrawn().size();
    }
    recorded_pictures = recording.Pictures();
    sdl_pictures = recording.MeanPerFrame();
    covered_windows = recording.CoveredWindows();
    filled_windows = recording.FilledWindows();
    trimmed_windows = recording.TrimmedWindows();
    sdl_shaded_windows = recording.ShadedBySdl();
    room_shaded_windows = recording.ShadedByRoom();
    room_outlined_windows = recording.OutlinedByRoom();
    room_passed_windows = recording.PassedByRoom();
    const std::filesystem::path recorded = scratch.Path() / "pictures";
    if (!recording.Save(recorded)) {
      std::printf("the room's pictures could not be written to %s\n", recorded.c_str());
      return 2;
    }
    BareLoop sdl(sdl_program, {recorded.string()});
    BareLoop bare(
        self, {"--size", Format("{0}x{1}", window_width, window_height), "--bare-qt-quick", std::to_string(pictures)});
    for (int frame = 0; frame < kWarmFrames; ++frame) {
      all_drawn = bare.Frame().value_or(-1) >= 0 && all_drawn;
      all_drawn = sdl.Frame().has_value() && all_drawn;
    }
    phases.emplace(window);
    const pid_t timed_pids[3] = {getpid(), bare.Pid(), sdl.Pid()};
    ThreadSplit timed_from[3];
    for (size_t p = 0; p < 3; ++p) timed_from[p] = ThreadTimes(timed_pids[p]);
    // From the end of one logic frame to the start of the next: the room's drawing and the bare loops' frames.
    std::vector<double> between_ms;
    std::optional<std::chrono::steady_clock::time_point> logic_end;
    for (int round = 0; round < kRounds; ++round) {
      std::vector<double> room_ms, logic_ms, logic_cpu_ms, qt_ms, sdl_ms, clip_write_ms;
      for (int at = 0; at < kFramesPerRound; ++at) {
        const auto start = std::chrono::steady_clock::now();
        if (logic_end) between_ms.push_back(std::chrono::duration<double, std::milli>(start - *logic_end).count());
        const double cpu_start = ThreadMs();
        world.Frame();
        logic_cpu_ms.push_back(ThreadMs() - cpu_start);
        logic_end = std::chrono::steady_clock::now();
        logic_ms.push_back(MsSince(start));
        clip_write_ms.push_back(engine.LastClipWriteSeconds() * 1e3);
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
                        Median(clip_write_ms)});
    }
    constexpr double kTimedFrames = kRounds * kFramesPerRound;
    for (size_t p = 0; p < 3; ++p) {
      const ThreadSplit to = ThreadTimes(timed_pids[p]);
      thread_ms[p] = {(to.fill_ms - timed_from[p].fill_ms) / kTimedFrames,
                      (to.other_ms - timed_from[p].other_ms) / kTimedFrames};
    }
    // The same logic left undrawn: what the window's drawing costs it, beside what memory does alone and what the
    // wait between frames does.
    wait_ms = Median(between_ms);
    std::vector<double> kept, swept, slept;
    for (int frame = 0; frame < kUndrawnSettling + 3 * kUndrawnTimed; ++frame) {
      const int kind = std::max(0, frame - kUndrawnSettling) / kUndrawnTimed;
      if (kind == 1) SweepCaches();
      if (kind == 2) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(wait_ms));
      const double cpu_start = ThreadMs();
      world.Frame();
      const double cpu_ms = ThreadMs() - cpu_start;
      if (frame >= kUndrawnSettling) (kind == 0 ? kept : kind == 1 ? swept : slept).push_back(cpu_ms);
    }
    kept_logic_ms = Median(kept);
    swept_logic_ms = Median(swept);
    slept_logic_ms = Median(slept);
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
  std::printf(
      "at %dx%d, %d rounds of %d frames each, the three taking turns frame by frame; medians of the rounds' medians:\n",
      window_width, window_height, kRounds, kFramesPerRound);
  std::printf(
      "room window:  %d fish and %d bullets asked, %zu pictures on show: %.2f ms a frame, of which the logic "
      "%.2f ms (%.2f ms of the thread's own time)\n",
      kFish, kBullets, pictures, room, median_of([](const Round& r) { return r.logic_ms; }),
      median_of([](const Round& r) { return r.logic_cpu_ms; }));
  phases->Print();
  std::printf("the program's memory on large pages: %zu MB\n", MemoryOnLargePages() >> 20);
  std::printf("of the logic, the clip writes into the items: %.2f ms\n",
              median_of([](const Round& r) { return r.clip_write_ms; }));
  std::printf(
      "the logic left undrawn, the thread's own time: %.2f ms a frame with the caches kept, %.2f ms after a sweep "
      "through %zu MB, %.2f ms after %.0f ms of sleep (the window's wait between two logic frames)\n",
      kept_logic_ms, swept_logic_ms, kSweepBytes >> 20, slept_logic_ms, wait_ms);
  std::printf("bare Qt Quick: %zu pictures over the same sea: %.2f ms a frame\n", pictures,
              median_of([](const Round& r) { return r.qt_ms; }));
  std::printf("bare SDL2:     the room's own %zu pictures a frame (%zu textures): %.2f ms a frame\n", sdl_pictures,
              recorded_pictures, median_of([](const Round& r) { return r.sdl_ms; }));
  std::printf(
      "the room's pictures cover the window %.2f times a frame by their whole rectangles, which the bare SDL2 loop "
      "fills, %.2f cut to their pixels that show, and the room draws %.2f windows over their outlines, of which %.2f "
      "pass the depth of the pictures' opaque cores\n",
      covered_windows, trimmed_windows, filled_windows, room_passed_windows);
  std::printf(
      "in blocks of four by four pixels, as Mesa's software driver shades a triangle: the bare SDL2 loop shades %.2f "
      "windows a frame, the room %.2f past the depth of its pictures' opaque cores (%.2f over its outlines alone)\n",
      sdl_shaded_windows, room_shaded_windows, room_outlined_windows);
  const char* fill_threads = std::getenv("LP_NUM_THREADS");
  std::printf(
      "the processor's time a frame, Mesa's %s fill threads / the other threads: the room %.2f / %.2f ms, bare Qt "
      "Quick %.2f / %.2f ms, bare SDL2 %.2f / %.2f ms\n",
      fill_threads ? fill_threads : "?", thread_ms[0].fill_ms, thread_ms[0].other_ms, thread_ms[1].fill_ms,
      thread_ms[1].other_ms, thread_ms[2].fill_ms, thread_ms[2].other_ms);
  std::printf("each round's room / bare Qt Quick:");
  for (const Round& r : rounds) std::printf(" %.2f", r.room_ms / r.qt_ms);
  std::printf("\neach round's room / bare SDL2:    ");
  for (const Round& r : rounds) std::printf(" %.2f", r.room_ms / r.sdl_ms);
  std::printf("\n");
  std::printf(
      "the window drawn with the pictures' opaque cores against it drawn without them: %lld of %d pixels unlike by "
      "more than %d of 255, by at most %d\n",
      static_cast<long long>(cores_unlike), window_width * window_height, kMostCoreDifference, cores_most_difference);
  const bool same = cores_unlike == 0;
  const bool kept = all_drawn && same && over_qt <= kMostOverQtQuick && over_sdl <= kMostOverSdl;
  std::printf(
      "%s: the room's frame costs %.2f times the bare Qt Quick window's (at most %.2f) and %.2f times the bare "
      "SDL2 loop's (at most %.2f)%s%s\n",
      kept ? "within budget" : "OVER BUDGET", over_qt, kMostOverQtQuick, over_sdl, kMostOverSdl,
      all_drawn ? "" : "; some frames never reached the screen",
      same ? "" : "; the opaque cores changed the window's pixels");
  return kept ? 0 : 1;
}

}  // namespace
}  // namespace coral::bench

int main(int argc, char** argv) {
  try {
    return coral::bench::Run(argc, argv);
  } catch (const std::exception& error) {
    std::printf("%s: %s\n", argc > 0 ? argv[0] : "room_frame_benchmark", error.what());
    return 2;
  }
}

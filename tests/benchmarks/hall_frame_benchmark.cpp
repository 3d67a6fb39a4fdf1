// The hall's longest lists scrolled and its screens opened in a real window on a virtual X display, beside a bare Qt
// Quick list of the same rows in the same window: the whole client against the sandbox, signed in as a guest, its
// frames drawn by the window as the game's are. The bare list is plain Qt Quick (a ListView of the rows that the hall's
// list showed, each part of them a rectangle, a picture or an outlined text at the same place and size, from the same
// art, as many rows, as tall and as wide, at the same place), so that the ratio is the cost of the game's own stack
// over what Qt itself needs for the same picture. The two take turns in rounds of frames, and the program
// compares the medians of each round. The program starts its own X server on a free display and ends it by its process
// id when it is done.
#include <QVector4D>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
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
#include <memory>
#include <numeric>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/client.h"
#include "base/format.h"
#include "engine/node.h"
#include "engine/qt/covers.h"
#include "engine/runtime.h"
#include "engine/tree.h"
#include "engine/widgets/qt/fillable_item.h"
#include "engine/widgets/qt/picture_item.h"
#include "engine/widgets/qt/plate_item.h"
#include "engine/widgets/qt/raster_item.h"
#include "engine/widgets/qt/text_item.h"
#include "engine/widgets/scroll_view.h"
#include "framework/core/ui_types/mail_ui.h"
#include "framework/core/ui_types/rank_ui.h"
#include "framework/core/ui_types/recharge_ui.h"
#include "framework/core/ui_types/welfare_ui.h"
#include "framework/ui/base_ui.h"
#include "framework/ui/ui_manager.h"
#include "sandbox/features/mail.h"
#include "sandbox/sandbox.h"
#include "tests/benchmarks/virtual_display.h"
#include "tests/harness/flow/flow_test.h"
#include "tests/support/test_log.h"

namespace coral {
namespace {

using WallClock = std::chrono::steady_clock;

// The window's size in pixels: 1920 by 1080 unless `--size WIDTHxHEIGHT` asks for another, where a canvas unit is a
// fraction of a pixel (1280 by 720) or the canvas takes a phone's long shape (2400 by 1080).
// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables)
int window_width = 1920;
int window_height = 1080;
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)
int WindowPixels() { return window_width * window_height; }
QRectF WholeWindow() { return {0, 0, static_cast<qreal>(window_width), static_cast<qreal>(window_height)}; }
// A drag's frame at the smaller windows takes 2 to 3 ms, which a moment's wait of the machine's moves by a third: with
// five rounds the median of one list's ratios to the bare list's came to 0.92 to 1.39 over runs of one tree on eight
// cores of an idle machine, its rounds to 0.64 to 1.55. Eleven cost a second or two more a list, and their median
// moves less with a round or two that the machine disturbed.
constexpr int kRounds = 11;
constexpr int kFramesPerRound = 24;
// The first frames after the two change places draw the change itself.
constexpr int kSettlingFrames = 3;
// The frames of the drag in which each frame is held to it drawn with no plate folded, the settling ones aside.
constexpr int kFramesDraggedUnfolded = kSettlingFrames + 6;
constexpr int kReopenings = 4;
// A drag paced as the game paces its frames: the frames, and the wait between two, in which the event loop runs as it
// runs between the frame timer's ticks, longer than Qt waits before it draws a frame that the window asked for.
constexpr int kPacedFrames = 12;
constexpr auto kPacedWait = std::chrono::milliseconds(10);
// A finger's steady drag, in canvas units a frame.
constexpr float kDragPerFrame = 18;
// The mailbox filled as far as its list goes.
constexpr int kMails = 100;
// The hall's list frame against the bare list's of the same rows, and a screen's opening (from the release of the tap
// to the first drawn frame in which it is ready) against the bare list's making and first frame, at most: what the
// machine's noise never crossed, with a margin (docs/performance.md). Against the same rows, six runs came to 1.23 to
// 1.30 (the rankings), 1.12 to 1.33 (the mailbox), 1.36 to 1.44 (the welfare centre's achievements) and 1.03 to 1.20
// (the shop's grid of cards), single rounds to 2.09 at most; the welfare centre and the shop had budgets of 2.5 of
// their own while the bare list drew one row for every screen. The aim is 1.2 times the bare list's frame and 50 ms an
// opening.
constexpr double kMostOverBareList = 1.9;
// A later opening, its panel and well folded from its first frame: twelve measures in three runs on three cores of a
// machine at a load of 18 to 19 came to 0.95 to 1.43 times the bare list's making (the tree before, taking turns with
// them, 1.04 to 1.68), twelve in three runs of three quiet cores to 1.18 to 1.58, and the shop's on a machine busy with
// a whole CI run to 2.29 and 2.62: one opening is two frames, and a busy machine's noise in one of them weighs more.
constexpr double kMostOverBareOpening = 3;
constexpr double kAimOverBareList = 1.2;
// The costliest frame of any drag, every frame from the press on, against the bare list's costliest timed frame, in the
// processor's time of all threads, which other programs on the cores do not stretch as they do the time that passes,
// at most: a frame that does work of its own as a drag starts (what lies under the scrim taken again) stands out by
// several frames. The welfare centre's short list, which rests a frame between drags, came to 4.3 to 5.5 times the
// bare list's in eight runs while the take fell in the first frame of the next drag; every list, since, to 1.2 to 2.1
// in seven runs on three cores of a busy machine (docs/performance.md).
constexpr double kMostCostliestOverBare = 2.75;
// Of the window's pixels, how many may differ from the live picture when what lies under a screen is drawn from a
// snapshot taken at the same instant.
constexpr int kMostPixelsUnlikeLive = 0;
// The frames of the lobby's motion at which a standing snapshot is held to the window drawn live.
constexpr int kInstantsUnderSnapshot = 12;
// In a later frame of a screen's motion, taken again as it stands: the screen's own items that move by Qt's clock move
// between the two pictures (16 pixels in a run), where a part of the window left untaken would show in thousands.
constexpr int kMostPixelsUnlikeLiveInMotion = 64;
constexpr double kAimOpenMs = 50;
// The hall's raster items drawn again in a frame of a drag, at most: the rows that come into view and what changes in
// them, 1.6 to 3.0 a frame of each list at 1024 by 768, 1280 by 800 and 1920 by 1080 in every run but one, 5.2 (the
// mailbox's, in a run whose snapshot was taken again only 147 frames after the list was let go). A list that moved
// its rows by other than whole pixels of a panel shrunk to fit the window drew their plates again in every frame (7.8,
// 6.5, 22.1 and 29.1 a frame of the four lists' drags at 1024 by 768), and items whose maps at rest came a single
// precision's hair from those they were drawn under were drawn again at every check (the shop's 7.7).
constexpr double kMostDrawnAgainInDrag = 6.5;
// How far a pixel of the plates' middles drawn in bands may stray from the whole textures, in any channel: the
// painter's gradient and the bands' colours are each rounded, at heights of their own.
constexpr int kMostBandsUnlikeTextures = 2;
// Faded, each is rounded once more as it is blended: the shop's came to 1 pixel by 3 at 1920 by 1080 and 32 at 1280
// by 800, where its opaque bands left unblended under the fade put 1.5 million pixels unlike by 105.
constexpr int kMostFadedBandsUnlikeTextures = 3;

// How many times over a list's window is filled in a frame as the list stands, at most, counted from what each item
// drew (see PixelsFilled), at 1920 by 1080: each run comes to the same count, 1.187, 1.192, 1.271 and 1.335 times
// since the strips under a screen are cut around its panel's rounded ends (1.222, 1.226, 1.303 and 1.373 before), and
// a panel that kept in its bands the part that one card over it hides came to 1.287, 1.304, 1.374 and 1.416 before
// that cut, which spares the same strips' pixels with it or without.
constexpr int kFillCountedWidth = 1920;
constexpr int kFillCountedHeight = 1080;
double MostWindowsFilled(UIType type) {
  switch (type) {
    case enum_ui_type::RankUI:
    case enum_ui_type::MailUI:
      return 1.21;
    case enum_ui_type::WelfareUI:
      return 1.29;
    default:  // the shop
      return 1.35;
  }
}

// With --openings N, the four screens are only opened and closed N times each, for a profiler.
int openings_only = 0;
// With --pictures FOLDER, the window as each list opens, drawn through OpenGL, is saved there, with the pictures that
// the checks compare.
std::filesystem::path pictures_folder;

// The processor time of the whole process, all its threads (Mesa's among them), in ms: steadier than the time that
// passes on a busy machine.
double ProcessorMs() {
  timespec at{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &at);
  return static_cast<double>(at.tv_sec) * 1e3 + static_cast<double>(at.tv_nsec) / 1e6;
}

double MsSince(WallClock::time_point start) {
  return std::chrono::duration<double, std::milli>(WallClock::now() - start).count();
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  return values[values.size() / 2];
}

double Mean(const std::vector<double>& values) {
  if (values.empty()) return 0;
  return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

// The value that `share` of the values reach at most.
double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  const auto at = static_cast<size_t>(std::ceil(share * static_cast<double>(values.size()))) - 1;
  return values[std::min(at, values.size() - 1)];
}

// The processor time that Mesa's fill threads ("llvmpipe-N") have used, in ms: the pixels' cost, which other work on
// the machine stretches less than it does the wall clock.
double FillThreadsMs() {
  double ns = 0;
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
    std::string name;
    std::getline(std::ifstream(task.path() / "comm"), name);
    if (!name.starts_with("llvmpipe")) continue;
    double ran = 0;
    std::ifstream(task.path() / "schedstat") >> ran;
    ns += ran;
  }
  return ns / 1e6;
}

// The processor time of the main thread, which steps the engine, renders the scene graph and hands Mesa its draws, in
// ms; and of the X server, which takes each frame drawn into its window.
double ScheduledMs(const std::filesystem::path& schedstat) {
  double ns = 0;
  std::ifstream(schedstat) >> ns;
  return ns / 1e6;
}
double MainThreadMs() { return ScheduledMs("/proc/self/task/" + std::to_string(getpid()) + "/schedstat"); }
double DisplayServerMs() {
  double ms = 0;
  std::error_code error;
  const std::filesystem::path tasks = "/proc/" + std::to_string(bench::display_server_pid) + "/task";
  for (const auto& task : std::filesystem::directory_iterator(tasks, error))
    ms += ScheduledMs(task.path() / "schedstat");
  return ms;
}

// The processor time of the threads that a frame's time of the clock waits for, taken before and after it.
struct ThreadTimes {
  double fill = 0;
  double main = 0;
  double display = 0;
  static ThreadTimes Now() { return {FillThreadsMs(), MainThreadMs(), DisplayServerMs()}; }
  ThreadTimes Since(const ThreadTimes& before) const {
    ThreadTimes spent = *this;
    spent.fill -= before.fill;
    spent.main -= before.main;
    spent.display -= before.display;
    return spent;
  }
};

// A list of the hall: the screen, the lobby's button that opens it, and its scroll view.
struct HallList {
  UIType type;
  const char* button;
  // The list's scroll view; none for the screen's longest list, found as it shows after the tabs tapped in turn.
  const char* view;
  std::vector<const char*> tabs = {};
};

// The bare list's rows, and where and how large the hall's list is drawn.
struct Shape {
  QRectF window;
  double row_height = 0;
  double spacing = 0;
  int rows = 0;
  // Each row of the hall's list that the window showed, its cells and all they draw, as Qt Quick's own items would
  // draw them: the body of an item of a delegate, its parts placed from the row's top and the list's left.
  std::vector<std::string> looks;
};

// The parts of the hall's rows drawn by plain Qt Quick, and how many of each kind; `unmatched` counts the items that
// draw something of another kind, and `unfound` the pictures whose art was not found, which the bare rows lack.
struct RowParts {
  std::string qml;
  int plates = 0;
  int pictures = 0;
  int texts = 0;
  int unmatched = 0;
  int unfound = 0;
};

// Without the locale, which may write a comma for the point.
std::string QmlNumber(double value) { return FormatNumber(value, "F2"); }

std::string QmlColour(const QColor& colour) { return "\"" + colour.name(QColor::HexArgb).toStdString() + "\""; }

// A text as a string of QML, which holds it literally.
std::string QmlString(const QString& text) {
  std::string quoted = "\"";
  for (const char c : text.toStdString()) {
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (static_cast<unsigned char>(c) < ' ') {
      quoted += Format("\\u{0:X4}", static_cast<int>(c));
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

// The art file of a picture's resource path, among the sources of the game's content; empty when there is none.
std::string ArtFile(const QString& source) {
  for (const char* root : {"assets/hall", "assets/builtin"}) {
    for (const char* extension : {".svg", ".png", ".jpg", ""}) {
      const std::filesystem::path file = test::SourceFolder() / root / (source.toStdString() + extension);
      if (std::filesystem::is_regular_file(file)) return file.string();
    }
  }
  return {};
}

// A text's alignment, from Qt's flags.
std::string Across(int align) {
  if ((align & Qt::AlignHCenter) != 0) return "Text.AlignHCenter";
  if ((align & Qt::AlignRight) != 0) return "Text.AlignRight";
  return "Text.AlignLeft";
}
std::string Down(int align) {
  if ((align & Qt::AlignTop) != 0) return "Text.AlignTop";
  if ((align & Qt::AlignBottom) != 0) return "Text.AlignBottom";
  return "Text.AlignVCenter";
}

// A colour greyed as a greyed control's pixels are: a little darker and cooler than plain grey.
QColor Greyed(const QColor& colour) {
  const int grey = qGray(colour.rgb());
  return QColor::fromRgb(grey * 13 / 16, grey * 14 / 16, grey * 15 / 16, colour.alpha());
}

// A plate as plain Qt Quick draws one: its lip a rounded rectangle of one colour under its face, the face a rounded
// rectangle shaded from top to bottom inside its edge, and its gloss a rounded rectangle of white fading down.
void AddPlate(const QQuickItem& plate, QRectF at, double scale, const std::string& opacity, RowParts& parts) {
  const bool greyed = plate.property("greyed").toBool();
  const auto colour = [&](const char* name) {
    const QColor read = plate.property(name).value<QColor>();
    return greyed ? Greyed(read) : read;
  };
  const QColor top = colour("topColor");
  const QColor bottom = colour("bottomColor");
  const QColor edge = colour("edgeColor");
  const QColor lip_colour = colour("lipColor");
  const double lip = plate.property("lip").toDouble() * scale;
  const double edge_width = plate.property("edgeWidth").toDouble() * scale;
  const double gloss = plate.property("gloss").toDouble();
  const double amount = plate.property("fillAmount").toDouble();
  const double face = at.height() - lip;
  const double radius =
      std::max(0.0, std::min({plate.property("radius").toDouble() * scale, at.width() / 2, face / 2}));
  // A bar's fill, from the left or the right, keeps its round end.
  if (plate.property("fillMethod").toInt() == ui::FillableItem::Horizontal && amount < 1) {
    const double shown = at.width() * std::max(0.0, amount);
    if (plate.property("fillReversed").toBool()) at.setLeft(at.right() - shown);
    at.setWidth(shown);
  }
  if (at.isEmpty() || face <= 0) return;
  const auto rectangle = [&](const QRectF& box, double corner) {
    return "Rectangle { x: " + QmlNumber(box.x()) + "; y: " + QmlNumber(box.y()) +
           "; width: " + QmlNumber(box.width()) + "; height: " + QmlNumber(box.height()) +
           "; radius: " + QmlNumber(corner) + "; opacity: " + opacity + "; ";
  };
  if (lip > 0 && lip_colour.alpha() > 0) {
    parts.qml += rectangle(at.adjusted(0, lip, 0, 0), radius) + "color: " + QmlColour(lip_colour) + " }\n";
  }
  if (top.alpha() == 0 && bottom.alpha() == 0 && (edge_width <= 0 || edge.alpha() == 0)) return;
  parts.qml += rectangle(QRectF(at.x(), at.y(), at.width(), face), radius);
  if (edge_width > 0 && edge.alpha() > 0) {
    parts.qml += "border.width: " + std::to_string(std::max(1L, std::lround(edge_width))) +
                 "; border.color: " + QmlColour(edge) + "; ";
  }
  if (top == bottom) {
    parts.qml += "color: " + QmlColour(top) + " }\n";
  } else {
    parts.qml += "gradient: Gradient { GradientStop { position: 0; color: " + QmlColour(top) +
                 " } GradientStop { position: 1; color: " + QmlColour(bottom) + " } } }\n";
  }
  if (gloss > 0) {
    constexpr double kGlossInset = 3;
    const double inset = edge_width + kGlossInset * scale;
    const auto white = [gloss](double share) {
      return QmlColour(QColor::fromRgbF(1, 1, 1, static_cast<float>(std::clamp(gloss * share, 0.0, 1.0))));
    };
    parts.qml += rectangle(QRectF(at.x(), at.y(), at.width(), face).adjusted(inset, inset, -inset, -inset),
                           std::max(0.0, radius - inset)) +
                 "gradient: Gradient { GradientStop { position: 0; color: " + white(1.4) +
                 " } GradientStop { position: 0.46; color: " + white(0.35) +
                 " } GradientStop { position: 0.52; "
                 "color: " +
                 white(0) + " } } }\n";
  }
  ++parts.plates;
}

// The items under `item` that draw, as plain Qt Quick draws them, in the order the window draws them, each placed
// from `origin` in the window and faded as it is there.
void AddParts(const QQuickItem& item, QPointF origin, double opacity, RowParts& parts) {
  if (!item.isVisible() || item.opacity() <= 0) return;
  opacity *= item.opacity();
  const QRectF at = item.mapRectToScene(item.boundingRect()).translated(-origin);
  // Canvas units to the window's pixels, for the sizes that the items hold in units.
  const double scale = item.height() > 0 ? at.height() / item.height() : 1;
  const std::string faded = QmlNumber(opacity * item.property("color").value<QColor>().alphaF());
  const std::string place = "x: " + QmlNumber(at.x()) + "; y: " + QmlNumber(at.y()) +
                            "; width: " + QmlNumber(at.width()) + "; height: " + QmlNumber(at.height()) +
                            "; opacity: " + faded;
  if (qobject_cast<const ui::PlateItem*>(&item)) {
    AddPlate(item, at, scale, faded, parts);
  } else if (qobject_cast<const ui::PictureItem*>(&item)) {
    // A greyed picture is drawn in its colours, which fill the same pixels.
    const QString glyph = item.property("glyph").toString();
    const std::string file = glyph.isEmpty() ? ArtFile(item.property("source").toString()) : std::string();
    const int mode = item.property("mode").toInt();
    if (!glyph.isEmpty()) {
      parts.qml += "Text { " + place + "; text: " + QmlString(glyph) +
                   "; textFormat: Text.PlainText; font.family: \"Noto Color Emoji\"; font.pixelSize: " +
                   std::to_string(std::max(1L, std::lround(at.height() * 0.8))) +
                   "; horizontalAlignment: Text.AlignHCenter; verticalAlignment: "
                   "Text.AlignVCenter }\n";
      ++parts.pictures;
    } else if (!file.empty()) {
      const char* fill = mode == ui::PictureItem::Fit    ? "Image.PreserveAspectFit"
                         : mode == ui::PictureItem::Crop ? "Image.PreserveAspectCrop"
                                                         : "Image.Stretch";
      parts.qml += "Image { " + place + "; source: " + QmlString(QString::fromStdString("file://" + file)) +
                   "; sourceSize.width: " + std::to_string(std::lround(at.width())) +
                   "; sourceSize.height: " + std::to_string(std::lround(at.height())) + "; fillMode: " + fill + " }\n";
      ++parts.pictures;
    } else if (!item.property("source").toString().isEmpty()) {
      ++parts.unfound;
    }
  } else if (const auto* text = qobject_cast<const ui::TextItem*>(&item)) {
    const QString shown = text->PlainText();
    if (!shown.isEmpty()) {
      const bool wrap = item.property("wrap").toBool();
      parts.qml +=
          "Text { " + place + "; text: " + QmlString(shown) +
          "; textFormat: Text.PlainText; font.family: " + QmlString(item.property("family").toString()) +
          "; font.pixelSize: " + std::to_string(std::max(1L, std::lround(item.property("size").toDouble() * scale))) +
          "; font.bold: " + (item.property("bold").toBool() ? "true" : "false") +
          "; color: " + QmlColour(QColor(item.property("color").value<QColor>().rgb())) +
          "; style: Text.Outline; styleColor: " + QmlColour(item.property("outline").value<QColor>()) +
          "; horizontalAlignment: " + Across(item.property("align").toInt()) +
          "; verticalAlignment: " + Down(item.property("valign").toInt()) +
          "; wrapMode: " + (wrap ? "Text.Wrap" : "Text.NoWrap") +
          "; lineHeight: " + QmlNumber(wrap ? item.property("lineHeight").toDouble() : 1) +
          "; elide: " + (item.property("elide").toBool() ? "Text.ElideRight" : "Text.ElideNone") +
          "; fontSizeMode: " + (item.property("fit").toBool() ? "Text.HorizontalFit" : "Text.FixedSize") +
          "; minimumPixelSize: 8 }\n";
      ++parts.texts;
    }
  } else if (item.flags().testFlag(QQuickItem::ItemHasContents)) {
    ++parts.unmatched;
  }
  QList<QQuickItem*> children = item.childItems();
  std::ranges::stable_sort(children, {}, [](const QQuickItem* child) { return child->z(); });
  for (const QQuickItem* child : children) AddParts(*child, origin, opacity, parts);
}

// The bare list of the same rows as the hall's: as many rows, as tall and as wide, at the same place, each drawing the
// parts of a row that the hall's window showed, in turn, at the same places and sizes, from the same art files, by
// Qt Quick's own rectangles, pictures and texts, with nothing cached or cut.
QByteArray BareListQml(const Shape& shape) {
  std::string looks;
  std::string list_of_looks;
  for (size_t at = 0; at < shape.looks.size(); ++at) {
    looks += "  Component {\n    id: look" + std::to_string(at) + "\n    Item {\n" + shape.looks[at] + "    }\n  }\n";
    list_of_looks += (at ? ", look" : "look") + std::to_string(at);
  }
  const std::string qml =
      "import QtQuick\nItem {\n  anchors.fill: parent\n  Rectangle { anchors.fill: parent; color: "
      "\"#06224a\" }\n" +
      looks + "  ListView {\n    id: list\n    objectName: \"bareList\"\n    x: " + QmlNumber(shape.window.x()) +
      "; y: " + QmlNumber(shape.window.y()) + "; width: " + QmlNumber(shape.window.width()) +
      "; height: " + QmlNumber(shape.window.height()) +
      "\n    clip: true\n    interactive: false\n    spacing: " + QmlNumber(shape.spacing) +
      "\n    model: " + std::to_string(shape.rows) + "\n    readonly property var looks: [" + list_of_looks +
      "]\n    delegate: Loader {\n      width: list.width; height: " + QmlNumber(shape.row_height) +
      "\n      sourceComponent: list.looks[index % list.looks.length]\n    }\n  }\n}\n";
  return QByteArray::fromStdString(qml);
}

// The bare list as it was drawn for every screen alike: as many rows as the hall's, each a shaded card with a picture,
// three outlined texts and an icon, sized like the hall's rows, whatever they hold. Kept beside the list of the same
// rows for a while, so that the change in the anchor shows in the figures.
QByteArray SingleRowListQml(const Shape& shape) {
  const std::string art = (test::SourceFolder() / "assets/hall/UI/Icon").string();
  std::string qml = R"(import QtQuick
Item {
  anchors.fill: parent
  Rectangle { anchors.fill: parent; color: "#06224a" }
  ListView {
    id: list
    objectName: "bareList"
    x: @x@; y: @y@; width: @width@; height: @height@
    clip: true
    interactive: false
    spacing: @spacing@
    model: @rows@
    delegate: Rectangle {
      width: list.width; height: @row@
      radius: 20
      border.width: 2; border.color: "#7fd4ff"
      gradient: Gradient {
        GradientStop { position: 0; color: "#1668c4" }
        GradientStop { position: 1; color: "#0a3576" }
      }
      Text {
        x: 24; width: 96; anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        text: index + 1; font.pixelSize: 40; color: "#ffe98a"; style: Text.Outline; styleColor: "#0a2a55"
      }
      Image {
        x: 150; width: 96; height: 96; anchors.verticalCenter: parent.verticalCenter
        sourceSize: Qt.size(96, 96); source: "file://@art@/Head/head_0" + (index % 10) + ".svg"
      }
      Text {
        x: 266; y: 14; width: 400
        text: "玩家" + (10000 + index * 37); font.pixelSize: 32; color: "white"
        style: Text.Outline; styleColor: "#0a2a55"
      }
      Text {
        x: 266; y: 66
        text: "Lv" + (index % 60); font.pixelSize: 24; color: "#cfe6ff"; style: Text.Outline; styleColor: "#0a2a55"
      }
      Image {
        x: parent.width - 460; width: 130; height: 130; anchors.verticalCenter: parent.verticalCenter
        fillMode: Image.PreserveAspectFit; sourceSize: Qt.size(130, 130)
        source: "file://@art@/Item/Ico_Common_Gold_00.svg"
      }
      Text {
        x: parent.width - 340; width: 310; anchors.verticalCenter: parent.verticalCenter
        text: 98765432 - index * 4321; font.pixelSize: 32; color: "#ffe98a"; style: Text.Outline
        styleColor: "#0a2a55"
      }
    }
  }
}
)";
  const std::pair<const char*, std::string> values[] = {{"@x@", std::to_string(shape.window.x())},
                                                        {"@y@", std::to_string(shape.window.y())},
                                                        {"@width@", std::to_string(shape.window.width())},
                                                        {"@height@", std::to_string(shape.window.height())},
                                                        {"@row@", std::to_string(shape.row_height)},
                                                        {"@spacing@", std::to_string(shape.spacing)},
                                                        {"@rows@", std::to_string(shape.rows)},
                                                        {"@art@", art}};
  for (const auto& [mark, value] : values) {
    for (size_t at = qml.find(mark); at != std::string::npos; at = qml.find(mark, at + value.size())) {
      qml.replace(at, std::strlen(mark), value);
    }
  }
  return QByteArray::fromStdString(qml);
}

// The items that an effect source keeps from being drawn in the window: what lies under a cover.
void GatherHidden(const QQuickItem& item, std::set<const QQuickItem*>& hidden) {
  if (item.inherits("QQuickShaderEffectSource") && item.property("hideSource").toBool()) {
    if (const auto* source = item.property("sourceItem").value<QQuickItem*>()) hidden.insert(source);
  }
  for (const QQuickItem* child : item.childItems()) GatherHidden(*child, hidden);
}

// The parts of a strip of the snapshot that it draws, in its own coordinates: the pieces it is cut in, or the whole.
std::vector<QRectF> StripPieces(const QQuickItem& strip) {
  std::vector<QRectF> pieces;
  for (const QVariant& piece : strip.property("pieces").toList()) pieces.push_back(piece.toRectF());
  if (pieces.empty()) pieces.push_back(strip.boundingRect());
  return pieces;
}

double PixelsFilled(const QQuickItem& item, QRectF clip, const std::set<const QQuickItem*>& hidden) {
  if (!item.isVisible() || item.opacity() <= 0 || hidden.contains(&item)) return 0;
  const QRectF area = item.mapRectToScene(item.boundingRect()) & clip;
  if (item.clip()) clip &= area;
  double filled = 0;
  if (const auto* raster = qobject_cast<const ui::RasterItem*>(&item)) {
    // What it drew: its bands and its patches, each where it lies in the window, not what it says it left out.
    for (const QRectF& drawn : raster->LastFill()) {
      const QRectF shown = item.mapRectToScene(drawn) & clip;
      filled += shown.width() * shown.height();
    }
  } else if (item.inherits("coral::StripItem")) {
    // A strip drawn in pieces around what a panel hides, each where it lies in the window.
    for (const QRectF& piece : StripPieces(item)) {
      const QRectF shown = item.mapRectToScene(piece) & clip;
      filled += shown.width() * shown.height();
    }
  } else if (item.flags().testFlag(QQuickItem::ItemHasContents)) {
    filled = area.width() * area.height();
  }
  for (const QQuickItem* child : item.childItems()) filled += PixelsFilled(*child, clip, hidden);
  return filled;
}

// The pixels that the items under `item` fill, each counted once for every item that draws over it: what the window
// fills in a frame, in window pixels, as far as each item's clip allows. A raster item counts the bands and the patches
// that it drew, as they lie in the window; any other item its rectangle, and a snapshot counts as one picture.
double PixelsFilled(const QQuickItem& item, QRectF clip) {
  std::set<const QQuickItem*> hidden;
  GatherHidden(item, hidden);
  return PixelsFilled(item, clip, hidden);
}

// The plates whose middles the plates under them draw in their own bands.
int FoldedPlates(const QQuickWindow& window) {
  const QList<QQuickItem*> items = window.contentItem()->findChildren<QQuickItem*>();
  return static_cast<int>(std::ranges::count_if(items, [](const QQuickItem* item) {
    return item->isVisible() && !item->property("foldedArea").toRectF().isEmpty();
  }));
}

// How the window's raster items were last drawn: their patches, those sampled without filtering as they stand on the
// window's whole pixels, and the bands of colour drawn in place of their pictures' middles, in how many items; and of
// the items, those whose corner stands on a whole pixel of the window and those a whole number of pixels wide and high.
struct Sampling {
  int items = 0;
  int placed = 0;
  int sized = 0;
  int patches = 0;
  int nearest = 0;
  int banded = 0;
  int bands = 0;
};
Sampling SamplingOf(const QQuickWindow& window) {
  constexpr qreal kOffPixel = 1e-3;
  const auto whole = [](qreal pixels) { return std::abs(pixels - std::round(pixels)) < kOffPixel; };
  const qreal ratio = window.effectiveDevicePixelRatio();
  Sampling sampling;
  for (const auto* item : window.contentItem()->findChildren<ui::RasterItem*>()) {
    if (!item->isVisible()) continue;
    const ui::RasterItem::Drawn drawn = item->LastSampling();
    const QRectF shown = (item->itemTransform(nullptr, nullptr) * QTransform::fromScale(ratio, ratio))
                             .mapRect(QRectF(0, 0, item->width(), item->height()));
    ++sampling.items;
    sampling.placed += whole(shown.left()) && whole(shown.top()) ? 1 : 0;
    sampling.sized += whole(shown.width()) && whole(shown.height()) ? 1 : 0;
    sampling.patches += drawn.patches;
    sampling.nearest += drawn.nearest;
    sampling.banded += drawn.bands > 0 ? 1 : 0;
    sampling.bands += drawn.bands;
  }
  return sampling;
}

// How many times the raster items of the window's tree have been drawn, in all.
int TimesDrawn(const QQuickItem& item) {
  const auto* raster = qobject_cast<const ui::RasterItem*>(&item);
  int times = raster ? raster->LastSampling().times : 0;
  for (const QQuickItem* child : item.childItems()) times += TimesDrawn(*child);
  return times;
}

// The nearest plate that holds `item`: a list's well.
const QQuickItem* PlateHolding(const QQuickItem& item) {
  for (const QQuickItem* at = item.parentItem(); at; at = at->parentItem()) {
    if (qobject_cast<const ui::PlateItem*>(at)) return at;
  }
  return nullptr;
}

// The effect sources beside the stage that stand for what lies under a cover: those that hide it, the snapshot that
// the window draws, and in it the snapshot's parts, one for each item under a scrim.
void GatherStandIns(QQuickItem& item, const QQuickItem& stage, std::vector<QQuickItem*>& found) {
  if (&item == &stage) return;
  if (item.inherits("QQuickShaderEffectSource") || item.inherits("coral::StripItem")) found.push_back(&item);
  for (QQuickItem* child : item.childItems()) GatherStandIns(*child, stage, found);
}
// Whether a take shows in the window: itself, or through a strip that draws its texture.
bool Shows(const QQuickItem& take, const std::vector<QQuickItem*>& stand_ins) {
  return take.isVisible() || std::ranges::any_of(stand_ins, [&](const QQuickItem* strip) {
           return strip->isVisible() && strip->inherits("coral::StripItem") &&
                  strip->property("source").value<QQuickItem*>() == &take;
         });
}
// A strip drawn dimmed by the scrim that it lies under, in the scrim's stead.
bool Dimmed(const QQuickItem& item) {
  return item.isVisible() && item.inherits("coral::StripItem") && item.property("source").value<QQuickItem*>() &&
         item.property("dim").value<QVector4D>().w() > 0;
}
std::vector<QQuickItem*> StandIns(const QQuickWindow& window) {
  std::vector<QQuickItem*> found;
  GatherStandIns(*window.contentItem(), Engine::Get().Root().Item(), found);
  return found;
}
// The items drawn into the snapshot of what lies under a scrim: the effect sources in the holder that the snapshot
// draws.
int SnapshotParts(const QQuickWindow& window) {
  const std::vector<QQuickItem*> stand_ins = StandIns(window);
  return static_cast<int>(std::ranges::count_if(stand_ins, [&](const QQuickItem* item) {
    return item->isVisible() && std::ranges::any_of(stand_ins, [&](const QQuickItem* picture) {
             return Shows(*picture, stand_ins) &&
                    picture->property("sourceItem").value<QQuickItem*>() == item->parentItem();
           });
  }));
}

// The pictures that draw the snapshot in the window: one, or the strips around what an opaque panel hides.
int SnapshotPictures(const QQuickWindow& window) {
  const std::vector<QQuickItem*> stand_ins = StandIns(window);
  return static_cast<int>(std::ranges::count_if(stand_ins, [&](const QQuickItem* picture) {
    const auto* holder = picture->property("sourceItem").value<QQuickItem*>();
    return Shows(*picture, stand_ins) && holder && std::ranges::any_of(stand_ins, [&](const QQuickItem* part) {
             return part->isVisible() && part->parentItem() == holder;
           });
  }));
}

// Where the pictures of the snapshot stand in the window.
std::vector<QRectF> SnapshotPictureRects(const QQuickWindow& window) {
  const std::vector<QQuickItem*> stand_ins = StandIns(window);
  std::vector<QRectF> rects;
  for (const QQuickItem* picture : stand_ins) {
    const auto* holder = picture->property("sourceItem").value<QQuickItem*>();
    if (Shows(*picture, stand_ins) && holder && std::ranges::any_of(stand_ins, [&](const QQuickItem* part) {
          return part->isVisible() && part->parentItem() == holder;
        })) {
      rects.push_back(picture->mapRectToScene(picture->boundingRect()));
    }
  }
  return rects;
}

// The items drawn each from a texture of its own straight into the window, beside the stage: what lies under a scrim
// while its screen pops up or goes.
int PartsApart(const QQuickWindow& window) {
  const QQuickItem& stage = Engine::Get().Root().Item();
  const std::vector<QQuickItem*> stand_ins = StandIns(window);
  return static_cast<int>(std::ranges::count_if(stand_ins, [&](const QQuickItem* item) {
    const auto* source = item->property("sourceItem").value<QQuickItem*>();
    if (item->parentItem() != stage.parentItem() || !source) return false;
    // A part drawn dimmed by the scrim that it lies under, through a picture of its texture.
    if (!item->isVisible() && std::ranges::none_of(stand_ins, [&](const QQuickItem* picture) {
          return picture->isVisible() && picture->property("source").value<QQuickItem*>() == item;
        })) {
      return false;
    }
    for (const QQuickItem* at = source; at; at = at->parentItem()) {
      if (at == &stage) return true;
    }
    return false;
  }));
}

// The pictures drawn beside the stage dimmed by the scrim that they lie under, in the scrim's stead.
int DimmedPictures(const QQuickWindow& window) {
  const std::vector<QQuickItem*> stand_ins = StandIns(window);
  return static_cast<int>(std::ranges::count_if(stand_ins, [](const QQuickItem* item) { return Dimmed(*item); }));
}

// The window's pixels that those pictures cover: less than the whole window where they are the strips around what the
// panel hides, whether one strip shows (a panel wider than the window at its outer scale) or four.
double DimmedArea(const QQuickWindow& window) {
  const std::vector<QQuickItem*> stand_ins = StandIns(window);
  double area = 0;
  for (const QQuickItem* item : stand_ins) {
    if (!Dimmed(*item)) continue;
    for (const QRectF& piece : StripPieces(*item)) {
      const QRectF shown = item->mapRectToScene(piece) & WholeWindow();
      area += shown.width() * shown.height();
    }
  }
  return area;
}

// How many pixels of two pictures of the window differ by more than the leeway in any channel, and by how much at most.
struct Difference {
  int pixels = 0;
  int most = 0;
};
Difference Compare(const QImage& a, const QImage& b) {
  constexpr int kLeeway = 2;
  Difference difference;
  if (a.size() != b.size()) return {a.width() * a.height(), 255};
  const QImage first = a.convertToFormat(QImage::Format_RGB32);
  const QImage second = b.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < first.height(); ++y) {
    const auto* one = reinterpret_cast<const QRgb*>(first.constScanLine(y));
    const auto* other = reinterpret_cast<const QRgb*>(second.constScanLine(y));
    for (int x = 0; x < first.width(); ++x) {
      const int most = std::max({std::abs(qRed(one[x]) - qRed(other[x])), std::abs(qGreen(one[x]) - qGreen(other[x])),
                                 std::abs(qBlue(one[x]) - qBlue(other[x]))});
      difference.most = std::max(difference.most, most);
      if (most > kLeeway) ++difference.pixels;
    }
  }
  return difference;
}

// With --pictures FOLDER, two pictures of the window that a check compares are saved there under the name, with a
// third of the pixels that differ by more than the leeway in white.
void SaveDifference(const std::string& name, const QImage& a, const QImage& b) {
  if (pictures_folder.empty() || a.size() != b.size()) return;
  const QImage first = a.convertToFormat(QImage::Format_RGB32);
  const QImage second = b.convertToFormat(QImage::Format_RGB32);
  QImage apart(first.size(), QImage::Format_RGB32);
  apart.fill(Qt::black);
  for (int y = 0; y < first.height(); ++y) {
    for (int x = 0; x < first.width(); ++x) {
      const QRgb one = first.pixel(x, y);
      const QRgb other = second.pixel(x, y);
      if (std::max({std::abs(qRed(one) - qRed(other)), std::abs(qGreen(one) - qGreen(other)),
                    std::abs(qBlue(one) - qBlue(other))}) > 2) {
        apart.setPixel(x, y, qRgb(255, 255, 255));
      }
    }
  }
  const auto save = [&](const QImage& image, const char* what) {
    image.save(QString::fromStdString((pictures_folder / (name + what)).string()));
  };
  save(first, "_drawn.png");
  save(second, "_afresh.png");
  save(apart, "_apart.png");
}

// Where a drawn frame goes, by the window's own signals, in ms.
class DrawPhases {
 public:
  explicit DrawPhases(QQuickWindow& window) {
    const auto mark = [&window](void (QQuickWindow::*signal)(), WallClock::time_point& at) {
      QObject::connect(
          &window, signal, &window, [&at] { at = WallClock::now(); }, Qt::DirectConnection);
    };
    mark(&QQuickWindow::beforeSynchronizing, sync_);
    mark(&QQuickWindow::afterSynchronizing, synced_);
    mark(&QQuickWindow::afterRendering, rendered_);
    mark(&QQuickWindow::frameSwapped, swapped_);
  }

  // The parts of a frame, in ms.
  struct Parts {
    double engine = 0, polish = 0, sync = 0, render = 0, swap = 0;
  };

  // After a frame begun at `start`, whose engine's step ended at `stepped`.
  void Take(WallClock::time_point start, WallClock::time_point stepped) {
    const auto ms = [](auto from, auto to) { return std::chrono::duration<double, std::milli>(to - from).count(); };
    last_parts_ = {ms(start, stepped), ms(stepped, sync_), ms(sync_, synced_), ms(synced_, rendered_),
                   ms(rendered_, swapped_)};
    last_ = Format("engine {0:F1}, polish {1:F1}, sync {2:F1}, render {3:F1}, swap {4:F1}", last_parts_.engine,
                   last_parts_.polish, last_parts_.sync, last_parts_.render, last_parts_.swap);
  }
  const std::string& Last() const { return last_; }
  const Parts& LastParts() const { return last_parts_; }

 private:
  WallClock::time_point sync_, synced_, rendered_, swapped_;
  std::string last_;
  Parts last_parts_;
};

class HallFrames : public test::FlowTest {
 protected:
  HallFrames() : FlowTest(InAWindow{}) { test::AllowError("nothing handles"); }

  QQuickWindow& Window() const { return *Engine::Get().Root().Item().window(); }
  static const Covers& WindowCovers() { return Runtime::Get().tree->WindowCovers(); }

  // One frame of the engine and its drawing, in ms of real time: the frame alone, timed as a bare list's frame is,
  // without the reading of the threads' and the processor's times around it.
  double Frame() {
    if (!phases_) phases_ = std::make_unique<DrawPhases>(Window());
    const auto called = WallClock::now();
    const double processor = ProcessorMs();
    const ThreadTimes threads = ThreadTimes::Now();
    const auto start = WallClock::now();
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): the engine's frame alone, not the flow's wait for the sandbox
    EngineFixture::Step(kFrame);
    const auto stepped = WallClock::now();
    all_drawn_ = Engine::Get().Draw() && all_drawn_;
    const double ms = MsSince(start);
    last_processor_ms_ = ProcessorMs() - processor;
    last_threads_ = ThreadTimes::Now().Since(threads);
    phases_->Take(start, stepped);
    measuring_ms_ += MsSince(called) - ms;
    return ms;
  }

  // From the release of the tap on the lobby's button to the first drawn frame in which the screen is ready.
  double Open(const HallList& list) {
    Press(PointOf(Find(list.button)));
    Frame();
    const double fill_from = FillThreadsMs();
    const auto start = WallClock::now();
    measuring_ms_ = 0;
    Release();
    last_opening_frames_.clear();
    last_opening_phases_.clear();
    do {
      last_opening_frames_.push_back(Frame());
      last_opening_phases_.push_back(phases_->Last());
      if (MsSince(start) > 10'000) throw test::Stuck(Format("{0} did not open", NameOf(list.type)));
    } while (!IsOpen(list.type));
    const double ms = MsSince(start) - measuring_ms_;
    last_opening_fill_ms_ = FillThreadsMs() - fill_from;
    return ms;
  }
  // The frames of the last opening, in ms.
  std::string LastOpeningFrames() const {
    std::string frames;
    for (const double ms : last_opening_frames_) frames += Format("{0}{1}", frames.empty() ? "" : " ", std::lround(ms));
    for (const std::string& phases : last_opening_phases_) frames += "; " + phases;
    return frames;
  }
  void Close(UIType type) {
    UI().CloseUI(type);
    Await("the screen to go", [&] { return !UI().FindUIByUIType(type); });
    Pass(1);
  }

  // The window as it draws what lies under a screen from its snapshot, and the same instant drawn live.
  Difference SnapshotAgainstLive(bool taken_again) {
    if (taken_again) {
      for (QQuickItem* stand_in : StandIns(Window())) {
        if (stand_in->inherits("QQuickShaderEffectSource")) QMetaObject::invokeMethod(stand_in, "scheduleUpdate");
      }
      for (int frame = 0; frame < 2; ++frame) all_drawn_ = Engine::Get().Draw() && all_drawn_;
    }
    const QImage drawn = Window().grabWindow();
    const LiveWindow live_window(Window());
    const QImage live = Window().grabWindow();
    return Compare(drawn, live);
  }

  // While it stands, the window draws everything live: the stand-ins beside the stage hide nothing and show nothing;
  // each takes back what it hid and whether it showed as it goes.
  class LiveWindow {
   public:
    explicit LiveWindow(const QQuickWindow& window) : stand_ins_(StandIns(window)) {
      for (QQuickItem* stand_in : stand_ins_) {
        shown_.push_back(stand_in->isVisible());
        hid_.push_back(stand_in->property("hideSource").toBool());
        if (Hides(*stand_in)) stand_in->setProperty("hideSource", false);
        stand_in->setVisible(false);
      }
    }
    LiveWindow(const LiveWindow&) = delete;
    LiveWindow& operator=(const LiveWindow&) = delete;
    ~LiveWindow() {
      for (size_t at = 0; at < stand_ins_.size(); ++at) {
        if (Hides(*stand_ins_[at])) stand_ins_[at]->setProperty("hideSource", static_cast<bool>(hid_[at]));
        stand_ins_[at]->setVisible(shown_[at]);
      }
    }

   private:
    static bool Hides(const QQuickItem& stand_in) { return stand_in.inherits("QQuickShaderEffectSource"); }

    std::vector<QQuickItem*> stand_ins_;
    std::vector<bool> shown_, hid_;
  };

  // The window drawn live with the plates' middles in bands of colour, the pictures cut to their pixels that show and
  // those that stand on whole pixels sampled without filtering, against the same instant drawn from their whole
  // textures, filtered.
  // With a name and --pictures FOLDER, the two pictures are saved there.
  Difference BandsAgainstTextures(const std::string& name = {}) {
    const LiveWindow live_window(Window());
    const auto redraw = [&](bool bands) {
      ui::RasterItem::DrawBands(bands);
      for (QQuickItem* item : Window().contentItem()->findChildren<QQuickItem*>()) {
        if (item->inherits("coral::ui::RasterItem")) item->update();
      }
      return Window().grabWindow();
    };
    const QImage banded = redraw(true);
    const QImage textured = redraw(false);
    redraw(true);
    if (!pictures_folder.empty() && !name.empty()) {
      banded.save(QString::fromStdString((pictures_folder / (name + "_banded.png")).string()));
      textured.save(QString::fromStdString((pictures_folder / (name + "_textured.png")).string()));
    }
    return Compare(banded, textured);
  }

  // The window with `screen` faded to half, drawn with the plates' middles in bands against it drawn from their whole
  // textures: the plates' opaque bands, drawn without blending while nothing fades them, blend over what lies under
  // them as the faded pictures do. A frame is drawn first, in which the plates leave their folds, which a fade ends.
  struct Faded {
    Sampling sampling;
    Difference bands{WindowPixels(), 255};
    // The faded window against it unfaded, which shows that the fade took.
    Difference fade;
  };
  Faded FadedBandsAgainstTextures(QQuickItem& screen) {
    const auto live = [this] {
      const LiveWindow live_window(Window());
      return Window().grabWindow();
    };
    Faded faded;
    const QImage unfaded = live();
    screen.setOpacity(0.5);
    all_drawn_ = Engine::Get().Draw() && all_drawn_;
    faded.sampling = SamplingOf(Window());
    faded.bands = BandsAgainstTextures(std::string(NameOf(view_type_)) + "_faded");
    faded.fade = Compare(live(), unfaded);
    screen.setOpacity(1);
    all_drawn_ = Engine::Get().Draw() && all_drawn_;
    return faded;
  }

  // The window drawn with the plates folded into the plates under them against it drawn unfolded, each after a frame
  // drawn so, in which the plates find their folds or leave them.
  Difference FoldsAgainstUnfolded() {
    const QImage folded = Window().grabWindow();
    ui::PlateFolds::Fold(false);
    all_drawn_ = Engine::Get().Draw() && all_drawn_;
    const bool unfolded = FoldedPlates(Window()) == 0;
    const QImage picture = Window().grabWindow();
    ui::PlateFolds::Fold(true);
    all_drawn_ = Engine::Get().Draw() && all_drawn_;
    if (!unfolded) return {WindowPixels(), 255};
    return Compare(folded, picture);
  }

  // The window as its frames left it, against the same instant with every raster item drawn afresh: an item that was
  // moved off the whole pixels on which it was sampled without filtering, and not drawn again for it, shows here.
  Difference DrawnAgainstAfresh() {
    const QImage drawn = Window().grabWindow();
    for (QQuickItem* item : Window().contentItem()->findChildren<QQuickItem*>()) {
      if (item->inherits("coral::ui::RasterItem")) item->update();
    }
    const QImage afresh = Window().grabWindow();
    SaveDifference(std::string(NameOf(view_type_)) + "_resting", drawn, afresh);
    return Compare(drawn, afresh);
  }

  // The screen opened a frame at a time: its first frame, in which it pops up over what lies under it drawn from
  // textures of their own, and the first in which the engine draws that from one snapshot, each against the same
  // instant drawn live; then the screen is closed again.
  struct Firsts {
    int parts_apart = 0;
    int dimmed = 0;
    double dimmed_area = 0;
    // How many times over the window draws its pixels in that frame, the textures' takes aside.
    double filled = 0;
    Difference popping{WindowPixels(), 255};
    // The same frame drawn with the plates' middles in bands against it drawn from their whole textures.
    Difference bands{WindowPixels(), 255};
    // The most unlike the live picture of the later frames of the motion, each taken again as it stands, and how many
    // there were.
    Difference later{WindowPixels(), 255};
    int later_frames = 0;
    Difference snapshot{WindowPixels(), 255};
    // The plates folded in the first frame, and in the first two frames, the screen scaled as it pops up, the window
    // drawn with the plates folded against it drawn with each plate's middle its own.
    int folded = 0;
    Difference folds{WindowPixels(), 255};
  };
  Firsts FirstSnapshotAgainstLive(const HallList& list) {
    Press(PointOf(Find(list.button)));
    Frame();
    Release();
    Firsts firsts;
    Frame();
    // A panel that covers the whole window at its outer scale leaves nothing under it to draw in the first frame: what
    // is drawn apart is counted in the first frame that shows any of it, and the first frame is compared either way.
    const auto count = [this, &firsts] {
      firsts.parts_apart = PartsApart(Window());
      firsts.dimmed = DimmedPictures(Window());
      firsts.dimmed_area = DimmedArea(Window());
      firsts.filled = PixelsFilled(*Window().contentItem(), WholeWindow()) / WindowPixels();
    };
    count();
    firsts.folded = FoldedPlates(Window());
    if (!pictures_folder.empty()) {
      const std::string name = std::string(NameOf(list.type)) + "_popping.png";
      Window().grabWindow().save(QString::fromStdString((pictures_folder / name).string()));
    }
    firsts.popping = SnapshotAgainstLive(false);
    firsts.bands = BandsAgainstTextures(std::string(NameOf(list.type)) + "_popping");
    firsts.folds = FoldsAgainstUnfolded();
    firsts.later = {};
    for (int frame = 0; frame < 600 && SnapshotParts(Window()) == 0; ++frame) {
      Frame();
      if (PartsApart(Window()) == 0) continue;
      if (firsts.parts_apart == 0) count();
      // Taken again as the frame stands, so that the lobby's motion since the last take does not count: what shows
      // of the window is all taken, whatever the panel no longer hides.
      const Difference later = SnapshotAgainstLive(true);
      if (later.pixels >= firsts.later.pixels) firsts.later = later;
      if (firsts.later_frames == 0) {
        const Difference folds = FoldsAgainstUnfolded();
        if (folds.pixels >= firsts.folds.pixels) firsts.folds = folds;
      }
      ++firsts.later_frames;
    }
    if (SnapshotParts(Window()) > 0) firsts.snapshot = SnapshotAgainstLive(false);
    Await("the screen to open", [&] { return IsOpen(list.type); });
    Close(list.type);
    return firsts;
  }

  // Each of the four screens opened and closed `times` times, after a first opening each: the medians of the openings,
  // of their frames and of the fill threads' processor time, and each against the median of the bare list of the
  // rankings' rows made and drawn as many times, after those openings.
  void OpenOnly(int times) {
    const HallList screens[] = {{enum_ui_type::RankUI, "btnRank", ""},
                                {enum_ui_type::MailUI, "btnMail", ""},
                                {enum_ui_type::WelfareUI, "btnWelfare", ""},
                                {enum_ui_type::RechargeUI, "CoinShowButton", ""}};
    Shape shape;
    for (const HallList& screen : screens) {
      Open(screen);
      if (screen.type == enum_ui_type::RankUI) {
        Pass(1);
        shape = ShapeOf(Find("RankUI/scrollRectView"));
      }
      Close(screen.type);
    }
    std::vector<double> medians;
    for (const HallList& screen : screens) {
      std::vector<double> openings, firsts, seconds, fills;
      for (int at = 0; at < times; ++at) {
        openings.push_back(Open(screen));
        firsts.push_back(last_opening_frames_.front());
        seconds.push_back(last_opening_frames_.back());
        fills.push_back(last_opening_fill_ms_);
        Close(screen.type);
      }
      std::printf(
          "%s: %d openings, the median %.1f ms (%.1f to %.1f), its first frame %.1f ms, its last %.1f ms, Mesa's fill "
          "threads taking %.1f ms of the processor\n",
          std::string(NameOf(screen.type)).c_str(), times, Median(openings), *std::ranges::min_element(openings),
          *std::ranges::max_element(openings), Median(firsts), Median(seconds), Median(fills));
      medians.push_back(Median(openings));
    }
    QQmlEngine qml;
    std::vector<double> bare = {OpenBare(shape, qml)};
    for (int at = 0; at < times; ++at) bare.push_back(OpenBare(shape, qml));
    bare_->setVisible(false);
    const double bare_later = Median(std::vector<double>(bare.begin() + 1, bare.end()));
    std::printf("the bare list made and drawn: the median %.1f ms; the openings", bare_later);
    for (size_t at = 0; at < medians.size(); ++at) {
      std::printf("%s %s %.2f times", at ? "," : "", std::string(NameOf(screens[at].type)).c_str(),
                  medians[at] / bare_later);
    }
    std::printf("\n");
    std::fflush(stdout);
  }

  // The bare list made and drawn once, in ms: a screen's opening as Qt alone would make it.
  // With `single_row`, the bare list of one row for every screen that the anchor was before.
  double OpenBare(const Shape& shape, QQmlEngine& qml, bool single_row = false) {
    const auto start = WallClock::now();
    QQmlComponent component(&qml);
    component.setData(single_row ? SingleRowListQml(shape) : BareListQml(shape), QUrl());
    auto* item = qobject_cast<QQuickItem*>(component.create());
    if (!item) throw test::Stuck("the bare list did not load: " + component.errorString().toStdString());
    item->setParentItem(Window().contentItem());
    item->setSize(Window().contentItem()->size());
    all_drawn_ = Engine::Get().Draw() && all_drawn_;
    const double ms = MsSince(start);
    (single_row ? single_row_ : bare_).reset(item);
    return ms;
  }

  // The bare list of the same rows and the one of a single row, each made once and drawn alone with the stage hidden,
  // and with --pictures FOLDER saved there beside the hall's window as the list opened.
  void MakeBareLists(const Shape& shape, QQmlEngine& qml, const std::string& name) {
    single_row_openings_ = {OpenBare(shape, qml, true)};
    single_row_->setVisible(false);
    QQuickItem& stage = Engine::Get().Root().Item();
    if (!pictures_folder.empty()) {
      stage.setVisible(false);
      single_row_->setVisible(true);
      Window().grabWindow().save(QString::fromStdString((pictures_folder / (name + "_single_row.png")).string()));
      single_row_->setVisible(false);
      stage.setVisible(true);
    }
    bare_openings_ = {OpenBare(shape, qml)};
    if (!pictures_folder.empty()) {
      stage.setVisible(false);
      Window().grabWindow().save(QString::fromStdString((pictures_folder / (name + "_bare.png")).string()));
      stage.setVisible(true);
    }
    bare_->setVisible(false);
  }

  // A bare list moved frame by frame with the stage hidden through the places at which the hall's list showed its
  // rows in a round (`shown`, the content's offset in each frame, in canvas units), past an end wherever the hall's
  // list was pulled past it, so that the two draw the same rows at the same places: the time of each timed frame, and
  // of the processor's in `processor`.
  std::vector<double> MoveBare(QQuickItem& bare, const std::vector<float>& shown, double scale,
                               std::vector<double>& processor) {
    QQuickItem& stage = Engine::Get().Root().Item();
    auto* list = bare.findChild<QQuickItem*>("bareList");
    std::vector<double> frames;
    stage.setVisible(false);
    bare.setVisible(true);
    for (std::size_t at = 0; at < shown.size(); ++at) {
      const double processor_from = ProcessorMs();
      const ThreadTimes threads = ThreadTimes::Now();
      const auto start = WallClock::now();
      list->setProperty("contentY", shown[at] * scale);
      const auto moved = WallClock::now();
      all_drawn_ = Engine::Get().Draw() && all_drawn_;
      if (at >= static_cast<std::size_t>(kSettlingFrames)) {
        frames.push_back(MsSince(start));
        processor.push_back(ProcessorMs() - processor_from);
        every_bare_threads_.push_back(ThreadTimes::Now().Since(threads));
        phases_->Take(start, moved);
        every_bare_parts_.push_back(phases_->LastParts());
      }
    }
    bare.setVisible(false);
    stage.setVisible(true);
    return frames;
  }

  // The list's frame and a later opening against the bare list of one row for every screen, the anchor before.
  void PrintAgainstSingleRow(const std::string& name, double later) const {
    std::printf("%s: against the bare list of a single row, as the anchor was, the frame %.2f times (rounds:",
                name.c_str(), Median(single_row_ratios_));
    for (const double r : single_row_ratios_) std::printf(" %.2f", r);
    const double single_row_later =
        Median(std::vector<double>(single_row_openings_.begin() + 1, single_row_openings_.end()));
    std::printf(") and a later opening %.2f times its making of %.1f ms\n", later / single_row_later, single_row_later);
  }

  // How many times over the window fills its pixels in a frame as the list stands, counted from what each item drew,
  // against the bare list's; more than the list's bound fails: a plate that keeps in its bands what the opaque cards
  // over it hide, or draws its middle again under a plate that draws it for it, fills the window more.
  void CountFill() {
    const QRectF whole = WholeWindow();
    bare_->setVisible(true);
    const double bare_filled = PixelsFilled(*bare_, whole) / WindowPixels();
    bare_->setVisible(false);
    single_row_->setVisible(true);
    const double single_row_filled = PixelsFilled(*single_row_, whole) / WindowPixels();
    single_row_->setVisible(false);
    const double filled = PixelsFilled(*Window().contentItem(), whole) / WindowPixels();
    // Held at the window the bounds were counted at.
    const bool held = window_width == kFillCountedWidth && window_height == kFillCountedHeight;
    const double most = MostWindowsFilled(view_type_);
    std::printf(
        "%s: the window filled %.3f times over a frame, as its items drew it (%s %.2f), the bare list's of the same "
        "rows %.2f times, of a single row %.2f times\n",
        std::string(NameOf(view_type_)).c_str(), filled, held ? "at most" : "not held here to", most, bare_filled,
        single_row_filled);
    if (held) {
      EXPECT_LE(filled, most) << NameOf(view_type_) << ": a plate fills more of the window than it needs to";
    }
  }

  // The hall's list dragged and the bare list moved as far, in turns; each round's hall frame over the bare one's.
  std::vector<double> Scroll(Node& view, const Shape& shape, std::vector<double>& hall_ms,
                             std::vector<double>& bare_ms) {
    const double scale = shape.window.height() / view.Size().y;
    std::vector<double> ratios;
    CountFill();
    for (int round = 0; round < kRounds; ++round) {
      // Down the list and back up again, so that a long list never meets its end (a short one, the welfare centre's
      // achievements, is pulled past both, and the bare list follows it there).
      const float direction = round % 2 == 0 ? 1.0f : -1.0f;
      std::vector<double> hall;
      Vec2 finger = PointOf(view) - Vec2(0, direction * kDragPerFrame * kFramesPerRound / 2);
      // The stage drawn again as it stood, the game's clock held, so that every frame of the drag draws the drag alone.
      for (int at = 0; at < kSettlingFrames; ++at) all_drawn_ = Engine::Get().Draw() && all_drawn_;
      Press(finger);
      const int retakes = WindowCovers().Retakes();
      double drag_slowest = 0;
      double drag_costliest = 0;
      std::vector<float> shown;
      for (int at = 0; at < kSettlingFrames + kFramesPerRound; ++at) {
        finger.y += direction * kDragPerFrame;
        MovePointer(finger);
        const double ms = Frame();
        shown.push_back(view.Get<ui::ScrollView>()->Content().Offset().y);
        drag_slowest = std::max(drag_slowest, ms);
        drag_costliest = std::max(drag_costliest, last_processor_ms_);
        if (at >= kSettlingFrames) {
          hall.push_back(ms);
          every_hall_processor_.push_back(last_processor_ms_);
          every_hall_threads_.push_back(last_threads_);
          every_hall_parts_.push_back(phases_->LastParts());
        }
      }
      retakes_in_scroll_ += WindowCovers().Retakes() - retakes;
      drag_slowest_.push_back(drag_slowest);
      drag_costliest_.push_back(drag_costliest);
      Release();
      Frame();
      std::vector<double> bare_processor;
      const std::vector<double> bare = MoveBare(*bare_, shown, scale, bare_processor);
      bare_slowest_ = std::max(bare_slowest_, *std::ranges::max_element(bare));
      bare_costliest_ = std::max(bare_costliest_, *std::ranges::max_element(bare_processor));
      every_bare_processor_.insert(every_bare_processor_.end(), bare_processor.begin(), bare_processor.end());
      std::vector<double> single_row_processor;
      single_row_ms_.push_back(Median(MoveBare(*single_row_, shown, scale, single_row_processor)));
      hall_ms.push_back(Median(hall));
      bare_ms.push_back(Median(bare));
      every_hall_frame_.insert(every_hall_frame_.end(), hall.begin(), hall.end());
      every_bare_frame_.insert(every_bare_frame_.end(), bare.begin(), bare.end());
      ratios.push_back(hall_ms.back() / bare_ms.back());
      single_row_ratios_.push_back(hall_ms.back() / single_row_ms_.back());
    }
    return ratios;
  }

  // The list dragged again, and at each of its frames the window as that frame drew it against the same instant drawn
  // with no plate folded and none leaving out what the cards over it hide: a plate that took what lay over it from an
  // earlier place of the rows, a frame behind them, shows its hole or its fold beside the card.
  Difference DragAgainstUnfolded(Node& view) {
    Vec2 finger = PointOf(view);
    Press(finger);
    Difference most;
    for (int at = 0; at < kFramesDraggedUnfolded; ++at) {
      finger.y -= kDragPerFrame;
      MovePointer(finger);
      Frame();
      if (at < kSettlingFrames) continue;
      const Difference then = FoldsAgainstUnfolded();
      if (then.pixels > most.pixels) most = then;
    }
    Release();
    Frame();
    return most;
  }

  // The list dragged as the game paces its frames, the event loop running between them: how many frames the window
  // drew besides the engine's own. Qt asks for one frame more after any frame in which an item asked to be drawn again,
  // and every frame of a drag asks so as it begins (the panel that leaves out what the moving cards hide, the rows
  // that come into view): that frame drew the window again as it stood, the fill of a whole frame for nothing.
  // Mesa's fill threads' time over the drag goes to `fill_ms`, a frame of the engine's.
  int FramesOfQtsOwnInPacedDrag(Node& view, double& fill_ms) {
    int swapped = 0;
    const ThreadTimes threads = ThreadTimes::Now();
    const QMetaObject::Connection counting =
        QObject::connect(&Window(), &QQuickWindow::frameSwapped, [&swapped] { ++swapped; });
    const auto wait = [] {
      const auto until = WallClock::now() + kPacedWait;
      while (WallClock::now() < until) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    };
    Vec2 finger = PointOf(view);
    Press(finger);
    int frames = 0;
    for (; frames < kPacedFrames; ++frames) {
      wait();
      finger.y -= kDragPerFrame;
      MovePointer(finger);
      Frame();
    }
    wait();
    Release();
    Frame();
    ++frames;
    wait();
    QObject::disconnect(counting);
    fill_ms = ThreadTimes::Now().Since(threads).fill / frames;
    return swapped - frames;
  }

  // The largest label of the screen's own that stands wholly outside the list's window and over none of the snapshot's
  // pictures, in the window: a tab's name, a button's, which stand still as the rows move. The screen's items are
  // those beside its scrim, a rectangle over the whole window. (While a finger is down the snapshot of the lobby under
  // the scrim waits, and differs from the lobby drawn live.)
  static QQuickItem* StillLabel(Node& view) {
    const QQuickItem* screen = view.Item().parentItem();
    const auto holds_scrim = [](const QQuickItem& item) {
      return std::ranges::any_of(item.childItems(), [](const QQuickItem* child) {
        return child->inherits("QQuickRectangle") &&
               child->mapRectToScene(child->boundingRect()).contains(WholeWindow());
      });
    };
    while (screen && !holds_scrim(*screen)) screen = screen->parentItem();
    if (!screen) return nullptr;
    const QRectF list = view.Item().mapRectToScene(view.Item().boundingRect());
    const std::vector<QRectF> pictures = SnapshotPictureRects(*view.Item().window());
    QQuickItem* largest = nullptr;
    qreal largest_area = 0;
    const QList<QQuickItem*> top = screen->childItems();
    std::vector<QQuickItem*> pending(top.begin(), top.end());
    while (!pending.empty()) {
      QQuickItem* item = pending.back();
      pending.pop_back();
      if (!item->isVisible() || item == &view.Item()) continue;
      const QList<QQuickItem*> children = item->childItems();
      pending.insert(pending.end(), children.begin(), children.end());
      if (!item->inherits("coral::ui::TextItem") || item->property("text").toString().isEmpty()) continue;
      const QRectF at = item->mapRectToScene(item->boundingRect());
      if (at.intersects(list) || !WholeWindow().contains(at)) continue;
      if (std::ranges::any_of(pictures, [&](const QRectF& picture) { return picture.intersects(at); })) continue;
      if (const qreal area = at.width() * at.height(); area > largest_area) {
        largest_area = area;
        largest = item;
      }
    }
    return largest;
  }

  // In the middle of a drag, a label that stands still beside the rows takes a new text, as a count-down or a count
  // from the server does: the frame drawn next shows it where the label stands as the same instant drawn live does,
  // and it changed the label's pixels from the frame before. A picture of the still chrome that did not learn of the
  // change shows the old text.
  struct StillChange {
    Difference against_live{WindowPixels(), 255};
    int label_pixels_changed = 0;
  };
  StillChange StillLabelChangedInDrag(Node& view) {
    QQuickItem* label = StillLabel(view);
    if (!label) throw test::Stuck(Format("{0} shows no label beside its list", NameOf(view_type_)));
    const QRect at = label->mapRectToScene(label->boundingRect()).toAlignedRect();
    Vec2 finger = PointOf(view);
    Press(finger);
    for (int frame = 0; frame < kSettlingFrames; ++frame) {
      finger.y -= kDragPerFrame;
      MovePointer(finger);
      Frame();
    }
    const QImage before = Window().grabWindow().copy(at);
    const QVariant text = label->property("text");
    label->setProperty("text", text.toString() == "12:34" ? "56:07" : "12:34");
    finger.y -= kDragPerFrame;
    MovePointer(finger);
    Frame();
    StillChange change;
    const QImage drawn = Window().grabWindow().copy(at);
    {
      const LiveWindow live_window(Window());
      change.against_live = Compare(drawn, Window().grabWindow().copy(at));
    }
    change.label_pixels_changed = Compare(before, drawn).pixels;
    label->setProperty("text", text);
    Release();
    Frame();
    return change;
  }

  // Frames until what lies under the screen is taken again once the list has come to rest, or -1.
  int FramesUntilRetaken() {
    const int retakes = WindowCovers().Retakes();
    for (int frame = 1; frame <= 600; ++frame) {
      Frame();
      if (WindowCovers().Retakes() > retakes) return frame;
    }
    return -1;
  }

  // The rows of a scroll view as the window shows them: a list's, or a grid's of several cells a row.
  static Shape ShapeOf(Node& view) {
    QQuickItem& item = view.Item();
    Shape shape;
    shape.window = item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
    const Ref<ui::ScrollView> scroll = view.Get<ui::ScrollView>();
    Node& content = scroll->Content();
    std::vector<QRectF> cells;
    for (const Ref<Node>& cell : content.Children()) {
      if (cell->ActiveSelf()) cells.push_back(cell->Item().mapRectToScene(cell->Item().boundingRect()));
    }
    std::ranges::sort(cells, {}, [](const QRectF& cell) { return cell.top(); });
    const auto next_row = std::ranges::find_if(cells, [&](const QRectF& cell) { return cell.top() > cells[0].top(); });
    if (cells.empty() || next_row == cells.end())
      throw test::Stuck(Format("{0} shows fewer than two rows", view.Path()));
    shape.row_height = cells[0].height();
    shape.spacing = next_row->top() - cells[0].top() - shape.row_height;
    const double content_height = content.Item().mapRectToScene(content.Item().boundingRect()).height();
    shape.rows = static_cast<int>(std::lround(content_height / (shape.row_height + shape.spacing)));
    shape.looks = RowLooks(content, shape.window.left(), view.Path());
    return shape;
  }

  // Each row of cells of the list's content as the window shows them, in plain Qt Quick's items placed from the row's
  // top and the list's left (see BareListQml), from the top row down.
  static std::vector<std::string> RowLooks(Node& content, double left, std::string_view screen) {
    std::vector<const QQuickItem*> cells;
    for (const Ref<Node>& cell : content.Children()) {
      if (cell->ActiveSelf()) cells.push_back(&cell->Item());
    }
    const auto top = [](const QQuickItem* cell) { return cell->mapRectToScene(cell->boundingRect()).top(); };
    std::ranges::stable_sort(cells, {}, [&](const QQuickItem* cell) {
      return std::pair(std::lround(top(cell)), cell->mapRectToScene(cell->boundingRect()).left());
    });
    std::vector<std::string> looks;
    RowParts all;
    for (size_t first = 0; first < cells.size();) {
      size_t end = first;
      RowParts parts;
      const QPointF origin(left, top(cells[first]));
      while (end < cells.size() && std::lround(top(cells[end])) == std::lround(origin.y())) {
        AddParts(*cells[end++], origin, 1, parts);
      }
      looks.push_back(parts.qml);
      all.plates += parts.plates;
      all.pictures += parts.pictures;
      all.texts += parts.texts;
      all.unmatched += parts.unmatched;
      all.unfound += parts.unfound;
      first = end;
    }
    std::printf(
        "%s: the bare list draws the %zu rows that the window showed in turn, in %d plates, %d pictures and %d texts; "
        "%d items of another kind and %d pictures without art left out\n",
        std::string(screen).c_str(), looks.size(), all.plates, all.pictures, all.texts, all.unmatched, all.unfound);
    EXPECT_EQ(all.unmatched + all.unfound, 0) << screen << ": the bare list lacks a part of the hall's rows";
    return looks;
  }

  // The screen's scroll view whose content runs furthest past its window.
  static Node* LongestList(UIType type) {
    const std::string screen(NameOf(type));
    Node* longest = nullptr;
    float past = 0;
    std::vector<Ref<Node>> pending = Engine::Get().Root().Children();
    while (!pending.empty()) {
      Node& view = *pending.back();
      pending.pop_back();
      if (!view.ActiveInHierarchy()) continue;
      const std::vector<Ref<Node>> children = view.Children();
      pending.insert(pending.end(), children.begin(), children.end());
      const Ref<ui::ScrollView> scroll = view.Get<ui::ScrollView>();
      if (!scroll || view.Path().find(screen) == std::string::npos) continue;
      if (const float beyond = scroll->Content().Size().y - view.Size().y; beyond > past) {
        past = beyond;
        longest = &view;
      }
    }
    return longest;
  }

  // Where the frames of the last opening went, by the window's own signals: the engine's frame, the events and
  // polish before Qt's sync, the sync, the render and the swap (Mesa filling the pixels and the copy to the display).
  std::vector<std::string> last_opening_phases_;
  std::unique_ptr<DrawPhases> phases_;
  // The fill threads' processor time in the last opening, in ms.
  double last_opening_fill_ms_ = 0;

  bool all_drawn_ = true;
  double last_processor_ms_ = 0;
  // The processor time of every timed frame of the list being measured, of the hall's and the bare list's.
  std::vector<double> every_hall_processor_, every_bare_processor_;
  // The time that the frames since it was last cleared spent reading the threads' and the processor's times, in ms.
  double measuring_ms_ = 0;
  // Mesa's fill threads', the main thread's and the X server's time, in the last frame and in every timed frame.
  ThreadTimes last_threads_;
  std::vector<ThreadTimes> every_hall_threads_, every_bare_threads_;
  // Where each timed frame went by the window's signals, the hall's and the bare list's.
  std::vector<DrawPhases::Parts> every_hall_parts_, every_bare_parts_;
  // How many times what lies under the screen was taken again while a finger dragged a list.
  int retakes_in_scroll_ = 0;
  std::vector<double> last_opening_frames_;
  // Every timed frame of the list being measured, of the hall's and the bare list's.
  std::vector<double> every_hall_frame_, every_bare_frame_;
  // The slowest and the costliest frame of each drag, every frame from the press on, and the bare list's slowest and
  // costliest timed frames.
  std::vector<double> drag_slowest_;
  double bare_slowest_ = 0;
  std::vector<double> drag_costliest_;
  double bare_costliest_ = 0;
  UIType view_type_{};
  std::unique_ptr<QQuickItem> bare_;
  // The bare list of one row for every screen, as the anchor was drawn before, timed beside the other: its frame in
  // each round and the hall's over it, and its making and first frame.
  std::unique_ptr<QQuickItem> single_row_;
  std::vector<double> single_row_ms_, single_row_ratios_, single_row_openings_;
  std::vector<double> bare_openings_;
};

TEST_F(HallFrames, TheLongestListsScrollAndTheScreensOpenWithinTheirBudgets) {
  Server().Get<sandbox::MailFeature>().FillWith(Server().Player(), kMails);
  EnterLobby();
  Engine::Get().ShowWindow(window_width, window_height);
  Pass(1);
  if (openings_only > 0) {
    OpenOnly(openings_only);
    return;
  }
  QQmlEngine qml;
  // The screens of the longest lists, each a scrim and a panel over the lobby; of those without a list named, the
  // list that runs furthest past its window.
  const HallList lists[] = {{enum_ui_type::RankUI, "btnRank", "RankUI/scrollRectView"},
                            {enum_ui_type::MailUI, "btnMail", "MailUI/News/Scroll View"},
                            {enum_ui_type::WelfareUI, "btnWelfare", ""},
                            {enum_ui_type::RechargeUI, "CoinShowButton", "", {"togDiamond", "togProp", "togGoods"}}};
  bool kept = all_drawn_;
  bool aims_met = true;
  int measured = 0;
  for (const HallList& list : lists) {
    const std::string name(NameOf(list.type));
    std::vector<double> openings = {Open(list)};
    Pass(1);
    Node* longest = *list.view ? &Find(list.view) : LongestList(list.type);
    for (const char* tab : list.tabs) {
      if (longest) break;
      Tap(Format("{0}/{1}", name, tab));
      Pass(1);
      longest = LongestList(list.type);
    }
    if (!longest) {
      // A screen whose lists all fit their windows: its frame filled and its openings timed.
      std::printf("%s: no list runs past its window; the window filled %.2f times over a frame\n", name.c_str(),
                  PixelsFilled(*Window().contentItem(), WholeWindow()) / WindowPixels());
      Close(list.type);
      for (int again = 0; again < kReopenings; ++again) {
        openings.push_back(Open(list));
        Close(list.type);
      }
      std::printf(
          "%s: opened in %.1f ms the first time, %.1f ms afterwards (median of %d; the last in frames of %s ms)\n",
          name.c_str(), openings.front(), Median(std::vector<double>(openings.begin() + 1, openings.end())),
          kReopenings, LastOpeningFrames().c_str());
      continue;
    }
    Node& view = *longest;
    view_type_ = list.type;
    const int parts = SnapshotParts(Window());
    const int pictures = SnapshotPictures(Window());
    // At a few instants of the lobby's motion, as the clock runs: an edge of a moving item that falls on the middles of
    // a row of pixels is drawn into the snapshot as the window draws it.
    Difference difference = SnapshotAgainstLive(true);
    for (int frame = 0; frame < kInstantsUnderSnapshot; ++frame) {
      Frame();
      const Difference then = SnapshotAgainstLive(true);
      if (then.pixels > difference.pixels) difference = then;
    }
    std::printf(
        "%s: what lies under the screen drawn from one snapshot of %d items, in %d pictures around the panel; %d of "
        "%d pixels differ from it drawn live by more than 2 of 255, by %d at most\n",
        name.c_str(), parts, pictures, difference.pixels, WindowPixels(), difference.most);
    EXPECT_GT(parts, 0) << name << ": what lies under the screen is drawn afresh in every frame";
    EXPECT_GT(pictures, 1) << name << ": the snapshot is drawn under the panel's opaque middle too";
    EXPECT_LE(difference.pixels, kMostPixelsUnlikeLive) << name;
    const int folded = FoldedPlates(Window());
    const Difference bands = BandsAgainstTextures(name + "_standing");
    std::printf(
        "%s: the plates' middles drawn in bands of colour, %d of them in the bands of the plate under them, the "
        "pictures cut to what shows and those on whole pixels sampled without filtering: %d pixels differ from them "
        "drawn from their whole textures, filtered, by more than 2 of 255, by %d at most\n",
        name.c_str(), folded, bands.pixels, bands.most);
    const Sampling sampling = SamplingOf(Window());
    std::printf(
        "%s: at %dx%d, %d raster items (%d with their corner on a whole pixel, %d whole pixels wide and high) drawn in "
        "%d patches, %d of them sampled without filtering; %d items draw %d bands of colour; %d plates folded\n",
        name.c_str(), window_width, window_height, sampling.items, sampling.placed, sampling.sized, sampling.patches,
        sampling.nearest, sampling.banded, sampling.bands, folded);
    EXPECT_LE(bands.pixels, kMostPixelsUnlikeLive) << name << ": the bands are not drawn as the plates' pictures";
    EXPECT_LE(bands.most, kMostBandsUnlikeTextures) << name << ": the bands are not drawn as the plates' pictures";
    const Faded faded = FadedBandsAgainstTextures(Find(name).Item());
    std::printf(
        "%s: the screen faded to half, %d items draw %d bands of colour, and %d pixels differ from them drawn from "
        "their whole textures by more than 2 of 255, by %d at most (%d pixels unlike the screen unfaded)\n",
        name.c_str(), faded.sampling.banded, faded.sampling.bands, faded.bands.pixels, faded.bands.most,
        faded.fade.pixels);
    EXPECT_GT(faded.sampling.bands, 0) << name << ": no band is drawn faded";
    EXPECT_GT(faded.fade.pixels, 0) << name << ": the fade does not show";
    EXPECT_LE(faded.bands.most, kMostFadedBandsUnlikeTextures)
        << name << ": faded bands are not drawn as faded pictures";
    // Counted alone, the folds could be the rows' own (their bars into their cards) with the well left out.
    const QQuickItem* well = PlateHolding(view.Item());
    ASSERT_NE(well, nullptr) << name << ": the list stands in no well";
    EXPECT_FALSE(well->property("foldedArea").toRectF().isEmpty())
        << name << ": the well's middle is drawn over the panel's, not in its bands";
    if (!pictures_folder.empty())
      Window().grabWindow().save(QString::fromStdString((pictures_folder / (name + ".png")).string()));
    const Shape shape = ShapeOf(view);
    MakeBareLists(shape, qml, name);
    std::vector<double> bare_openings = bare_openings_;
    single_row_ms_.clear();
    single_row_ratios_.clear();
    std::vector<double> hall_ms, bare_ms;
    every_hall_frame_.clear();
    every_bare_frame_.clear();
    drag_slowest_.clear();
    bare_slowest_ = 0;
    drag_costliest_.clear();
    bare_costliest_ = 0;
    every_hall_processor_.clear();
    every_bare_processor_.clear();
    every_hall_threads_.clear();
    every_bare_threads_.clear();
    every_hall_parts_.clear();
    every_bare_parts_.clear();
    retakes_in_scroll_ = 0;
    // The screen's own items: the lobby under its scrim, which the snapshot stands for in every frame of a drag, moves
    // by Qt's clock meanwhile (its bubbles rise, and in some runs their plates were asked again in every frame, 160 to
    // 186 times each over the drags), which says nothing of the list's rows.
    const QQuickItem& screen = UI().GetUIObject(list.type).Item();
    const int drawn_before = TimesDrawn(screen);
    const std::vector<double> ratios = Scroll(view, shape, hall_ms, bare_ms);
    // Every frame of the drags, from the press on; the bare list draws none of the hall's items.
    const double drawn_again =
        static_cast<double>(TimesDrawn(screen) - drawn_before) / (kRounds * (kSettlingFrames + kFramesPerRound + 1));
    std::printf("%s: the screen's raster items drawn again %.1f times a frame of a drag\n", name.c_str(), drawn_again);
    EXPECT_LE(drawn_again, kMostDrawnAgainInDrag) << name << ": the list's rows are drawn again as they move";
    const int until_retaken = FramesUntilRetaken();
    std::printf(
        "%s: what lies under the screen taken again %d times in the frames of a drag, and %d frames after the list "
        "was let go\n",
        name.c_str(), retakes_in_scroll_, until_retaken);
    const Difference afresh = DrawnAgainstAfresh();
    std::printf("%s: once the list rests, %d pixels differ from the window drawn afresh by more than 2 of 255\n",
                name.c_str(), afresh.pixels);
    const Difference dragged = DragAgainstUnfolded(view);
    std::printf(
        "%s: in a drag, at most %d pixels of a frame differ from it drawn with no plate folded into another nor "
        "leaving "
        "out what the cards over it hide by more than 2 of 255, by %d at most\n",
        name.c_str(), dragged.pixels, dragged.most);
    EXPECT_LE(dragged.pixels, kMostPixelsUnlikeLiveInMotion)
        << name << ": a plate drew its folds or its holes where the rows stood a frame before";
    double paced_fill_ms = 0;
    const int qts_own = FramesOfQtsOwnInPacedDrag(view, paced_fill_ms);
    std::printf(
        "%s: dragged as the game paces its frames, the window drew %d frames of Qt's own besides the %d of the "
        "engine, Mesa's fill threads taking %.2f ms a frame of the engine's\n",
        name.c_str(), qts_own, kPacedFrames + 1, paced_fill_ms);
    EXPECT_EQ(qts_own, 0) << name << ": a frame of the drag was drawn again as it stood";
    const StillChange still_change = StillLabelChangedInDrag(view);
    std::printf(
        "%s: a label beside the list given a new text in the middle of a drag changed %d of its pixels in the next "
        "frame, which differs from it drawn live in %d pixels by more than 2 of 255, by %d at most\n",
        name.c_str(), still_change.label_pixels_changed, still_change.against_live.pixels,
        still_change.against_live.most);
    EXPECT_GT(still_change.label_pixels_changed, 0) << name << ": the label's new text did not show";
    EXPECT_LE(still_change.against_live.pixels, kMostPixelsUnlikeLive)
        << name << ": a frame of a drag showed the label beside the list as it stood before";
    EXPECT_LE(afresh.pixels, kMostPixelsUnlikeLive) << name << ": a picture was left sampled off the pixel grid";
    EXPECT_EQ(retakes_in_scroll_, 0) << name << ": a frame of the scroll took the snapshot again";
    EXPECT_GT(until_retaken, 0) << name << ": the snapshot was never taken again once the list rested";
    std::printf(
        "%s: of every frame, the mean %.2f ms against %.2f ms, the 90th percentile %.2f against %.2f, the "
        "slowest %.2f against %.2f\n",
        name.c_str(), Mean(every_hall_frame_), Mean(every_bare_frame_), Percentile(every_hall_frame_, 0.9),
        Percentile(every_bare_frame_, 0.9), Percentile(every_hall_frame_, 1), Percentile(every_bare_frame_, 1));
    const double slowest_over_bare = *std::ranges::max_element(drag_slowest_) / bare_slowest_;
    const double costliest_over_bare = *std::ranges::max_element(drag_costliest_) / bare_costliest_;
    std::printf("%s: from the press on, the slowest frame of each drag", name.c_str());
    for (const double ms : drag_slowest_) std::printf(" %.2f", ms);
    std::printf(" ms against the bare list's slowest %.2f ms: %.2f times; its processor's time, all threads",
                bare_slowest_, slowest_over_bare);
    for (const double ms : drag_costliest_) std::printf(" %.2f", ms);
    std::printf(" ms against the bare list's %.2f ms: %.2f times\n", bare_costliest_, costliest_over_bare);
    EXPECT_LE(costliest_over_bare, kMostCostliestOverBare) << name << ": a frame of a drag hitches";
    std::printf("%s: the processor's time a frame, all threads, the median %.2f ms against %.2f ms: %.2f times\n",
                name.c_str(), Median(every_hall_processor_), Median(every_bare_processor_),
                Median(every_hall_processor_) / Median(every_bare_processor_));
    const auto median_of = [](const std::vector<ThreadTimes>& frames, double ThreadTimes::*threads) {
      std::vector<double> values;
      for (const ThreadTimes& frame : frames) values.push_back(frame.*threads);
      return Median(values);
    };
    const double hall_fill = median_of(every_hall_threads_, &ThreadTimes::fill);
    const double bare_fill = median_of(every_bare_threads_, &ThreadTimes::fill);
    std::printf("%s: Mesa's fill threads' time a frame, the median %.2f ms against %.2f ms: %.2f times\n", name.c_str(),
                hall_fill, bare_fill, hall_fill / bare_fill);
    std::printf(
        "%s: the main thread's time a frame, the median %.2f ms against %.2f ms; the X server's %.2f ms "
        "against %.2f ms\n",
        name.c_str(), median_of(every_hall_threads_, &ThreadTimes::main),
        median_of(every_bare_threads_, &ThreadTimes::main), median_of(every_hall_threads_, &ThreadTimes::display),
        median_of(every_bare_threads_, &ThreadTimes::display));
    const auto part = [](const std::vector<DrawPhases::Parts>& frames, double DrawPhases::Parts::*of) {
      std::vector<double> values;
      for (const DrawPhases::Parts& frame : frames) values.push_back(frame.*of);
      return Median(values);
    };
    std::printf(
        "%s: by the window's signals, the medians of a frame's parts in ms against the bare list's: the step (the "
        "bare list's move) %.2f against %.2f, the polish %.2f against %.2f, the sync %.2f against %.2f, the render "
        "%.2f against %.2f, the swap %.2f against %.2f\n",
        name.c_str(), part(every_hall_parts_, &DrawPhases::Parts::engine),
        part(every_bare_parts_, &DrawPhases::Parts::engine), part(every_hall_parts_, &DrawPhases::Parts::polish),
        part(every_bare_parts_, &DrawPhases::Parts::polish), part(every_hall_parts_, &DrawPhases::Parts::sync),
        part(every_bare_parts_, &DrawPhases::Parts::sync), part(every_hall_parts_, &DrawPhases::Parts::render),
        part(every_bare_parts_, &DrawPhases::Parts::render), part(every_hall_parts_, &DrawPhases::Parts::swap),
        part(every_bare_parts_, &DrawPhases::Parts::swap));
    Close(list.type);
    std::vector<double> fills;
    for (int again = 0; again < kReopenings; ++again) {
      openings.push_back(Open(list));
      fills.push_back(last_opening_fill_ms_);
      Close(list.type);
    }
    for (int again = 0; again < kReopenings; ++again) bare_openings.push_back(OpenBare(shape, qml));
    bare_->setVisible(false);
    for (int again = 0; again < kReopenings; ++again) single_row_openings_.push_back(OpenBare(shape, qml, true));
    single_row_->setVisible(false);
    const Firsts first = FirstSnapshotAgainstLive(list);
    std::printf(
        "%s: in the first frame of the opening that shows what lies under the screen, it is drawn from %d textures, "
        "dimmed in the "
        "scrim's stead in %d pictures around the panel over %.2f of the window, the window filled %.2f times over "
        "besides their takes, and %d "
        "pixels differ from it "
        "drawn live by more than 2 of 255, by %d at most; in the %d frames of the motion after it, each taken again "
        "as it stands, %d at most, by %d at most; in the first frame drawn from the snapshot %d, by %d at most\n",
        name.c_str(), first.parts_apart, first.dimmed, first.dimmed_area / WindowPixels(), first.filled,
        first.popping.pixels, first.popping.most, first.later_frames, first.later.pixels, first.later.most,
        first.snapshot.pixels, first.snapshot.most);
    std::printf(
        "%s: in the first frame of the opening %d plates folded into the plates under them; in its first two frames %d "
        "pixels differ from the window drawn unfolded by more than 2 of 255, by %d at most\n",
        name.c_str(), first.folded, first.folds.pixels, first.folds.most);
    std::printf(
        "%s: in the first frame of the opening, the screen scaled as it pops up, the plates' middles drawn in bands: "
        "%d pixels differ from them drawn from their whole textures by more than 2 of 255, by %d at most\n",
        name.c_str(), first.bands.pixels, first.bands.most);
    EXPECT_GT(first.parts_apart, 0) << name << ": what lies under the popping screen is drawn afresh";
    EXPECT_GT(first.dimmed, 0) << name << ": the popping screen's scrim is drawn over what it dims";
    EXPECT_LT(first.dimmed_area, WindowPixels())
        << name << ": what lies under the popping screen is drawn under its panel's opaque middle";
    EXPECT_LE(first.popping.pixels, kMostPixelsUnlikeLive) << name;
    EXPECT_GT(first.later_frames, 0) << name << ": the screen stood still from its first frame";
    EXPECT_LE(first.later.pixels, kMostPixelsUnlikeLiveInMotion) << name << ": a later frame of the screen's motion";
    EXPECT_LE(first.snapshot.pixels, kMostPixelsUnlikeLive) << name;
    EXPECT_LE(first.bands.pixels, kMostPixelsUnlikeLive)
        << name << ": the popping screen's bands are not drawn as the plates' pictures";
    EXPECT_LE(first.bands.most, kMostBandsUnlikeTextures)
        << name << ": the popping screen's bands are not drawn as the plates' pictures";
    EXPECT_GT(first.folded, 0) << name << ": the first frame of the opening draws the well's middle over the panel's";
    // The screens' own items that move by Qt's clock move between the two pictures.
    EXPECT_LE(first.folds.pixels, kMostPixelsUnlikeLiveInMotion)
        << name << ": the popping screen's folded plates are not drawn as they are unfolded";
    const double ratio = Median(ratios);
    const double later = Median(std::vector<double>(openings.begin() + 1, openings.end()));
    const double bare_later = Median(std::vector<double>(bare_openings.begin() + 1, bare_openings.end()));
    std::printf(
        "%s: %d rows of %.0f px; the list's frame %.2f ms against the bare list's %.2f ms: %.2f times "
        "(rounds:",
        name.c_str(), shape.rows, shape.row_height, Median(hall_ms), Median(bare_ms), ratio);
    for (const double r : ratios) std::printf(" %.2f", r);
    std::printf(
        ")\n%s: opened in %.1f ms the first time, %.1f ms afterwards (median of %d; the last in frames of %s ms), "
        "Mesa's fill threads taking %.1f ms of the processor; the bare list made and drawn in %.1f ms the first "
        "time, %.1f ms afterwards: %.2f times\n",
        name.c_str(), openings.front(), later, kReopenings, LastOpeningFrames().c_str(), Median(fills),
        bare_openings.front(), bare_later, later / bare_later);
    PrintAgainstSingleRow(name, later);
    std::fflush(stdout);
    const bool within = ratio <= kMostOverBareList && later / bare_later <= kMostOverBareOpening;
    EXPECT_LE(ratio, kMostOverBareList) << name;
    EXPECT_LE(later / bare_later, kMostOverBareOpening) << name;
    kept = kept && within;
    aims_met = aims_met && ratio <= kAimOverBareList && later <= kAimOpenMs;
    ++measured;
  }
  EXPECT_TRUE(all_drawn_) << "some frames never reached the screen";
  EXPECT_GE(measured, 3) << "the lists of the rankings, the mailbox and the shop are not all measured";
  std::printf(
      "%s: every list's frame at most %.2f times the bare list's of the same rows and every later opening at most "
      "%.2f times its making; the aim, %.2f times and %.0f ms, %s\n",
      kept && all_drawn_ && measured >= 3 ? "within budget" : "OVER BUDGET", kMostOverBareList, kMostOverBareOpening,
      kAimOverBareList, kAimOpenMs, aims_met ? "met" : "not yet met");
}

}  // namespace
}  // namespace coral

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  for (int at = 1; at < argc; ++at) {
    const bool valued = at + 1 < argc;
    if (std::strcmp(argv[at], "--help") == 0 || std::strcmp(argv[at], "-h") == 0) {
      std::printf("%s [--size WIDTHxHEIGHT] [--pictures FOLDER | --openings [N]]\n", argv[0]);
      return 0;
    }
    if (std::strcmp(argv[at], "--openings") == 0) {
      const bool counted = valued && argv[at + 1][0] != '-';
      coral::openings_only = counted ? std::max(1, std::atoi(argv[++at])) : 20;
    } else if (std::strcmp(argv[at], "--pictures") == 0 && valued) {
      coral::pictures_folder = argv[++at];
      std::filesystem::create_directories(coral::pictures_folder);
    } else if (std::strcmp(argv[at], "--size") == 0 && valued) {
      int width = 0;
      int height = 0;
      char end = 0;
      if (std::sscanf(argv[++at], "%dx%d%c", &width, &height, &end) != 2 || width < 640 || height < 360 ||
          width > 4096 || height > 4096) {
        std::fprintf(stderr, "--size takes WIDTHxHEIGHT in pixels, from 640x360 to 4096x4096: %s\n", argv[at]);
        return 2;
      }
      coral::window_width = width;
      coral::window_height = height;
    } else {
      std::fprintf(stderr, "usage: %s [--size WIDTHxHEIGHT] [--pictures FOLDER | --openings [N]]\n", argv[0]);
      return 2;
    }
  }
  coral::bench::VirtualDisplay display(coral::window_width, coral::window_height);
  if (!coral::bench::DrawOn(display)) return 2;
  // Both draw as fast as they can: no wait for a vertical blank.
  QSurfaceFormat format = QSurfaceFormat::defaultFormat();
  format.setSwapInterval(0);
  QSurfaceFormat::setDefaultFormat(format);
  coral::test::WatchLog();
  return RUN_ALL_TESTS();
}

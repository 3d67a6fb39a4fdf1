// A sprite layer drawn through OpenGL, as the room draws it: Mesa's llvmpipe in a window on a virtual X server of the
// program's own. The layer draws its runs itself there, its pictures over their outlines and their opaque cores apart
// with a depth test of its own; the window must show what picture items drawing whole rectangles show, and no pixel
// under a nearer core is filled.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QPolygonF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QSurfaceFormat>
#include <QVariant>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/node.h"
#include "engine/qt/pose.h"
#include "engine/sprite_layer.h"
#include "engine/widgets/qt/picture_library.h"
#include "engine/widgets/qt/sprite_layer_item.h"
#include "tests/harness/engine/engine_test.h"
#include "tests/harness/engine/sprite_layer_support.h"

extern char** environ;
// The leak check's own calls, where the program is built with it.
extern "C" void __lsan_disable() __attribute__((weak));  // NOLINT(readability-identifier-naming)
extern "C" void __lsan_enable() __attribute__((weak));   // NOLINT(readability-identifier-naming)

namespace coral {
namespace {

using Id = SpriteLayer::Id;
using test::Differing;
using test::EntryOf;

// The server's process, for a crash before the program's connection is made: a signal's handler reads it.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
volatile sig_atomic_t server_pid = 0;

// A virtual X server of the program's own, on a display that it picks itself. It ends as its last client goes, so
// that a program that crashes or is killed leaves no server behind; it lies in a process group of its own, so that
// what kills the program's group reaches only the program, and the server ends as the program's connection closes.
class OwnDisplay {
 public:
  OwnDisplay() {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    std::string fd = std::to_string(ends[1]);
    std::vector<std::string> args = {"Xvfb",         "-displayfd", fd,    "-screen",   "0",
                                     "1920x1080x24", "-nolisten",  "tcp", "-terminate"};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    if (posix_spawnp(&pid_, "Xvfb", &actions, &attributes, argv.data(), environ) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    close(ends[1]);
    // The server writes the display's number once it takes clients, and closes the pipe if it fails.
    std::string number;
    std::array<char, 16> read_now{};
    for (ssize_t got = 0; pid_ != 0 && (got = read(ends[0], read_now.data(), read_now.size())) > 0;) {
      number.append(read_now.data(), static_cast<size_t>(got));
      if (number.find('\n') != std::string::npos) break;
    }
    close(ends[0]);
    while (!number.empty() && (number.back() == '\n' || number.back() == ' ')) number.pop_back();
    if (!number.empty()) name_ = ":" + number;
    server_pid = pid_;
  }
  ~OwnDisplay() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    server_pid = 0;
  }
  OwnDisplay(const OwnDisplay&) = delete;
  OwnDisplay& operator=(const OwnDisplay&) = delete;

  // Empty when no server could be started.
  const std::string& Name() const { return name_; }

 private:
  pid_t pid_ = 0;
  std::string name_;
};

void EndServerAndCrash(int signal_number) {
  if (server_pid > 0) kill(server_pid, SIGTERM);
  signal(signal_number, SIG_DFL);
  raise(signal_number);
}

// The program's window system and scene graph, set up before the first engine starts Qt: its own X server, drawn by
// Mesa through OpenGL in the basic render loop, whatever the environment names (the engine's own tests draw with the
// software scene graph, which builds none of the layer's own drawing).
class OpenGlDisplay : public testing::Environment {
 public:
  void SetUp() override {
    for (const int fatal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) signal(fatal, EndServerAndCrash);
    display_ = std::make_unique<OwnDisplay>();
    ASSERT_FALSE(display_->Name().empty()) << "no virtual X display could be started (is Xvfb installed?)";
    setenv("DISPLAY", display_->Name().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("QSG_RENDER_LOOP", "basic", 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    unsetenv("QT_QUICK_BACKEND");
    // Mesa fills in the drawing thread: the program keeps to one core.
    setenv("LP_NUM_THREADS", "0", 1);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    // Mesa's driver keeps some of what it sets up for the windows' contexts to the end of the process, and unloads
    // itself before the leak check could name it: the check looks away while Qt and Mesa draw, and the address checks
    // stay on.
    if (&__lsan_disable != nullptr) __lsan_disable();
    application_ = std::make_unique<QGuiApplication>(argc_, argv_.data());
  }
  void TearDown() override {
    application_.reset();
    display_.reset();
    if (&__lsan_enable != nullptr) __lsan_enable();
  }

 private:
  std::unique_ptr<OwnDisplay> display_;
  std::string name_ = "engine_opengl_test";
  int argc_ = 1;
  std::vector<char*> argv_ = {name_.data(), nullptr};
  std::unique_ptr<QGuiApplication> application_;
};

// gtest owns the environment.
[[maybe_unused]] testing::Environment* const kDisplay = testing::AddGlobalTestEnvironment(new OpenGlDisplay);

qreal AreaOf(const std::vector<QPointF>& corners) {
  const QRectF box = QPolygonF(QList<QPointF>(corners.begin(), corners.end())).boundingRect();
  return box.width() * box.height();
}

// The kinds of context that the layer's shaders are written for: a desktop's compatibility profile, as Mesa gives by
// default, its core profile, which draws from no vertices without an array object, and OpenGL ES, as a phone's.
enum class Context { Compatibility, Core, Es };

std::string NameOf(const testing::TestParamInfo<Context>& kind) {
  switch (kind.param) {
    case Context::Compatibility:
      return "Compatibility";
    case Context::Core:
      return "Core";
    case Context::Es:
      return "Es";
  }
  return "";
}

// Asks for that kind of context before the engine makes its window, whose context follows the default format.
struct ContextOfKind {
  explicit ContextOfKind(Context kind) {
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setRenderableType(kind == Context::Es ? QSurfaceFormat::OpenGLES : QSurfaceFormat::OpenGL);
    format.setProfile(kind == Context::Core ? QSurfaceFormat::CoreProfile : QSurfaceFormat::NoProfile);
    format.setVersion(kind == Context::Core ? 3 : kind == Context::Es ? 3 : 2, kind == Context::Core ? 3 : 0);
    QSurfaceFormat::setDefaultFormat(format);
  }
};

class SpriteDrawTest : public testing::WithParamInterface<Context>, private ContextOfKind, public test::EngineTest {
 public:
  SpriteDrawTest() : ContextOfKind(GetParam()) {}

 protected:
  // Whether the window's context is of the kind asked for, once it has drawn.
  static void ExpectContextOfKind(QQuickWindow& window) {
    bool es = false;
    bool core = false;
    bool drawn = false;
    const QMetaObject::Connection seen = QObject::connect(
        &window, &QQuickWindow::beforeRendering, &window,
        [&] {
          const QOpenGLContext& context = *QOpenGLContext::currentContext();
          es = context.isOpenGLES();
          core = context.format().profile() == QSurfaceFormat::CoreProfile;
          drawn = true;
        },
        Qt::DirectConnection);
    Engine::Get().Screenshot();
    QObject::disconnect(seen);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(es, GetParam() == Context::Es);
    EXPECT_EQ(core, GetParam() == Context::Core);
  }

  // A layer's item over the whole of an item, owned by it as the engine's own layers are by theirs.
  static ui::SpriteLayerItem& LayerItemOver(Node& parent) {
    auto* layer_item = new ui::SpriteLayerItem;
    layer_item->setParent(&parent.Item());
    layer_item->setParentItem(&parent.Item());
    layer_item->setSize(parent.Item().size());
    return *layer_item;
  }

  // The node's pictures, and those of its children, added to the layer below `parent` as the node holds them.
  static void AddPictures(ui::SpriteLayerItem& layer_item, Id parent, const Node& node) {
    const Id id = layer_item.Layer().Add(parent, EntryOf(node));
    const QQuickItem& item = node.Item();
    const QString source = item.property("source").toString();
    if (!source.isEmpty()) {
      layer_item.SetLook(id, {.artwork = ui::PictureLibrary::Get().Find(source.toStdString()),
                              .mode = static_cast<ui::PictureItem::Mode>(item.property("mode").toInt()),
                              .effects = {.mirror = item.property("mirror").toBool(),
                                          .flash = item.property("flash").toReal(),
                                          .ice = 0,
                                          .frost = 0},
                              .presence = item.property("presence").toReal()});
    }
    for (const Ref<Node>& child : node.Children()) AddPictures(layer_item, id, *child);
  }

  // The engine's window shown on the display, so that each picture of it is a frame of its own render loop, on the
  // same context and scene graph as the frame before.
  static QQuickWindow& Shown(const Node& scene) {
    QQuickWindow& window = *scene.Item().window();
    window.show();
    QElapsedTimer waited;
    waited.start();
    while (!window.isExposed() && waited.elapsed() < 10'000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_TRUE(window.isExposed());
    return window;
  }

  QImage Drawn() {
    Step();
    return Engine::Get().Screenshot();
  }

  // The pixels that the next frame fills, as OpenGL counts the samples that pass its tests over the window's pass.
  struct FilledCount {
    explicit FilledCount(QQuickWindow& window) : window(window) {
      QObject::connect(
          &window, &QQuickWindow::beforeRenderPassRecording, &window,
          [this] {
            QOpenGLExtraFunctions& gl = *QOpenGLContext::currentContext()->extraFunctions();
            if (query == 0) gl.glGenQueries(1, &query);
            gl.glBeginQuery(kSamplesPassed, query);
          },
          Qt::DirectConnection);
      QObject::connect(
          &window, &QQuickWindow::afterRenderPassRecording, &window,
          [this] {
            QOpenGLExtraFunctions& gl = *QOpenGLContext::currentContext()->extraFunctions();
            gl.glEndQuery(kSamplesPassed);
            gl.glGetQueryObjectuiv(query, GL_QUERY_RESULT, &samples);
          },
          Qt::DirectConnection);
    }
    ~FilledCount() { QObject::disconnect(&window, nullptr, &window, nullptr); }
    FilledCount(const FilledCount&) = delete;
    FilledCount& operator=(const FilledCount&) = delete;

    static constexpr GLenum kSamplesPassed = 0x8914;
    QQuickWindow& window;
    GLuint query = 0;
    GLuint samples = 0;
  };
};

// Fish of a few parts, one over another, on a sea of one colour: a flashing body, a tail half faded and mirrored, a fin
// behind its body, a fish too long for a shared texture page, which is a run of its own between the runs of the others,
// a fish grown and turned, a fish faded as a whole across its clip's corner, and one more for a second layer over the
// first. Qt's own items lie
// under the layer and over it, clipped square and turned, as the room's sea lies under its fish and its seats over
// them.
constexpr const char* kTwoFish = R"(
    Item {
      width: 700; height: 500
      Rectangle { width: 700; height: 500; color: "#2f6f8f" }
      Item {
        x: 420; y: 300; width: 150; height: 100; clip: true; rotation: -9
        Sprite { source: "Art/Fish/Clownfish/tail"; x: -30; y: -20; width: 200; height: 150 }
      }
      Item {
        x: 60; y: 60; width: 120; height: 90; clip: true
        Rectangle { x: -20; y: -20; width: 300; height: 300; color: "#c0a020" }
      }
      Label { x: 200; y: 10; width: 300; height: 60; size: 40; color: "white"; outline: "black"; text: "MMMM" }
      Item {
        objectName: "clip"; x: 30; y: 20; width: 620; height: 440; clip: %1; rotation: %2
        Item {
          objectName: "angelfish"; x: 260; y: 220
          Sprite { source: "Art/Fish/Angelfish/tail"; x: -75.0; y: -32.0; width: 49; height: 65
                   transformOrigin: Item.Right; opacity: 0.5; mirror: true; rotation: -13 }
          Sprite { source: "Art/Fish/Angelfish/body"; x: -51.0; y: -77.0; width: 113; height: 150; flash: 0.5 }
          Sprite { source: "Art/Fish/Angelfish/fin"; x: -15.0; y: 17.0; width: 44; height: 62; z: -1; presence: 0.8 }
        }
        Item {
          objectName: "whale"; x: 300; y: 330
          Sprite { source: "Art/Fish/Clownfish/body"; x: -550; y: -80; width: 1100; height: 160; mode: Picture.Stretch }
        }
        Item {
          objectName: "clownfish"; x: 330; y: 250; scale: 1.6; rotation: 25
          Sprite { source: "Art/Fish/Clownfish/body"; x: -60; y: -40; width: 120; height: 80 }
          Sprite { source: "Art/Fish/Angelfish/body"; x: -20; y: -60; width: 56; height: 75; z: 2 }
        }
        Item {
          objectName: "ghost"; x: 590; y: 60; opacity: 0.6
          Sprite { source: "Art/Fish/Angelfish/body"; x: -51.0; y: -77.0; width: 113; height: 150 }
        }
        Item {
          objectName: "over"; x: 420; y: 300
          Sprite { source: "Art/Fish/Angelfish/body"; x: -51.0; y: -77.0; width: 113; height: 150 }
        }
      }
      Rectangle { x: 240; y: 170; width: 260; height: 160; color: "#6040ff80" }
      Item {
        x: 120; y: 320; width: 200; height: 120; clip: true; rotation: 12
        Sprite { source: "Art/Fish/Clownfish/body"; x: -20; y: 10; width: 240; height: 160 }
      }
    })";

// Through OpenGL the layers show what items drawing whole rectangles show: which pictures, in which order, each where
// it lies, faded as much, clipped by a clip of the items above, square or turned, a second layer over the first's
// cores, and Qt's items under and over them; again once a fish has moved, faded and come nearer, which writes only its
// quads again; and once the items above the layers fade, which the layers' cores, drawn without blending, must not
// be drawn under.
TEST_P(SpriteDrawTest, TheLayerDrawsThePicturesAsItemsDrawingTheirWholeRectanglesDo) {
  struct Case {
    const char* what;
    bool clip;
    int rotation;
  };
  const std::vector<const char*> first = {"angelfish", "whale", "clownfish", "ghost"};
  const std::vector<const char*> all = {"angelfish", "whale", "clownfish", "ghost", "over"};
  for (const Case& test : {Case{"open", false, 0}, Case{"clipped", true, 0}, Case{"clipped and turned", true, 7}}) {
    SCOPED_TRACE(test.what);
    Node& scene = Make(QString(kTwoFish).arg(test.clip ? "true" : "false").arg(test.rotation).toStdString());
    Node& clip = scene.Child("clip");
    ExpectContextOfKind(Shown(scene));
    const auto show_items = [&](bool shown) {
      for (const char* name : all) clip.Child(name).SetActive(shown);
    };
    show_items(false);
    const QImage neither = Drawn();
    show_items(true);
    const QImage items = Drawn();

    ui::SpriteLayerItem& layer_item = LayerItemOver(clip);
    std::vector<Id> fish;
    for (const char* name : first) {
      AddPictures(layer_item, SpriteLayer::kLayer, clip.Child(name));
      fish.push_back(layer_item.Layer().Children(SpriteLayer::kLayer).back());
    }
    ui::SpriteLayerItem& second_layer = LayerItemOver(clip);
    AddPictures(second_layer, SpriteLayer::kLayer, clip.Child("over"));
    show_items(false);
    layer_item.Changed();
    second_layer.Changed();
    const QImage layers = Drawn();
    EXPECT_EQ(layer_item.DrawnPictures(), 7u);
    size_t cores = 0;
    for (const auto& picture : layer_item.LastDrawn()) cores += picture.core.empty() ? 0 : 1;
    EXPECT_GE(cores, 3u) << "the opaque bodies draw their cores";
    ASSERT_EQ(second_layer.LastDrawn().size(), 1u);
    EXPECT_FALSE(second_layer.LastDrawn()[0].core.empty());
    // Nothing is drawn without the pictures, so that the comparison cannot pass on a bare sea.
    EXPECT_GT(Differing(items, neither), 0.01);
    EXPECT_LT(Differing(items, layers), 0.0005);

    // The clownfish moves, fades a little and comes before the ghost; the angelfish's tail straightens.
    Node& clownfish = clip.Child("clownfish");
    clownfish.Item().setPosition({360, 200});
    clownfish.Item().setOpacity(0.9);
    clownfish.Item().setZ(1);
    {
      SpriteLayer::Entry& entry = layer_item.Layer().Edit(fish[2]);
      entry.place = {360, 200};
      entry.opacity = 0.9f;
      entry.z = 1;
    }
    Node& tail = *clip.Child("angelfish").Children().front();
    tail.Item().setRotation(10);
    layer_item.Layer().Edit(layer_item.Layer().Children(fish[0]).front()).rotation = 10;
    layer_item.Changed();
    const QImage moved_layers = Drawn();
    // The items above fade after the layers have worked out their cores.
    clip.Item().setOpacity(0.7);
    const QImage faded_layers = Drawn();
    layer_item.setVisible(false);
    second_layer.setVisible(false);
    show_items(true);
    const QImage faded_items = Drawn();
    clip.Item().setOpacity(1);
    const QImage moved_items = Drawn();
    EXPECT_GT(Differing(items, moved_items), 0.002);
    EXPECT_LT(Differing(moved_items, moved_layers), 0.0005);
    EXPECT_GT(Differing(moved_items, faded_items), 0.01);
    EXPECT_LT(Differing(faded_items, faded_layers), 0.0005);
    scene.Destroy();
  }
}

// Each pixel under an opaque core is filled once: the core's own, drawn without blending, and no picture farther off
// or the core's own picture over it again; a picture faded, or the cores turned off, fills its whole outline.
// OpenGL ES counts no samples, only whether any passed: the fill is counted on the desktop's contexts.
class SpriteDrawFill : public SpriteDrawTest {};

TEST_P(SpriteDrawFill, APixelUnderANearerOpaqueCoreIsFilledOnce) {
  Node& scene = Make(R"(
    Item {
      width: 400; height: 300
      Sprite { objectName: "body"; source: "Art/Fish/Angelfish/body"; x: 100; y: 50; width: 113; height: 150 }
    })");
  QQuickWindow& window = Shown(scene);
  ui::SpriteLayerItem& layer_item = LayerItemOver(scene);
  SpriteLayer& layer = layer_item.Layer();
  Node& body = scene.Child("body");
  const Id far = layer.Add(SpriteLayer::kLayer, EntryOf(body));
  const Id near = layer.Add(SpriteLayer::kLayer, EntryOf(body));
  for (const Id id : {far, near}) {
    layer_item.SetLook(
        id, {.artwork = ui::PictureLibrary::Get().Find("Art/Fish/Angelfish/body"), .mode = ui::PictureItem::Fit});
  }
  body.SetActive(false);
  FilledCount filled(window);

  struct Case {
    const char* what;
    bool two;
    float near_opacity;
    bool cores;
    // How many outlines' and how many cores' areas the frame fills.
    int outlines;
    int cores_less;
  };
  const Case cases[] = {
      {"alone", false, 1, true, 1, 0},
      {"under another", true, 1, true, 2, 1},
      {"under a faded one", true, 0.5f, true, 2, 0},
      {"without cores", true, 1, false, 2, 0},
      {"with cores again", true, 1, true, 2, 1},
  };
  // The core's area, as the layer draws it with the cores on.
  qreal core = 0;
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    layer.Edit(near).visible = test.two;
    layer.Edit(near).opacity = test.near_opacity;
    ui::SpriteLayerItem::DrawCores(test.cores);
    layer_item.Changed();
    Drawn();
    const std::vector<ui::SpriteLayerItem::Drawn> drawn = layer_item.LastDrawn();
    ASSERT_EQ(drawn.size(), test.two ? 2u : 1u);
    const qreal outline = drawn[0].filled;
    ASSERT_EQ(drawn[0].core.empty(), !test.cores);
    if (test.cores) core = AreaOf(drawn[0].core);
    ASSERT_GT(core, 0.2 * outline);
    const qreal expected = test.outlines * outline - test.cores_less * core;
    // The outline's edges are filled where a pixel's middle lies inside: a few hundred pixels either way.
    EXPECT_NEAR(filled.samples, expected, 0.04 * outline) << "outline " << outline << ", core " << core;
  }
  ui::SpriteLayerItem::DrawCores(true);
}

INSTANTIATE_TEST_SUITE_P(Contexts, SpriteDrawTest, testing::Values(Context::Compatibility, Context::Core, Context::Es),
                         NameOf);
INSTANTIATE_TEST_SUITE_P(Contexts, SpriteDrawFill, testing::Values(Context::Compatibility, Context::Core), NameOf);

}  // namespace
}  // namespace coral

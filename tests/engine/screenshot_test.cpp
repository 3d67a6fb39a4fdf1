// The pictures that tests save: each drawn alike is kept once, and each name still shows what was drawn under it.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <QColor>
#include <QImage>
#include <QSize>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/format.h"
#include "engine/engine.h"
#include "tests/harness/engine/engine_test.h"

namespace coral {
namespace {

std::string Contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ScreenshotTest : public test::EngineTest {};

// A frame asked of the window is drawn, and its drawing is told, once the window shows; a window that shows nothing
// draws nothing, and the wait for it gives up.
TEST_F(ScreenshotTest, AFrameAskedOfAShownWindowIsDrawn) {
  Make("Rectangle { width: 1920; height: 1080; color: \"#204060\" }");
  EXPECT_FALSE(Engine::Get().Draw()) << "a window not shown yet";
  Engine::Get().ShowWindow(960, 540);
  EXPECT_TRUE(Engine::Get().Draw());
  EXPECT_TRUE(Engine::Get().Draw()) << "and the next";
  const QImage picture = Engine::Get().Screenshot();
  EXPECT_EQ(picture.size(), QSize(960, 540));
  EXPECT_EQ(picture.pixelColor(480, 270), QColor("#204060"));
}

TEST_F(ScreenshotTest, PicturesDrawnAlikeAreOneFileAndAPictureSavedAgainLeavesTheOthersAsTheyWere) {
  Node& made = Make(R"(
    Item {
      width: 1920; height: 1080
      Rectangle { objectName: "panel"; x: 100; y: 100; width: 600; height: 400; color: "#1668c4" }
    })");
  Step();
  const std::filesystem::path first = Screenshot("ScreenshotTest-first");
  const std::filesystem::path second = Screenshot("ScreenshotTest-second");
  EXPECT_TRUE(std::filesystem::equivalent(first, second));
  const std::string drawn = Contents(second);

  made.Child("panel").SetActive(false);
  Step();
  const std::filesystem::path other = Screenshot("ScreenshotTest-first");
  EXPECT_FALSE(std::filesystem::equivalent(other, second));
  EXPECT_NE(Contents(other), drawn);
  // The name saved again got a file of its own: the picture that shared its file is the one first drawn.
  EXPECT_EQ(Contents(second), drawn);
}

// Whether a file of the folder was written since the last call: the folder's writes, as the kernel reports them.
class Writes {
 public:
  explicit Writes(const std::filesystem::path& folder) : watch_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (watch_ < 0 || inotify_add_watch(watch_, folder.c_str(), IN_MODIFY | IN_CLOSE_WRITE) < 0) {
      throw std::runtime_error("cannot watch " + folder.string());
    }
  }
  Writes(const Writes&) = delete;
  Writes& operator=(const Writes&) = delete;
  ~Writes() { close(watch_); }

  bool Any() {
    bool any = false;
    std::array<char, 4096> events{};
    while (read(watch_, events.data(), events.size()) > 0) any = true;
    return any;
  }

 private:
  int watch_;
};

// A picture drawn alike is looked up before it is encoded: its second name is made without writing a byte.
TEST_F(ScreenshotTest, APictureDrawnAlikeIsNotEncodedAgain) {
  // Drawn by no run before, so that the first is encoded here.
  std::random_device random;
  const auto color = static_cast<int64_t>(random() & 0xffffffU);
  const auto width = static_cast<int64_t>(100 + (random() % 1000));
  Make(Format(R"(
    Item {{
      width: 1920; height: 1080
      Rectangle {{ x: 300; y: 200; width: {0}; height: 500; color: "#{1:X6}" }}
    }})",
              width, color));
  Step();
  Writes writes(test::ScreensFolder());
  const std::filesystem::path first = Screenshot("ScreenshotTest-encoded");
  EXPECT_TRUE(writes.Any());
  const std::filesystem::path again = Screenshot("ScreenshotTest-linked");
  EXPECT_FALSE(writes.Any());
  EXPECT_TRUE(std::filesystem::equivalent(first, again));
}

// Pictures that differ only in their shape, or in one corner's pixels, are files of their own.
TEST_F(ScreenshotTest, PicturesThatDifferAnywhereAreFilesOfTheirOwn) {
  Node& made = Make(R"(
    Item {
      width: 1920; height: 1080
      Rectangle { objectName: "corner"; x: 1917; y: 1077; width: 3; height: 3; color: "#16c468"; visible: false }
    })");
  Step();
  const std::filesystem::path plain = Screenshot("ScreenshotTest-plain");
  struct Change {
    const char* name;
    std::function<void()> make;
    std::function<void()> undo;
  };
  const std::vector<Change> changes = {
      {"corner", [&] { made.Child("corner").SetActive(true); }, [&] { made.Child("corner").SetActive(false); }},
      // The same pixels, turned: as many bytes, all alike.
      {"upright", [&] { ResizeWindow(1080, 1920); }, [&] { ResizeWindow(1920, 1080); }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    change.make();
    Step();
    const std::filesystem::path other = Screenshot(std::string("ScreenshotTest-") + change.name);
    EXPECT_FALSE(std::filesystem::equivalent(other, plain));
    EXPECT_NE(Contents(other), Contents(plain));
    change.undo();
    Step();
  }
}

}  // namespace
}  // namespace coral

// The game started with no display to open its window on, or with one that is not there: it ends with one line that
// names a way to play on a virtual display, and that way starts the sandbox as well as the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "tests/support/child_process.h"
#include "tests/support/folders.h"

namespace coral {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int kNoDisplayExitCode = 1;

TEST(NoDisplay, TheGameAdvisesTheVirtualDisplayThatPlayingTakes) {
  const test::TempFolder temp;
  struct Case {
    const char* what;
    const char* display;
  };
  // No display at all, and a display named that no server answers.
  for (const Case& setting : {Case{"none", ""}, Case{"not there", ":4321"}}) {
    SCOPED_TRACE(setting.what);
    const fs::path out = temp.Path() / "out";
    const fs::path err = temp.Path() / "err";
    test::ChildProcess game(test::BuildFolder() / "bin/coral", {"--data-dir", (temp.Path() / "data").string()}, out,
                            err, {{"DISPLAY", setting.display}, {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}});
    EXPECT_EQ(game.Wait(30s), kNoDisplayExitCode);
    const std::string said = test::ReadWholeFile(err);
    EXPECT_NE(said.find("coral: there is no display"), std::string::npos) << said;
    EXPECT_NE(said.find("xvfb-run -a scripts/play"), std::string::npos) << said;
    EXPECT_EQ(said.find("bin/coral"), std::string::npos) << said;
  }
}

}  // namespace
}  // namespace coral

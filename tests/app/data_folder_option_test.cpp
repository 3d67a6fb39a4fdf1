// The game started with a data folder it cannot keep its files in: like every other bad argument, it ends at once
// with one line that says what is wrong and the exit code 2, and leaves nothing behind.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/folders.h"

namespace coral {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int kUsageExitCode = 2;

TEST(DataFolderOption, AFolderTheGameCannotKeepItsFilesInEndsWithOneLineAndCode2) {
  const test::TempFolder temp;
  const fs::path file = temp.Path() / "notes.txt";
  std::ofstream(file) << "not a folder";
  // A superuser writes in any folder whatever its permissions, but not in the kernel's own.
  const bool superuser = geteuid() == 0;
  const fs::path locked = superuser ? fs::path("/sys") : temp.Path() / "locked";
  if (!superuser) {
    fs::create_directory(locked);
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
  }
  ASSERT_TRUE(fs::is_directory(locked));

  struct Case {
    std::string folder;
    std::string says;
  };
  const Case cases[] = {
      {"", "--data-dir must name a folder"},
      {file.string(), "it is a file, not a folder"},
      {(file / "data").string(), file.string() + " is a file, not a folder"},
      {locked.string(), "cannot write in it"},
      {(locked / "data").string(), "cannot make it"},
  };
  for (const Case& bad : cases) {
    SCOPED_TRACE(bad.folder);
    const fs::path out = temp.Path() / "out";
    const fs::path err = temp.Path() / "err";
    test::ChildProcess game(test::BuildFolder() / "bin/coral", {"--data-dir", bad.folder}, out, err,
                            {{"QT_QPA_PLATFORM", "offscreen"}});
    EXPECT_EQ(game.Wait(20s), kUsageExitCode);
    const std::string said = test::ReadWholeFile(err);
    EXPECT_TRUE(said.starts_with("coral: ")) << said;
    EXPECT_NE(said.find(bad.says), std::string::npos) << said;
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    EXPECT_EQ(test::ReadWholeFile(out), "");
  }
  // Nothing was made beside or in place of the file, nor left in the folder that could be read.
  EXPECT_TRUE(fs::is_regular_file(file));
  EXPECT_FALSE(fs::exists(locked / "data"));
  if (!superuser) fs::permissions(locked, fs::perms::owner_all);
}

}  // namespace
}  // namespace coral

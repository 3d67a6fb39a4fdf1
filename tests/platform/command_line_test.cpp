#include "platform/command_line.h"

#include <gtest/gtest.h>

#include "tests/support/folders.h"

namespace coral::test {
namespace {

namespace fs = std::filesystem;

const ProgramUsage kUsage{.name = "coral", .options = {{"data-dir", "DIR", "keep files here"}}};

// The check of a folder makes it, and leaves nothing in it; without the option the fallback is the folder.
TEST(CommandLine, AFolderOptionMakesTheFolderAndLeavesItEmpty) {
  const TempFolder temp;
  const fs::path given = temp.Path() / "new" / "data";
  EXPECT_EQ(CommandLine(kUsage, {"--data-dir", given.string()}).GetFolder("data-dir", temp.Path() / "unused"), given);
  EXPECT_TRUE(fs::is_directory(given));
  EXPECT_TRUE(fs::is_empty(given));
  EXPECT_FALSE(fs::exists(temp.Path() / "unused"));

  const fs::path fallback = temp.Path() / "fallback";
  EXPECT_EQ(CommandLine(kUsage, {}).GetFolder("data-dir", fallback), fallback);
  EXPECT_TRUE(fs::is_empty(fallback));
}

}  // namespace
}  // namespace coral::test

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

// Sizes and insets: exactly so many whole numbers within their range, or one line that says the form.
TEST(CommandLine, SeveralNumbersInOneOptionAreAllThereAndInRangeOrRefused) {
  const ProgramUsage usage{.name = "coral", .options = {{"window", "WIDTHxHEIGHT", "the window's size"}}};
  const auto get = [&](const std::string& value) {
    return CommandLine(usage, {"--window", value}).GetInts("window", 2, 'x', 1, 10000, "WIDTHxHEIGHT");
  };
  EXPECT_EQ(get("2400x1080"), (std::vector<int>{2400, 1080}));
  EXPECT_EQ(CommandLine(usage, {}).GetInts("window", 2, 'x', 1, 10000, "WIDTHxHEIGHT"), std::nullopt);
  for (const char* bad : {"2400", "2400x", "x1080", "2400x1080x3", "0x1080", "2400x10001", "wide x tall", ""}) {
    SCOPED_TRACE(bad);
    try {
      get(bad);
      ADD_FAILURE() << "taken";
    } catch (const UsageError& error) {
      EXPECT_STREQ(error.what(), "--window must be WIDTHxHEIGHT, whole numbers from 1 to 10000");
    }
  }
}

}  // namespace
}  // namespace coral::test

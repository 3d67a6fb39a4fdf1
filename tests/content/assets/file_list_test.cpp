#include "content/assets/file_list.h"

#include <gtest/gtest.h>

#include "tests/support/test_log.h"

namespace coral {
namespace {

std::vector<std::string> Names(const FileList& list) {
  std::vector<std::string> names;
  for (const FileNode& node : list.nodes) names.push_back(ArchiveFileName(node) + ":" + std::to_string(node.length));
  return names;
}

// A list's lines: archive lines are taken, every other line is passed over, in the list from outside and in the one on
// the device alike.
TEST(FileLists, TakeTheArchiveLinesAndPassOverTheRest) {
  const std::string text =
      "#1.0.0.0#Android#Hall#Hall\n"
      "\n"
      "ui|ABC|10\n"
      "short|XYZ\n"
      "hash#in|DEF|3\n"
      "long|GHI|many\n"
      "art/sea|JKL|0|extra\n";
  for (const bool strict : {true, false}) {
    SCOPED_TRACE(strict);
    std::string error;
    EXPECT_EQ(Names(ParseFileList(text, strict, &error)),
              (std::vector<std::string>{"ui_ABC.bundle:10", "art/sea_JKL.bundle:0"}));
    EXPECT_EQ(error, "");
  }
}

// What a list from outside may not say empties it, with the reason; the list on the device only loses that line.
TEST(FileLists, AListFromOutsideThatNamesAnUnsafePathATwiceOrANegativeLengthIsMalformed) {
  struct Case {
    std::string line;
    std::string error;
  };
  const Case cases[] = {
      {"../up|ABC|1", "the file list names the archive \"../up|ABC|1\", which is no safe path"},
      {"ui|ABC|4", "the file list names the archive ui twice"},
      {"minus|ABC|-1", "the file list gives the archive \"minus|ABC|-1\" a length below 0"},
  };
  test::AllowError("no safe path");
  for (const Case& bad : cases) {
    SCOPED_TRACE(bad.line);
    const std::string text = "ui|ABC|10\n" + bad.line + "\nart|DEF|2\n";
    std::string error;
    EXPECT_TRUE(ParseFileList(text, true, &error).nodes.empty());
    EXPECT_EQ(error, bad.error);
    EXPECT_EQ(Names(ParseFileList(text, false)), (std::vector<std::string>{"ui_ABC.bundle:10", "art_DEF.bundle:2"}));
  }
  std::string error;
  EXPECT_TRUE(ParseFileList("#header\n", true, &error).nodes.empty());
  EXPECT_EQ(error, "the file list names no archive");
  EXPECT_TRUE(ParseFileList("", false, &error).nodes.empty());
}

}  // namespace
}  // namespace coral

#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "tests/support/file_size_limit.h"
#include "tests/support/folders.h"

namespace coral::test {
namespace {

namespace fs = std::filesystem;

mode_t ModeOf(const fs::path& file) {
  struct stat status {};
  EXPECT_EQ(stat(file.c_str(), &status), 0);
  return status.st_mode & 0777;
}

size_t CountEntries(const fs::path& folder) {
  return static_cast<size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST(Files, AnAtomicWriteReplacesTheFileWholeAndLeavesNothingBehind) {
  const TempFolder temp;
  const fs::path file = temp.Path() / "new" / "folder" / "tables.json";
  WriteFileAtomically(file, "first");
  EXPECT_EQ(ReadFile(file), "first");
  WriteFileAtomically(file, std::string(100'000, 'x'));
  EXPECT_EQ(ReadFile(file), std::string(100'000, 'x'));
  WriteFileAtomically(file, "");
  EXPECT_EQ(ReadFile(file), "");
  EXPECT_EQ(CountEntries(file.parent_path()), 1u);
  EXPECT_EQ(ReadFile(temp.Path() / "missing"), std::nullopt);
  EXPECT_EQ(ReadFile(temp.Path()), std::nullopt);
}

TEST(Files, AWriteThatFailsHalfWayKeepsTheOldFile) {
  const TempFolder temp;
  const fs::path file = temp.Path() / "preferences.ini";
  WriteFileAtomically(file, "old");
  {
    const FileSizeLimit limit(4096);
    EXPECT_THROW(WriteFileAtomically(file, std::string(64 * 1024, 'n')), fs::filesystem_error);
  }
  EXPECT_EQ(ReadFile(file), "old");
  EXPECT_EQ(CountEntries(temp.Path()), 1u) << "the temporary file is left";
}

TEST(Files, OwnerOnlyFilesAreMadeReadableByTheOwnerAlone) {
  const TempFolder temp;
  const fs::path file = temp.Path() / "secret";
  WriteFileAtomically(file, "a");
  fs::permissions(file, fs::perms::all);
  WriteFileAtomically(file, "b", FileAccess::OwnerOnly);
  EXPECT_EQ(ModeOf(file), 0600u);
  AppendToFile(file, "c");
  EXPECT_EQ(ReadFile(file), "bc");
  EXPECT_EQ(ModeOf(file), 0600u);
  EXPECT_THROW(AppendToFile(temp.Path() / "no" / "folder", "x"), fs::filesystem_error);
}

TEST(Files, OnlyPlainRelativeNamesStayBelowTheirFolder) {
  for (const std::string_view safe : {"a", "ui/lobby.qml", "fish/shark_01.png", "\xE7\x8F\x8A.txt", "..a/b.."}) {
    EXPECT_TRUE(IsSafeRelativePath(safe)) << safe;
  }
  for (const std::string_view unsafe :
       {"", "/etc/passwd", "../secret", "a/../../b", "a/./b", "a//b", "a/", ".", "..", "a\\..\\b", "a\nb", "a\tb"}) {
    EXPECT_FALSE(IsSafeRelativePath(unsafe)) << unsafe;
  }
  EXPECT_FALSE(IsSafeRelativePath(std::string_view("a\0b", 3)));
}

}  // namespace
}  // namespace coral::test

/*
 * Exercises file writing, appending, reading, place clearing and relative path checking on the
 * real file system. The tests that touch files work below a TempFolder and compare what ReadFile
 * gives back with what was written. They also count folder entries, since a temporary file left by
 * an atomic write shows up as one entry too many. Failed writes are provoked with a size limit or
 * a missing folder, and are expected as filesystem_error.
 */
#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "tests/support/file_size_limit.h"
#include "tests/support/folders.h"

namespace coral::test {
namespace {

namespace fs = std::filesystem;

// The mask drops the file type bits and keeps the nine permission bits, so a result compares
// directly with 0600 or 0666. When stat fails, the zeroed status yields 0.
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
  // The folder was made by the first write, so one entry after three writes means that no
  // temporary file stayed.
  EXPECT_EQ(CountEntries(file.parent_path()), 1u);
  EXPECT_EQ(ReadFile(temp.Path() / "missing"), std::nullopt);
  EXPECT_EQ(ReadFile(temp.Path()), std::nullopt);
}

TEST(Files, AWriteThatFailsHalfWayKeepsTheOldFile) {
  const TempFolder temp;
  const fs::path file = temp.Path() / "preferences.ini";
  WriteFileAtomically(file, "old");
  {
    // The write is 65536 bytes against a limit of 4096, so it breaks off after it has begun. The
    // block ends the limit before the old contents are checked.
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
  // Starting from 0777 shows that the 0600 below comes from the write and is not carried over from
  // the file it replaces.
  fs::permissions(file, fs::perms::all);
  WriteFileAtomically(file, "b", FileAccess::OwnerOnly);
  EXPECT_EQ(ModeOf(file), 0600u);
  AppendToFile(file, "c");
  EXPECT_EQ(ReadFile(file), "bc");
  EXPECT_EQ(ModeOf(file), 0600u);
  // The reason is the system's own, even with nothing to write.
  for (const std::string_view bytes : {"x", ""}) {
    try {
      AppendToFile(temp.Path() / "no" / "folder", bytes);
      ADD_FAILURE() << "written";
    } catch (const fs::filesystem_error& error) {
      EXPECT_EQ(error.code(), std::errc::no_such_file_or_directory) << bytes;
    }
  }
}

// Other files are made for whoever the process's mask lets read them, and no write keeps a descriptor open.
TEST(Files, OrdinaryFilesFollowTheMaskAndNoWriteLeavesADescriptorOpen) {
  const TempFolder temp;
  // The mask belongs to the whole process, so it is put back straight after the two writes. With 0
  // nothing is masked out, and the files show the mode they were asked for, 0666.
  const mode_t mask = umask(0);
  WriteFileAtomically(temp.Path() / "shared", "a");
  AppendToFile(temp.Path() / "log", "a");
  umask(mask);
  EXPECT_EQ(ModeOf(temp.Path() / "shared"), 0666u);
  EXPECT_EQ(ModeOf(temp.Path() / "log"), 0666u);

  const auto open_descriptors = [] { return CountEntries("/proc/self/fd"); };
  // Listing the descriptors opens one itself. It is in both counts, so the comparison still holds.
  const size_t before = open_descriptors();
  for (int i = 0; i < 20; ++i) {
    WriteFileAtomically(temp.Path() / "shared", std::to_string(i));
    AppendToFile(temp.Path() / "log", "b");
  }
  EXPECT_EQ(open_descriptors(), before);
}

// Two files written side by side in one folder, as the settings and the device's id may be, never meet half way.
TEST(Files, WritesSideBySideInOneFolderEachKeepTheirOwnFile) {
  const TempFolder temp;
  std::atomic<int> failures = 0;
  const auto write = [&](const std::string& name) {
    for (int i = 0; i < 300; ++i) {
      try {
        WriteFileAtomically(temp.Path() / name, name + std::to_string(i));
      } catch (const fs::filesystem_error&) {
        ++failures;
      }
    }
  };
  std::thread other(write, "a");
  write("b");
  other.join();
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(ReadFile(temp.Path() / "a"), "a299");
  EXPECT_EQ(ReadFile(temp.Path() / "b"), "b299");
  EXPECT_EQ(CountEntries(temp.Path()), 2u);
}

// A folder where a file is to go makes way, whatever it holds; a link to a folder, and a file, stay.
TEST(Files, OnlyAFolderMakesWayForAFile) {
  const TempFolder temp;
  WriteFileAtomically(temp.Path() / "folder" / "inside" / "file", "x");
  ClearPlaceForFile(temp.Path() / "folder");
  EXPECT_FALSE(fs::exists(temp.Path() / "folder"));

  WriteFileAtomically(temp.Path() / "kept" / "file", "x");
  fs::create_directory_symlink(temp.Path() / "kept", temp.Path() / "link");
  ClearPlaceForFile(temp.Path() / "link");
  ClearPlaceForFile(temp.Path() / "kept" / "file");
  // Nothing is at this path, and the call has to return without throwing.
  ClearPlaceForFile(temp.Path() / "missing");
  EXPECT_TRUE(fs::is_symlink(temp.Path() / "link"));
  EXPECT_EQ(ReadFile(temp.Path() / "kept" / "file"), "x");
}

TEST(Files, OnlyPlainRelativeNamesStayBelowTheirFolder) {
  for (const std::string_view safe :
       {"a", "ui/lobby.qml", "fish/shark_01.png", "\xE7\x8F\x8A.txt", "..a/b..", "a b/~c"}) {
    EXPECT_TRUE(IsSafeRelativePath(safe)) << safe;
  }
  for (const std::string_view unsafe :
       {"", "/etc/passwd", "../secret", "a/../../b", "a/./b", "a//b", "a/", ".", "..", "a\\..\\b", "a\nb", "a\tb"}) {
    EXPECT_FALSE(IsSafeRelativePath(unsafe)) << unsafe;
  }
  // The length is given because a plain literal would end at the NUL and be read as the harmless
  // name "a".
  EXPECT_FALSE(IsSafeRelativePath(std::string_view("a\0b", 3)));
}

}  // namespace
}  // namespace coral::test

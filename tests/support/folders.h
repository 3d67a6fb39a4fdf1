// Where tests find their inputs and keep their scratch files.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace coral::test {

std::filesystem::path SourceFolder();
std::filesystem::path BuildFolder();
// Where the running test saves its pictures: build/<preset>/screens/<suite>.<test>/, made when missing. A folder of
// each test's own, as tests that run side by side open the same screens, and a name that two wrote would hold
// whichever came last.
std::filesystem::path ScreensFolder();

// Pictures that tests draw alike (most flows open the login screen and the lobby) are kept once, in
// build/<preset>/screens-shared/ under `key`, a hash of the picture's pixels that names it alone. A picture of a key
// that a test of this build kept before becomes a second name of that one (`LinkSharedPicture`, true), so that it is
// neither encoded nor written again; otherwise the test saves it at `file` and keeps it under its key for the tests
// after it (`SharePicture`). Each name still opens as a picture of its own.
bool LinkSharedPicture(const std::filesystem::path& file, std::string_view key);
void SharePicture(const std::filesystem::path& file, std::string_view key);
// Makes way for a picture about to be saved at `file`: a name that shares its picture with others is taken away
// first, so that the new picture is written into a file of its own and theirs stay as they are.
void ClearPicture(const std::filesystem::path& file);

// The words that start a program: the program itself, or, when this build is for another processor and the program is
// one of the build's own, its emulator's words before it.
std::vector<std::string> StartWords(const std::filesystem::path& program);

// A new, empty folder that is removed with this object.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace coral::test

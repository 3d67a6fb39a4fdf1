// Where tests find their inputs and keep their scratch files.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace coral::test {

std::filesystem::path SourceFolder();
std::filesystem::path BuildFolder();
// Where the running test saves its pictures: build/<preset>/screens/<suite>.<test>/, made when missing. A folder of
// each test's own, as tests that run side by side open the same screens, and a name that two wrote would hold
// whichever came last.
std::filesystem::path ScreensFolder();

// Pictures that tests draw alike (most flows open the login screen and the lobby) are kept once: a picture saved at
// `file` becomes a second name of the same picture saved before by any test of this build, which
// build/<preset>/screens-shared/ holds under its contents' hash. Each name still opens as a picture of its own.
void SharePicture(const std::filesystem::path& file);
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

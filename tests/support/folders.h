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

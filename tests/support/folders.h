// Where tests find their inputs and keep their scratch files.
#pragma once

#include <filesystem>

namespace coral::test {

std::filesystem::path SourceFolder();
std::filesystem::path BuildFolder();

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

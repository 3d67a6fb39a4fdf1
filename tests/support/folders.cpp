#include "tests/support/folders.h"

#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>

namespace coral::test {

std::filesystem::path SourceFolder() { return CORAL_SOURCE_DIR; }
std::filesystem::path BuildFolder() { return CORAL_BUILD_DIR; }

std::vector<std::string> StartWords(const std::filesystem::path& program) {
  std::vector<std::string> words;
  if (program.parent_path() == BuildFolder() / "bin") {
    std::istringstream emulator(CORAL_EMULATOR);
    for (std::string word; emulator >> word;) words.push_back(word);
  }
  words.push_back(program.string());
  return words;
}

TempFolder::TempFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "coral-test-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace coral::test

#include "tests/support/folders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>

namespace coral::test {

std::filesystem::path SourceFolder() { return CORAL_SOURCE_DIR; }
std::filesystem::path BuildFolder() { return CORAL_BUILD_DIR; }

std::filesystem::path ScreensFolder() {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "outside-tests";
  // A parameterised test's name holds slashes.
  std::ranges::replace(name, '/', '_');
  std::filesystem::path folder = BuildFolder() / "screens" / name;
  std::filesystem::create_directories(folder);
  return folder;
}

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

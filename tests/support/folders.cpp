#include "tests/support/folders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>

namespace coral::test {

std::filesystem::path SourceFolder() { return CORAL_SOURCE_DIR; }
std::filesystem::path BuildFolder() { return CORAL_BUILD_DIR; }

namespace {

// Where the tests' pictures go: beside the build's programs, unless a run of the same tests side by side with others
// names a folder of its own (CORAL_PICTURES_FOLDER), so that two runs of one test never write one file.
std::filesystem::path PicturesRoot() {
  const char* own = std::getenv("CORAL_PICTURES_FOLDER");
  return own && *own ? std::filesystem::path(own) : BuildFolder();
}

}  // namespace

std::filesystem::path ScreensFolder() {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "outside-tests";
  // A parameterised test's name holds slashes.
  std::ranges::replace(name, '/', '_');
  std::filesystem::path folder = PicturesRoot() / "screens" / name;
  std::filesystem::create_directories(folder);
  return folder;
}

namespace {

std::filesystem::path SharedPicture(std::string_view key) {
  const std::filesystem::path folder = PicturesRoot() / "screens-shared";
  std::filesystem::create_directories(folder);
  return folder / (std::string(key) + ".png");
}

}  // namespace

bool LinkSharedPicture(const std::filesystem::path& file, std::string_view key) {
  std::error_code error;
  // Named beside the picture and moved over it, so that its name never stands without a picture.
  std::filesystem::path beside = file;
  beside += ".shared";
  std::filesystem::remove(beside, error);
  // None kept under the key yet, or a folder that takes no second names.
  std::filesystem::create_hard_link(SharedPicture(key), beside, error);
  if (error) return false;
  std::filesystem::rename(beside, file, error);
  if (!error) return true;
  std::filesystem::remove(beside, error);
  return false;
}

void SharePicture(const std::filesystem::path& file, std::string_view key) {
  // The first of its kind gives the shared picture its bytes; one that another test kept meanwhile stays as it is.
  std::error_code ignored;
  std::filesystem::create_hard_link(file, SharedPicture(key), ignored);
}

void ClearPicture(const std::filesystem::path& file) {
  std::error_code ignored;
  std::filesystem::remove(file, ignored);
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

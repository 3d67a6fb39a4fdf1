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

std::filesystem::path ScreensFolder() {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "outside-tests";
  // A parameterised test's name holds slashes.
  std::ranges::replace(name, '/', '_');
  std::filesystem::path folder = BuildFolder() / "screens" / name;
  std::filesystem::create_directories(folder);
  return folder;
}

namespace {

std::string Contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// FNV-1a over the bytes: enough to name a picture, as a picture is only shared once its bytes are compared too.
std::string HashName(std::string_view bytes) {
  constexpr uint64_t kOffset = 14'695'981'039'346'656'037ULL;
  constexpr uint64_t kPrime = 1'099'511'628'211ULL;
  uint64_t hash = kOffset;
  for (const char byte : bytes) hash = (hash ^ static_cast<uint8_t>(byte)) * kPrime;
  std::ostringstream name;
  name << std::hex << hash << '-' << std::dec << bytes.size() << ".png";
  return name.str();
}

}  // namespace

void SharePicture(const std::filesystem::path& file) {
  const std::string bytes = Contents(file);
  const std::filesystem::path folder = BuildFolder() / "screens-shared";
  std::filesystem::create_directories(folder);
  const std::filesystem::path shared = folder / HashName(bytes);
  std::error_code error;
  // The first of its kind gives the shared picture its bytes.
  std::filesystem::create_hard_link(file, shared, error);
  // A folder that takes no second names keeps each copy; two pictures of one hash keep their own files.
  if (error != std::errc::file_exists || std::filesystem::equivalent(file, shared, error) ||
      Contents(shared) != bytes) {
    return;
  }
  // Named beside the picture and moved over it, so that its name never stands without a picture.
  std::filesystem::path beside = file;
  beside += ".shared";
  std::filesystem::remove(beside, error);
  std::filesystem::create_hard_link(shared, beside, error);
  if (!error) std::filesystem::rename(beside, file, error);
  if (error) std::filesystem::remove(beside, error);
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

// The pictures that tests save: each drawn alike is kept once, and each name still shows what was drawn under it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/harness/engine/engine_test.h"

namespace coral {
namespace {

std::string Contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ScreenshotTest : public test::EngineTest {};

TEST_F(ScreenshotTest, PicturesDrawnAlikeAreOneFileAndAPictureSavedAgainLeavesTheOthersAsTheyWere) {
  Node& made = Make(R"(
    Item {
      width: 1920; height: 1080
      Rectangle { objectName: "panel"; x: 100; y: 100; width: 600; height: 400; color: "#1668c4" }
    })");
  Step();
  const std::filesystem::path first = Screenshot("ScreenshotTest-first");
  const std::filesystem::path second = Screenshot("ScreenshotTest-second");
  EXPECT_TRUE(std::filesystem::equivalent(first, second));
  const std::string drawn = Contents(second);

  made.Child("panel").SetActive(false);
  Step();
  const std::filesystem::path other = Screenshot("ScreenshotTest-first");
  EXPECT_FALSE(std::filesystem::equivalent(other, second));
  EXPECT_NE(Contents(other), drawn);
  // The name saved again got a file of its own: the picture that shared its file is the one first drawn.
  EXPECT_EQ(Contents(second), drawn);
}

}  // namespace
}  // namespace coral

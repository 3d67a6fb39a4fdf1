/*
 * Stores preferences in a file and reads them back through a second Preferences object on the same
 * path, as a later run of the program would. Numbers that cannot be read give the caller's
 * fallback.
 */
#include "platform/preferences.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/files.h"
#include "tests/support/folders.h"

namespace coral::test {
namespace {

TEST(Preferences, KeepValuesAcrossRunsAndFallBackForWhatIsNoNumber) {
  const TempFolder temp;
  const auto file = temp.Path() / "preferences.ini";
  {
    // Save is not called here: the values reach the file when this object is destroyed at the end
    // of the block.
    Preferences preferences(file);
    EXPECT_FALSE(preferences.HasKey("music"));
    EXPECT_EQ(preferences.GetInt("music", 80), 80);
    preferences.SetInt("music", 35);
    preferences.SetFloat("volume", 0.1f);
    preferences.SetString("account", "\xE7\x8F\x8A\xE7\x91\x9A, 7");
    preferences.SetString("name", "not a number");
    preferences.SetString("gone", "x");
    preferences.DeleteKey("gone");
  }
  Preferences preferences(file);
  EXPECT_EQ(preferences.GetInt("music"), 35);
  EXPECT_EQ(preferences.GetFloat("volume"), 0.1f);
  EXPECT_EQ(preferences.GetString("account"), "\xE7\x8F\x8A\xE7\x91\x9A, 7");
  EXPECT_EQ(preferences.GetInt("name", -1), -1);
  EXPECT_EQ(preferences.GetFloat("name", 2.5f), 2.5f);
  EXPECT_EQ(preferences.GetString("missing", "fallback"), "fallback");
  EXPECT_FALSE(preferences.HasKey("gone"));
  // The largest float written with the digits of a double; it must not be taken for an overflow.
  preferences.SetString("largest", "3.4028234663852886e38");
  EXPECT_EQ(preferences.GetFloat("largest", 1.0f), std::numeric_limits<float>::max());
  // Fits a double but neither a float nor an int, so both getters fall back.
  preferences.SetString("music", "1e300");
  EXPECT_EQ(preferences.GetFloat("music", 1.0f), 1.0f);
  EXPECT_EQ(preferences.GetInt("music", 7), 7);
}

TEST(Preferences, SaveWritesTheFileAtOnce) {
  const TempFolder temp;
  const auto file = temp.Path() / "preferences.ini";
  Preferences preferences(file);
  preferences.SetInt("lastRoom", 3);
  preferences.Save();
  // The first object still exists, so the text can only have come from Save and not from its
  // destructor.
  EXPECT_NE(ReadFile(file).value_or("").find("lastRoom=3"), std::string::npos);
  EXPECT_EQ(Preferences(file).GetInt("lastRoom"), 3);
}

}  // namespace
}  // namespace coral::test

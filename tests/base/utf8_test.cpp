#include "base/utf8.h"

#include <gtest/gtest.h>

namespace coral::test {
namespace {

constexpr std::string_view kFffd = "\xEF\xBF\xBD";

std::string Fffd(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += kFffd;
  return text;
}

TEST(Utf8, RepairReplacesEachIllFormedPartOnce) {
  const struct {
    std::string_view bytes;
    std::string repaired;
  } cases[] = {
      {"plain", "plain"},
      {"\xE7\x8F\x8A\xE7\x91\x9A", "\xE7\x8F\x8A\xE7\x91\x9A"},
      {std::string_view("a\0b", 3), std::string("a\0b", 3)},
      {"\xC3", Fffd(1)},
      {"\xE2\x82"
       "A",
       Fffd(1) + "A"},
      {"\xC0\xAF", Fffd(2)},          // an overlong slash
      {"\xED\xA0\x80", Fffd(3)},      // a surrogate
      {"\xF4\x90\x80\x80", Fffd(4)},  // beyond U+10FFFF
      {"\xFF\xFE", Fffd(2)},
      {"\x80x", Fffd(1) + "x"},
      {"ok\xF0\x9F\x98", "ok" + Fffd(1)},  // an emoji cut short
  };
  for (const auto& [bytes, repaired] : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(bytes)));
    EXPECT_EQ(RepairUtf8(bytes), repaired);
    EXPECT_EQ(IsValidUtf8(bytes), bytes == repaired);
    EXPECT_TRUE(IsValidUtf8(RepairUtf8(bytes)));
  }
}

TEST(Utf8, CountsUtf16UnitsWithSupplementaryCharactersTwice) {
  const struct {
    std::string_view text;
    size_t units;
  } cases[] = {{"", 0},
               {"abc", 3},
               {"\xE7\x8F\x8A", 1},
               {"\xF0\x9F\x90\x9F", 2},
               {"a\xF0\x9F\x90\x9F"
                "b",
                4},
               {"\xFF", 1}};
  for (const auto& [text, units] : cases) EXPECT_EQ(Utf16Length(text), units) << text;
}

TEST(Utf8, Utf16RoundTripsAndRepairsLoneSurrogates) {
  const std::string text = "x\xE7\x8F\x8A\xF0\x9F\x90\x9F";
  EXPECT_EQ(ToUtf16(text), (std::u16string{u'x', 0x73CA, 0xD83D, 0xDC1F}));
  EXPECT_EQ(FromUtf16(ToUtf16(text)), text);
  EXPECT_EQ(FromUtf16(std::u16string{0xD83D, u'a'}), Fffd(1) + "a");
  EXPECT_EQ(FromUtf16(std::u16string{0xDC1F}), Fffd(1));
  EXPECT_EQ(FromCodePoints(U"\x110000"), Fffd(1));
}

TEST(Utf8, CutsEndBetweenCharactersWithinTheLimit) {
  const std::string fish = "\xF0\x9F\x90\x9F";  // 4 bytes, 2 units
  const std::string coral = "\xE7\x8F\x8A";     // 3 bytes, 1 unit
  const std::string text = "a" + fish + coral;
  EXPECT_EQ(CutToBytes(text, 0), "");
  EXPECT_EQ(CutToBytes(text, 4), "a");
  EXPECT_EQ(CutToBytes(text, 5), "a" + fish);
  EXPECT_EQ(CutToBytes(text, 100), text);
  EXPECT_EQ(CutToUtf16Units(text, 2), "a");
  EXPECT_EQ(CutToUtf16Units(text, 3), "a" + fish);
  EXPECT_EQ(CutToUtf16Units(text, 4), text);
  // What is cut is repaired like everything else that is read.
  EXPECT_EQ(CutToBytes("a\xFF", 10), "a" + Fffd(1));
  EXPECT_EQ(CutToBytes("a\xFF", 3), "a");
  EXPECT_EQ(StripBom("\xEF\xBB\xBFx"), "x");
}

}  // namespace
}  // namespace coral::test

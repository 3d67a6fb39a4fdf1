/*
 * Checks the conversions between UTF-8, UTF-16 and code points, and the cuts that shorten a text
 * to a limit. Ill-formed input is never refused: each bad part becomes U+FFFD, and lengths and
 * cuts count that replacement rather than the original bytes. Tables of cases walk the edges of
 * every encoded length, and many cases are converted back to show that well-formed text survives
 * unchanged.
 */
#include "base/utf8.h"

#include <gtest/gtest.h>

namespace coral::test {
namespace {

constexpr std::string_view kFffd = "\xEF\xBF\xBD";

// Repeats the replacement character, so that a case can state how many separate bad parts it
// expects.
std::string Fffd(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += kFffd;
  return text;
}

TEST(Utf8, RepairReplacesEachIllFormedPartOnce) {
  // A sequence cut short counts as one part: E2 82 before "A" gives one replacement. Bytes that
  // cannot begin any valid sequence count singly, so ED A0 80 gives three. Some literals are split
  // in two because a hex escape would take a following letter such as "A" or "b" as another digit.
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
    // Validity and repair must agree: a text is valid exactly when repairing it changes nothing.
    EXPECT_EQ(IsValidUtf8(bytes), bytes == repaired);
    EXPECT_TRUE(IsValidUtf8(RepairUtf8(bytes)));
  }
}

TEST(Utf8, CountsUtf16UnitsWithSupplementaryCharactersTwice) {
  // A character past U+FFFF needs a surrogate pair and counts as two. The lone FF counts as one,
  // the length of its replacement.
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
  // U+1F41F less 0x10000 is 0xF41F; its upper ten bits, 0x3D, are added to 0xD800 and its lower
  // ten, 0x1F, to 0xDC00.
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
  // The fish would end at byte 5, so a limit of 4 drops it whole instead of leaving part of it.
  EXPECT_EQ(CutToBytes(text, 4), "a");
  EXPECT_EQ(CutToBytes(text, 5), "a" + fish);
  EXPECT_EQ(CutToBytes(text, 100), text);
  // The same rule in units: "a" and the fish's pair need 3, and half a pair is not kept.
  EXPECT_EQ(CutToUtf16Units(text, 2), "a");
  EXPECT_EQ(CutToUtf16Units(text, 3), "a" + fish);
  EXPECT_EQ(CutToUtf16Units(text, 4), text);
  // What is cut is repaired like everything else that is read.
  EXPECT_EQ(CutToBytes("a\xFF", 10), "a" + Fffd(1));
  // The limit applies to the repaired text: "a" and the three bytes of U+FFFD make 4, although the
  // input has only 2 bytes.
  EXPECT_EQ(CutToBytes("a\xFF", 3), "a");
  EXPECT_EQ(StripBom("\xEF\xBB\xBFx"), "x");
}

// Each range of lead bytes at its first and last character, and the bytes just outside what its second byte allows.
TEST(Utf8, EachRangeReadsItsEndsAndRefusesTheirNeighbours) {
  const struct {
    std::string_view bytes;
    std::u32string read;
  } cases[] = {
      {"\x7F", U"\x7F"},
      {"\xC1\xBF", U"\xFFFD\xFFFD"},  // an overlong U+007F
      {"\xC2\x80", U"\x80"},
      {"\xC2\x7F", U"\xFFFD\x7F"},
      {"\xC2\xC0", U"\xFFFD\xFFFD"},
      {"\xDF\xBF", U"\x7FF"},
      {"\xE0\x9F\xBF", U"\xFFFD\xFFFD\xFFFD"},  // an overlong U+07FF
      {"\xE0\xA0\x80", U"\x800"},
      {"\xE1\x80\x80", U"\x1000"},
      {"\xE1\x80\x7F", U"\xFFFD\x7F"},
      {"\xED\x9F\xBF", U"\xD7FF"},
      {"\xEE\x80\x80", U"\xE000"},
      {"\xEF\xBF\xBF", U"\xFFFF"},
      {"\xEF\xBF\xC0", U"\xFFFD\xFFFD"},
      {"\xF0\x8F\xBF\xBF", U"\xFFFD\xFFFD\xFFFD\xFFFD"},  // an overlong U+FFFF
      {"\xF0\x90\x80\x80", U"\x10000"},
      {"\xF1\x80\x80\x80", U"\x40000"},
      {"\xF4\x8F\xBF\xBF", U"\x10FFFF"},
      {"\xF5\x80\x80\x80", U"\xFFFD\xFFFD\xFFFD\xFFFD"},
  };
  for (const auto& [bytes, read] : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(bytes)));
    EXPECT_EQ(ToCodePoints(bytes), read);
    // Reading a bad byte loses which byte it was, so only the cases without a replacement can be
    // written back to the same bytes.
    if (read.find(U'\xFFFD') == std::u32string::npos) {
      EXPECT_EQ(FromCodePoints(read), bytes);
    }
  }
}

// Surrogates, D800 to DFFF, and numbers past 10FFFF are not characters, so they are written as
// U+FFFD, while their nearest valid neighbours are kept.
TEST(Utf8, WritingKeepsEachLengthToItsRangeAndReplacesWhatIsNoCharacter) {
  const struct {
    char32_t code_point;
    std::string_view bytes;
    size_t units;
  } cases[] = {
      {0x7F, "\x7F", 1},
      {0x80, "\xC2\x80", 1},
      {0x7FF, "\xDF\xBF", 1},
      {0x800, "\xE0\xA0\x80", 1},
      {0xD7FF, "\xED\x9F\xBF", 1},
      {0xD800, kFffd, 1},
      {0xDFFF, kFffd, 1},
      {0xE000, "\xEE\x80\x80", 1},
      {0xFFFF, "\xEF\xBF\xBF", 1},
      {0x10000, "\xF0\x90\x80\x80", 2},
      {0x10FFFF, "\xF4\x8F\xBF\xBF", 2},
      {0x110000, kFffd, 1},
  };
  for (const auto& [code_point, bytes, units] : cases) {
    SCOPED_TRACE(static_cast<uint32_t>(code_point));
    EXPECT_EQ(FromCodePoints(std::u32string(1, code_point)), bytes);
    EXPECT_EQ(Utf16Length(bytes), units);
    // One unit holds any character up to U+FFFF; a character that needs a pair leaves nothing.
    EXPECT_EQ(CutToUtf16Units(bytes, 1), units == 1 ? bytes : "");
    EXPECT_EQ(FromUtf16(ToUtf16(bytes)), bytes);
  }
  // The first and last supplementary characters use the two ends of both surrogate ranges.
  EXPECT_EQ(ToUtf16("\xF0\x90\x80\x80"), (std::u16string{0xD800, 0xDC00}));
  EXPECT_EQ(ToUtf16("\xF4\x8F\xBF\xBF"), (std::u16string{0xDBFF, 0xDFFF}));
}

TEST(Utf8, OnlyAHighSurrogateBeforeALowOneMakesAPair) {
  // The cases put units from just outside the ranges beside real surrogates: D7FF is one below the
  // high ones, and E000 is one above the low ones. Two surrogates that make no pair are replaced
  // one by one.
  const struct {
    std::u16string units;
    std::u32string read;
  } cases[] = {
      {{0xD7FF, 0xDC00}, U"\xD7FF\xFFFD"}, {{0xD800, 0xDC00}, U"\x10000"},      {{0xDBFF, 0xDFFF}, U"\x10FFFF"},
      {{0xDC00, 0xDC00}, U"\xFFFD\xFFFD"}, {{0xD800, 0xDBFF}, U"\xFFFD\xFFFD"}, {{0xDBFF, 0xE000}, U"\xFFFD\xE000"},
  };
  for (const auto& [units, read] : cases) {
    SCOPED_TRACE(testing::PrintToString(units));
    EXPECT_EQ(FromUtf16(units), FromCodePoints(read));
  }
  // A high surrogate that ends the text stays alone, whatever stands behind the text in memory.
  const std::u16string longer = {0xD83D, 0xDC1F};
  // The view holds only D83D, though its matching low half, DC1F, follows directly in the string.
  EXPECT_EQ(FromUtf16(std::u16string_view(longer).substr(0, 1)), Fffd(1));
}

}  // namespace
}  // namespace coral::test

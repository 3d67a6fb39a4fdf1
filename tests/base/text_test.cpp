// The everyday texts: pieces and lines, blanks, ASCII case at the letters' edges, and hex both ways.
#include "base/text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace coral::test {
namespace {

using Pieces = std::vector<std::string>;

// Splitting n separators always gives n + 1 pieces, so an empty text is one empty piece, whereas
// SplitLines gives no line for it.
TEST(Texts, PiecesKeepTheirEmptiesAndLinesEndAtEitherEnding) {
  EXPECT_EQ(Split("a,,b", ','), (Pieces{"a", "", "b"}));
  EXPECT_EQ(Split("", ','), (Pieces{""}));
  EXPECT_EQ(Split(",", ','), (Pieces{"", ""}));
  // Matches are taken from the left without overlapping: of the three dashes the first two
  // separate, and the third begins the last piece.
  EXPECT_EQ(Split("a--b---c", "--"), (Pieces{"a", "b", "-c"}));
  EXPECT_EQ(Split("abc", ""), (Pieces{"abc"})) << "an empty separator splits nothing";

  EXPECT_EQ(SplitLines("a\r\nb\n\nc"), (Pieces{"a", "b", "", "c"}));
  EXPECT_EQ(SplitLines("a\n"), (Pieces{"a"})) << "the last line's end starts no other";
  // The second newline ends an empty line of its own, so only the text after the final ending is
  // left out.
  EXPECT_EQ(SplitLines("a\n\n"), (Pieces{"a", ""}));
  EXPECT_EQ(SplitLines(""), Pieces{});
  EXPECT_EQ(SplitLines("\r\n"), (Pieces{""}));

  EXPECT_EQ(Join({"a", "", "b"}, ", "), "a, , b");
  EXPECT_EQ(Join({"a"}, ", "), "a");
  EXPECT_EQ(Join({}, ", "), "");
  EXPECT_EQ(ReplaceAll("a.b..c", ".", "::"), "a::b::::c");
  // The scan goes left to right: the first two letters become "b", and the single "a" left over
  // matches nothing.
  EXPECT_EQ(ReplaceAll("aaa", "aa", "b"), "ba");
}

TEST(Texts, BlanksAreTrimmedFromBothEndsOnly) {
  EXPECT_EQ(Trim(" \t\r\n\v\fa b\f\v\n\r\t "), "a b");
  EXPECT_EQ(Trim("a"), "a");
  EXPECT_EQ(Trim(" "), "");
  EXPECT_EQ(Trim(""), "");
  // These three bytes are U+3000, the ideographic space.
  EXPECT_EQ(Trim("\xe3\x80\x80x"), "\xe3\x80\x80x") << "a blank outside ASCII stays";
}

TEST(Texts, CaseChangesOnlyTheAsciiLetters) {
  // The letters' first and last, and the characters either side of each range.
  EXPECT_EQ(ToLower("@AZ[`az{鱼"), "@az[`az{鱼");
  EXPECT_EQ(ToUpper("@AZ[`az{鱼"), "@AZ[`AZ{鱼");
  EXPECT_TRUE(EqualsIgnoreCase("Coral-Z", "cORAL-z"));
  EXPECT_FALSE(EqualsIgnoreCase("coral", "corals"));
  // Like a letter and its other case, these two differ only by 0x20 (0x40 and 0x60), so ignoring
  // that bit without checking for a letter would make them equal.
  EXPECT_FALSE(EqualsIgnoreCase("@", "`")) << "one below A and one below a are not a pair";
  EXPECT_FALSE(EqualsIgnoreCase("[", "{"));
  EXPECT_TRUE(StartsWithIgnoreCase("HTTP/1.1", "http"));
  EXPECT_TRUE(StartsWithIgnoreCase("http", "http"));
  EXPECT_FALSE(StartsWithIgnoreCase("htt", "http"));
  EXPECT_FALSE(StartsWithIgnoreCase("xhttp", "http"));
  EXPECT_TRUE(Contains("coral gunner", "l g"));
  EXPECT_TRUE(Contains("coral", ""));
  EXPECT_FALSE(Contains("coral", "Coral"));
}

TEST(Texts, DigitsAndHex) {
  EXPECT_TRUE(IsDigits("0123456789"));
  // The slash and the colon are the characters just before '0' and just after '9'. An empty text
  // does not count as digits.
  for (const std::string_view text : {"", "12a", " 1", "-1", "/", ":"}) EXPECT_FALSE(IsDigits(text)) << text;

  // The length is given because the first byte is zero, which would otherwise end the literal at
  // once.
  EXPECT_EQ(ToHex(std::string("\x00\x0f\xf0\xff\x9a", 5)), "000ff0ff9a");
  EXPECT_EQ(FromHex("000fF0Ff9A"), std::string("\x00\x0f\xf0\xff\x9a", 5));
  // Empty input succeeds with empty bytes, which is a different outcome from the refusals below.
  EXPECT_EQ(FromHex(""), "");
  for (const std::string_view bad : {"0", "abc", "0g", "g0", "0 "}) EXPECT_FALSE(FromHex(bad)) << bad;
  // An odd length is refused whatever stands behind the text in memory.
  EXPECT_FALSE(FromHex(std::string_view("abcd").substr(0, 3)));
}

}  // namespace
}  // namespace coral::test

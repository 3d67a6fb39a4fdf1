// What a typed account, password or code may hold: its characters' classes, and a length counted in bytes.
#include <gtest/gtest.h>

#include "account/character_verify_helper.h"

namespace coral {
namespace {

TEST(TypedText, EachCharacterIsInOneClassAndOnlyItsClassesPass) {
  struct Case {
    std::string_view text;
    CharMask mask;
    bool valid;
  };
  // The classes' edges: 'A' 'Z' 'a' 'z', '0' '9', '_', and '!' '~' at the ends of the printable ASCII; the characters
  // just beyond each ('@' '[' '`' '{', '/' ':', the space and DEL) fall in the next class or in none.
  const Case cases[] = {
      {"AZaz", CharMask::Letter, true},
      {"@", CharMask::Letter, false},
      {"[", CharMask::Letter, false},
      {"`", CharMask::Letter, false},
      {"{", CharMask::Letter, false},
      {"09", CharMask::Number, true},
      {"/", CharMask::Number, false},
      {":", CharMask::Number, false},
      {"a", CharMask::Number, false},
      {"_", CharMask::UnderLine, true},
      {"a", CharMask::UnderLine, false},
      {"!~@[`{/:", CharMask::Special, true},
      {"_", CharMask::Special, false},
      {"A", CharMask::Special, false},
      {"0", CharMask::Special, false},
      {"abc123", CharMask::LetterNumber, true},
      {"abc_123", CharMask::LetterNumber, false},
      {"abc_123", CharMask::LetterNumberUnderLine, true},
      {"a_1!", CharMask::All, true},
      {"a b", CharMask::All, false},
      {"\x7f", CharMask::All, false},
      {"\t", CharMask::All, false},
      {"\xc3\xa9", CharMask::All, false},
      {"", CharMask::Letter, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(character_verify_helper::CheckValid(c.text, c.mask), c.valid)
        << '"' << c.text << "\" in mask " << static_cast<int>(c.mask);
  }
}

TEST(TypedText, TheLengthIsCheckedAtBothEndsUnlessThereIsNoMaximum) {
  struct Case {
    std::string_view text;
    int min_length;
    int max_length;
    bool valid;
  };
  const Case cases[] = {
      {"abc", 3, 9, true}, {"ab", 3, 9, false},    {"abcdefghi", 3, 9, true},   {"abcdefghij", 3, 9, false},
      {"", 3, 9, false},   {"123456", 6, 6, true}, {"12345", 6, 6, false},      {"1234567", 6, 6, false},
      {"", 0, 0, true},    {"x", 5, 0, true},      {"abcdefghij", 5, -1, true}, {"x", 1, 1, true},
      {"", 1, 1, false},   {"ab", 1, 1, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(character_verify_helper::CheckValidWithLength(c.text, CharMask::LetterNumber, c.min_length, c.max_length),
              c.valid)
        << '"' << c.text << "\" between " << c.min_length << " and " << c.max_length;
  }
  // A length that fits does not let in a character of another class.
  EXPECT_FALSE(character_verify_helper::CheckValidWithLength("abc!", CharMask::LetterNumber, 3, 9));
  EXPECT_FALSE(character_verify_helper::CheckValidWithLength("ab!", CharMask::LetterNumber, 0, 0));
}

}  // namespace
}  // namespace coral

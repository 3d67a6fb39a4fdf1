/*
 * Pins down the text that Format, FormatNumber and ProgressText produce, and what the number
 * parsers accept. Formatting is lenient: a placeholder that cannot be filled stays in the text.
 * Parsing is strict: a text that is not wholly a number in range gives nullopt. Nearly all checks
 * are rows of input and expected result.
 */
#include "base/format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace coral::test {
namespace {

TEST(Format, TableTextsThatAreMalformedComeOutAsTheyStand) {
  // A placeholder is replaced only when its index names one of the two arguments, 7 and "shark".
  // Doubled braces give one brace, so in {{{0}}} the outer pairs become { and } around the 7. A
  // number pattern has no effect on a text argument, and N999 is written out as literal
  // characters.
  const struct {
    std::string_view format;
    std::string text;
  } cases[] = {
      {"{0} caught {1}", "7 caught shark"},
      {"{", "{"},
      {"}", "}"},
      {"{0", "{0"},
      {"{9}", "{9}"},
      {"{-1}", "{-1}"},
      {"{ 0}", "{ 0}"},
      {"{x}", "{x}"},
      {"{}", "{}"},
      {"{99999999999999999999999}", "{99999999999999999999999}"},
      {"{{0}}", "{0}"},
      {"}}", "}"},
      {"{{", "{"},
      {"{0:N}", "7.00"},
      {"{0:}", "7"},
      {"{1:0000}", "shark"},
      {"{0}{2}{1}", "7{2}shark"},
      {"{0:N999}", "N999"},
      {"{{{0}}}", "{7}"},
  };
  for (const auto& [format, text] : cases) EXPECT_EQ(Format(format, 7, "shark"), text) << format;
  // With no arguments at all, even index 0 has nothing to name.
  EXPECT_EQ(Format("{0}"), "{0}");
}

TEST(Format, NumbersFollowTheirPattern) {
  // Without a pattern a double shows up to 15 significant digits and a float up to 7, which is why
  // 0.1 + 0.2 gives 0.3. Halves round away from zero, so -2.5 becomes -3, and a result that rounds
  // to zero loses its minus sign. Rounding comes before grouping: 999.995 first becomes 1000.00
  // and then gains its comma. Negative hexadecimal follows the width of the stored integer, eight
  // digits for -1 as an int.
  const struct {
    Value number;
    std::string_view pattern;
    std::string text;
  } cases[] = {
      {0.1 + 0.2, "", "0.3"},
      {1.0 / 3, "", "0.333333333333333"},
      {1.0f / 3, "", "0.3333333"},
      {0.1f, "", "0.1"},
      {100.0, "", "100"},
      {1e20, "", "1E+20"},
      {1e-5, "", "1E-05"},
      {0.0001, "", "0.0001"},
      {123456789012345680.0, "", "1.23456789012346E+17"},
      {1.0000005f, "", "1"},  // 1.00000048 at 7 digits, not rounded again from 8
      {1234.5678, "G3", "1.23E+03"},
      {0.0, "G1", "0"},
      {-1.5, "G", "-1.5"},
      {2.5, "F0", "3"},
      {-2.5, "F0", "-3"},
      {-0.5, "F0", "-1"},
      {0.125, "F2", "0.13"},
      {1.005, "F2", "1.01"},  // 1.00500000000000 at 15 digits
      {-0.001, "F2", "0.00"},
      {0.0005, "F2", "0.00"},
      {1234567.891, "N2", "1,234,567.89"},
      {1234.5, "N", "1,234.50"},
      {std::numeric_limits<int64_t>::max(), "N0", "9,223,372,036,854,775,807"},
      {std::numeric_limits<uint64_t>::max(), "", "18446744073709551615"},
      {999.995, "N2", "1,000.00"},
      {5, "D3", "005"},
      {-5, "D3", "-005"},
      {0, "D", "0"},
      {7.5, "D2", "08"},
      {7, "D10", "0000000007"},
      {255, "X2", "FF"},
      {255, "x4", "00ff"},
      {-1, "X", "FFFFFFFF"},
      {int64_t{-1} << 32, "X", "FFFFFFFF00000000"},
      {10, "X", "A"},
      {2.5, "X", "2.5"},
      {0.5, "P0", "50%"},
      {0.1234, "P1", "12.3%"},
      {12345.678, "0.##", "12345.68"},
      {3.0, "0.##", "3"},
      {0.004, "#.##", ""},  // no place is required, and 0.00 has no digit to show
      {0.5, "00.00", "00.50"},
      {1234567, "###,###", "1,234,567"},
      {7, "#,##0 gold", "7 gold"},
      {12345, "本局赢0金币,再来", "本局赢12345金币,再来"},  // a comma outside the places groups nothing
      {3.14159274f, "F6", "3.141593"},
      {std::nan(""), "F2", "NaN"},
      {-std::numeric_limits<double>::infinity(), "", "-Infinity"},
      {"text", "N2", "text"},
  };
  for (const auto& [number, pattern, text] : cases) {
    EXPECT_EQ(FormatNumber(number, pattern), text) << number.AsString() << " by \"" << pattern << '"';
  }
}

TEST(Format, AProgressStopsAtItsGoal) {
  // The reached count is held between 0 and the goal, while the goal is printed as given: 210 of
  // 10 shows 10/10, and a goal of -3 shows 0/-3.
  const struct {
    int64_t reached, goal;
    std::string_view text;
  } cases[] = {{156, 50, "50/50"}, {50, 50, "50/50"},  {49, 50, "49/50"}, {0, 10, "0/10"},
               {-3, 10, "0/10"},   {210, 10, "10/10"}, {5, 0, "0/0"},     {int64_t{1} << 40, 7, "7/7"},
               {5, -3, "0/-3"}};
  for (const auto& [reached, goal, text] : cases) EXPECT_EQ(ProgressText(reached, goal), text) << reached;
}

TEST(Format, ATypedNumberIsTheWholeTextAndNothingElse) {
  EXPECT_EQ(ParseTypedInt64("12"), 12);
  EXPECT_EQ(ParseTypedInt64("-3"), -3);
  // The last text is beyond 64 bits and is refused, not cut to the largest value.
  for (const char* text : {"", " ", "1.5", "12a", "abc", "99999999999999999999"}) {
    EXPECT_EQ(ParseTypedInt64(text), std::nullopt) << text;
  }
  EXPECT_EQ(ParseTypedInt64("0"), 0);
  EXPECT_EQ(ParseTypedInt64("9223372036854775807"), INT64_MAX);
  // Spaces are refused here, whereas ParseInt below skips them at both ends.
  EXPECT_EQ(ParseTypedInt64(" 1"), std::nullopt);
  // A text that stops short of what stands behind it in memory is read to its own end only.
  EXPECT_EQ(ParseTypedInt64(std::string_view("1234").substr(0, 2)), 12);
}

TEST(Format, ParsesWholeTextsOnly) {
  EXPECT_EQ(ParseInt(" 42 "), 42);
  EXPECT_EQ(ParseInt("+7"), 7);
  EXPECT_EQ(ParseInt("-2147483648"), std::numeric_limits<int32_t>::min());
  // 2147483648 is one more than a 32-bit int can hold.
  for (const std::string_view bad : {"", " ", "+-7", "4 2", "2147483648", "0x10", "7.0", "1e3"}) {
    EXPECT_EQ(ParseInt(bad), std::nullopt) << bad;
  }
  EXPECT_EQ(ParseUInt64("18446744073709551615"), std::numeric_limits<uint64_t>::max());
  // Refused, not wrapped round to the largest value as strtoull would do.
  EXPECT_EQ(ParseUInt64("-1"), std::nullopt);
  EXPECT_EQ(ParseDouble(" 2.5 "), 2.5);
  EXPECT_EQ(ParseDouble("-1e3"), -1000);
  // 1e400 overflows a double. strtod would read nan and inf, but ParseDouble does not take them,
  // nor a comma as the decimal point.
  for (const std::string_view bad : {"1e400", "nan", "inf", "1,5", "."})
    EXPECT_EQ(ParseDouble(bad), std::nullopt) << bad;
}

}  // namespace
}  // namespace coral::test

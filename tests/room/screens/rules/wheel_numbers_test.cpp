// The numbers the wheels show: the reels' and the boxes' digits and the turntable's product.
#include "room/screens/wheels/wheel_numbers.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "tests/support/test_log.h"

namespace coral {
namespace {

// At least three digits come back and at most four: 5 is padded to 5, 0, 0, and 12345 loses its
// leading 1.
TEST(WheelNumbers, SlotReelsStopOnTheMultiplesLowDigitsUnitsFirst) {
  const struct {
    int32_t multiple;
    std::vector<int32_t> digits;
  } cases[] = {{999, {9, 9, 9}}, {1000, {0, 0, 0, 1}}, {5, {5, 0, 0}}, {12345, {5, 4, 3, 2}}};
  for (const auto& c : cases) EXPECT_EQ(WheelNumbers::SlotDigits(c.multiple), c.digits) << c.multiple;
}

TEST(WheelNumbers, HornDigitsWithinFourDigitsAreRightAligned) {
  const struct {
    int32_t multiple;
    std::array<int32_t, 4> digits;
  } cases[] = {{425, {0, 4, 2, 5}}, {1250, {1, 2, 5, 0}}, {7, {0, 0, 0, 7}}, {0, {0, 0, 0, 0}}, {9999, {9, 9, 9, 9}}};
  for (const auto& c : cases) EXPECT_EQ(WheelNumbers::HornDigits(c.multiple), c.digits) << c.multiple;
}

// The digits are those of the number without its sign, cut to the last four: 123456 keeps 3456,
// -42 shows 0042, and 10'000 shows four zeros.
TEST(WheelNumbers, HornDigitsOutsideFourDigitsAreLoggedAndKeepTheLowest) {
  test::ExpectError("超出四位");
  EXPECT_EQ(WheelNumbers::HornDigits(123456), (std::array<int32_t, 4>{3, 4, 5, 6}));
  EXPECT_EQ(WheelNumbers::HornDigits(-42), (std::array<int32_t, 4>{0, 0, 4, 2}));
  EXPECT_EQ(WheelNumbers::HornDigits(-1), (std::array<int32_t, 4>{0, 0, 0, 1}));
  EXPECT_EQ(WheelNumbers::HornDigits(10'000), (std::array<int32_t, 4>{0, 0, 0, 0}));
}

// The product is exact in 64 bits, where a 32-bit one would have wrapped.
TEST(WheelNumbers, TheTurntablesProductIsExact) {
  // Degrees come in ten-thousandths: 12'500 is 1.25, and 1.25 * 30 = 37.5. The whole number drops
  // the fraction towards zero, so 37.5 gives 37 and -37.5 gives -37, while the text keeps up to
  // four decimals without trailing zeros. For -1 times 1 the whole is 0, but the text still
  // carries the sign.
  const struct {
    int32_t degree;
    int32_t multiple;
    int64_t whole;
    std::string text;
  } cases[] = {{25'000, 30, 75, "75"},      {15'000, 30, 45, "45"},
               {12'500, 30, 37, "37.5"},    {30'000, 1'000'000'000, 3'000'000'000, "3000000000"},
               {10'001, 3, 3, "3.0003"},    {0, 30, 0, "0"},
               {-12'500, 30, -37, "-37.5"}, {-1, 1, 0, "-0.0001"}};
  for (const auto& c : cases) {
    EXPECT_EQ(WheelNumbers::ScaledMultiple(c.degree, c.multiple), c.whole) << c.degree << " " << c.multiple;
    EXPECT_EQ(WheelNumbers::ScaledMultipleText(c.degree, c.multiple), c.text) << c.degree << " " << c.multiple;
  }
  // A degree's own text follows the same scale: 15'000 / 10'000 is 1.5, and a whole degree has no
  // decimal point.
  EXPECT_EQ(WheelNumbers::DegreeText(15'000), "1.5");
  EXPECT_EQ(WheelNumbers::DegreeText(20'000), "2");
}

}  // namespace
}  // namespace coral

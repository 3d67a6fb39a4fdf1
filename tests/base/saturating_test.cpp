/*
 * Pins saturating integer arithmetic and conversion at both ends of a type: a result that does not
 * fit becomes the nearest end instead of wrapping. The sums, differences, products and absolute
 * values are tried on ordinary numbers and one step past the limits. The casts narrow from
 * doubles, floats and wider or unsigned integers. Each test stands alone and shares no state.
 */
#include "base/saturating.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace coral {
namespace {

TEST(SaturatingAdd, StopsAtTheEndsOfTheType) {
  constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
  constexpr int64_t kLeast = std::numeric_limits<int64_t>::min();
  EXPECT_EQ(SaturatingAdd<int64_t>(5, -7), -2);
  EXPECT_EQ(SaturatingAdd(kMost, kMost), kMost);
  EXPECT_EQ(SaturatingAdd(kLeast, int64_t{-1}), kLeast);
  // Opposite signs cannot overflow, so even the two ends give the exact sum: (2^63 - 1) - 2^63 =
  // -1.
  EXPECT_EQ(SaturatingAdd(kMost, kLeast), -1);
  EXPECT_EQ(SaturatingAdd<int32_t>(std::numeric_limits<int32_t>::max(), 1), std::numeric_limits<int32_t>::max());
}

TEST(SaturatingSubAndMul, StopsAtTheEndsOfTheType) {
  constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
  constexpr int32_t kLeast = std::numeric_limits<int32_t>::min();
  EXPECT_EQ(SaturatingSub(7, 9), -2);
  EXPECT_EQ(SaturatingSub(kLeast, 1), kLeast);
  // 0 - (-2^31) is 2^31, one past the largest int32_t, so subtracting cannot be done by negating
  // the right side first.
  EXPECT_EQ(SaturatingSub(0, kLeast), kMost);
  EXPECT_EQ(SaturatingSub(kMost, -1), kMost);
  EXPECT_EQ(SaturatingMul(-6, 7), -42);
  EXPECT_EQ(SaturatingMul(kMost, 2), kMost);
  EXPECT_EQ(SaturatingMul(kLeast, -1), kMost);
  EXPECT_EQ(SaturatingMul(kLeast, 2), kLeast);
  // The signs differ, so the overflow goes downward: -2 * (2^31 - 1) is about -2^32.
  EXPECT_EQ(SaturatingMul(-2, kMost), kLeast);
  EXPECT_EQ(SaturatingMul<int64_t>(std::numeric_limits<int64_t>::max(), 300), std::numeric_limits<int64_t>::max());
}

TEST(SaturatingAbs, GivesTheLargestForTheSmallest) {
  constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
  constexpr int64_t kLeast = std::numeric_limits<int64_t>::min();
  // Only the smallest value has no positive counterpart; its neighbour, -(2^63 - 1), still gives
  // an exact result equal to kMost.
  for (const auto& [from, to] :
       {std::pair{int64_t{-42}, int64_t{42}}, std::pair{int64_t{42}, int64_t{42}}, std::pair{int64_t{0}, int64_t{0}},
        std::pair{kLeast, kMost}, std::pair{kLeast + 1, kMost}, std::pair{kMost, kMost}}) {
    EXPECT_EQ(SaturatingAbs(from), to) << from;
  }
}

TEST(SaturatingCast, NarrowsIntoTheType) {
  constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
  constexpr int64_t kLeast = std::numeric_limits<int64_t>::min();
  struct Case {
    double from;
    int64_t to;
  };
  // Fractions are cut toward zero, NaN becomes 0, and 2^63 is the first double too large for
  // int64_t.
  for (const Case& c : {Case{2.9, 2}, Case{-2.9, -2}, Case{0x1p63, kMost}, Case{1e300, kMost}, Case{-0x1p63, kLeast},
                        Case{-1e300, kLeast}, Case{INFINITY, kMost}, Case{-INFINITY, kLeast}, Case{NAN, 0}}) {
    EXPECT_EQ(SaturatingCast<int64_t>(c.from), c.to) << c.from;
    EXPECT_EQ(SaturatingCast<int64_t>(static_cast<float>(c.from)), c.to) << c.from << " as a float";
  }
  // The largest float below 2^63 still fits.
  EXPECT_EQ(SaturatingCast<int64_t>(std::nextafter(0x1p63f, 0.0f)), int64_t{0x7fffff8000000000});
  EXPECT_EQ(SaturatingCast<int32_t>(kMost), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(SaturatingCast<int32_t>(kLeast), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(SaturatingCast<int32_t>(int64_t{-5}), -5);
  // A plain cast would wrap -1 to 255; here a negative number stops at 0.
  EXPECT_EQ(SaturatingCast<uint8_t>(-1), 0);
  EXPECT_EQ(SaturatingCast<uint8_t>(300.5f), 255);
  EXPECT_EQ(SaturatingCast<uint64_t>(kLeast), 0u);
  EXPECT_EQ(SaturatingCast<int64_t>(std::numeric_limits<uint64_t>::max()), kMost);
}

}  // namespace
}  // namespace coral

#include "base/saturating.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace coral {
namespace {

TEST(SaturatingAdd, StopsAtTheEndsOfTheType) {
  constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
  constexpr int64_t kLeast = std::numeric_limits<int64_t>::min();
  EXPECT_EQ(SaturatingAdd<int64_t>(5, -7), -2);
  EXPECT_EQ(SaturatingAdd(kMost, kMost), kMost);
  EXPECT_EQ(SaturatingAdd(kLeast, int64_t{-1}), kLeast);
  EXPECT_EQ(SaturatingAdd(kMost, kLeast), -1);
  EXPECT_EQ(SaturatingAdd<int32_t>(std::numeric_limits<int32_t>::max(), 1), std::numeric_limits<int32_t>::max());
}

}  // namespace
}  // namespace coral

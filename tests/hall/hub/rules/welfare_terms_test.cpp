// The month card's days, the relief left, the next investment tier, the pig's time and prices, at their edges.
#include "hall/hub/welfare_terms.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace coral {
namespace {

constexpr int64_t kNow = 1'700'000'000;
constexpr int64_t kDay = 86'400;
constexpr int64_t kHour = 3'600;
constexpr uint32_t kLatest = std::numeric_limits<uint32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// Spares the tables a cast in each row. The times passed to it lie around 1.7 thousand million,
// well inside 32 unsigned bits, so no value is changed.
uint32_t At(int64_t seconds) { return static_cast<uint32_t>(seconds); }

TEST(WelfareTerms, TheMonthCardCountsWholeDaysLeftTowardZero) {
  // The division cuts toward zero, so a card that ran out 5 hours ago gives 0 and not -1, while 2
  // full days give -2. An expiry of 0 means no card and gives 0 instead of a large negative
  // number. The latest expiry is 4294967295 / 86400, which is 49,710 whole days.
  const struct {
    std::string name;
    uint32_t expiry;
    int64_t now;
    int32_t days;
  } cases[] = {
      {"no card", 0, kNow, 0},
      {"a day and 23 hours", At(kNow + kDay + 23 * kHour), kNow, 1},
      {"exactly a day", At(kNow + kDay), kNow, 1},
      {"a second short of a day", At(kNow + kDay - 1), kNow, 0},
      {"expired 5 hours ago", At(kNow - 5 * kHour), kNow, 0},
      {"expired 2 days ago", At(kNow - 2 * kDay), kNow, -2},
      {"the latest expiry at the clock's start", kLatest, 0, 49'710},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(MonthCardDaysLeft(test.expiry, test.now), test.days) << test.name;
  }
}

TEST(WelfareTerms, APurchaseAddsThirtyDaysToADayLeftOrElseToNow) {
  // The thirty days go on top of the expiry once a whole day is left, and otherwise on top of now.
  // With 86,399 seconds left the rest is dropped and the card ends 30 days from now. Near the end
  // of the 32-bit range the sum stops at the latest time instead of wrapping into the past.
  const struct {
    std::string name;
    uint32_t expiry;
    uint32_t after;
  } cases[] = {
      {"no card", 0, At(kNow + 30 * kDay)},
      {"10 days left", At(kNow + 10 * kDay), At(kNow + 40 * kDay)},
      {"exactly a day left", At(kNow + kDay), At(kNow + 31 * kDay)},
      {"a second short of a day", At(kNow + kDay - 1), At(kNow + 30 * kDay)},
      {"expired 3 days ago", At(kNow - 3 * kDay), At(kNow + 30 * kDay)},
      {"at the end of the clock's range", kLatest - 10 * kDay, kLatest},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(MonthCardExpiryAfterPurchase(test.expiry, kNow), test.after) << test.name;
  }
}

// Three fetches below VIP level 1 (a level below 0 among them) and five from it; a count from the server at its end
// stops there.
TEST(WelfareTerms, ReliefLeftIsWhatTheVipLevelAllowsLessWhatWasFetched) {
  // The result may be negative: four fetched out of three gives -1. With the smallest count, 3 +
  // 2147483648 does not fit and stops at the largest value, while 3 - kMax still fits.
  const struct {
    int32_t vip_level;
    int32_t fetched;
    int32_t left;
  } cases[] = {
      {0, 2, 1}, {0, 3, 0}, {0, 4, -1},   {0, 0, 3},       {-1, 0, 3},
      {1, 0, 5}, {1, 4, 1}, {kMax, 5, 0}, {0, kMin, kMax}, {0, kMax, 3 - kMax},
  };
  for (const auto& [vip_level, fetched, left] : cases) {
    EXPECT_EQ(ReliefLeft(vip_level, 3, 5, fetched), left) << vip_level << " " << fetched;
  }
}

TEST(WelfareTerms, OnlyTheTierAfterTheHighestBoughtMayBeBought) {
  // The tier must be one above the highest bought, and tier 0 stays closed even after -1. The pair
  // kMin after kMax guards the addition: kMax + 1 would wrap to kMin and seem to match.
  const struct {
    int32_t tier;
    int32_t bought;
    bool open;
  } cases[] = {
      {1, 0, true},   {2, 1, true},  {2, 0, false},    {1, 1, false},    {3, 2, false},
      {0, -1, false}, {2, 2, false}, {2, kMax, false}, {1, kMin, false}, {kMin, kMax, false},
  };
  for (const auto& [tier, bought, open] : cases) {
    EXPECT_EQ(IsNextInvestTier(tier, bought), open) << tier << " after " << bought;
  }
}

TEST(WelfareTerms, ThePigsTimeLeftIsInMillisecondsAndNegativeOnceExpired) {
  // The expiry is in seconds and the clock in milliseconds, so 1,000 becomes 1,000,000 before the
  // clock is taken off.
  EXPECT_EQ(PigMsLeft(1'000, 999'999), 1);
  EXPECT_EQ(PigMsLeft(1'000, 1'000'000), 0);
  EXPECT_EQ(PigMsLeft(1'000, 1'000'001), -1);
  EXPECT_EQ(PigMsLeft(kLatest, 0), static_cast<double>(kLatest) * 1'000);
  // This clock exceeds the signed range, and a plain conversion would make it -1 and the pig
  // unexpired. It is held at the largest signed value instead.
  EXPECT_EQ(PigMsLeft(0, std::numeric_limits<uint64_t>::max()),
            static_cast<double>(-std::numeric_limits<int64_t>::max()));
}

TEST(WelfareTerms, APriceInFenIsShownInYuanWithItsFraction) {
  EXPECT_DOUBLE_EQ(YuanOfFen(600), 6);
  EXPECT_DOUBLE_EQ(YuanOfFen(650), 6.5);
  // 99.99 has no exact binary form, so the comparison allows for the last digits' rounding.
  EXPECT_DOUBLE_EQ(YuanOfFen(9'999), 99.99);
  EXPECT_DOUBLE_EQ(YuanOfFen(1), 0.01);
  EXPECT_DOUBLE_EQ(YuanOfFen(0), 0);
}

}  // namespace
}  // namespace coral

/*
 * Works out the welfare's dates, counts and prices from the values passed in, the current time
 * included, and keeps no state.
 */
#include "hall/hub/welfare_terms.h"

#include "base/saturating.h"

namespace coral {

namespace {

constexpr int64_t kSecondsPerDay = 86'400;
constexpr int64_t kMonthCardDays = 30;
constexpr int64_t kMsPerSecond = 1'000;
constexpr double kYuanPerFen = 0.01;
constexpr int32_t kFirstTier = 1;
constexpr int32_t kLastTier = 2;

// Widened before subtracting, so a past expiry gives a negative number instead of wrapping. With
// 86,399 seconds left, or as many past, the result is 0.
int64_t WholeDaysUntil(uint32_t expiry, int64_t now) { return (static_cast<int64_t>(expiry) - now) / kSecondsPerDay; }

}  // namespace

int32_t MonthCardDaysLeft(uint32_t expiry, int64_t now) {
  if (expiry == 0) return 0;
  return SaturatingCast<int32_t>(WholeDaysUntil(expiry, now));
}

uint32_t MonthCardExpiryAfterPurchase(uint32_t expiry, int64_t now) {
  // With 36 hours left the 30 days are added to the old expiry; with 23 hours left they run from
  // now.
  const int64_t base = WholeDaysUntil(expiry, now) <= 0 ? now : static_cast<int64_t>(expiry);
  // A card bought at the end of the clock's range stays at its end rather than wrapping round to long expired.
  return SaturatingCast<uint32_t>(SaturatingAdd(base, kMonthCardDays * kSecondsPerDay));
}

int32_t ReliefLeft(int32_t vip_level, int32_t allowed_below_vip1, int32_t allowed_from_vip1, int32_t fetched) {
  return SaturatingSub(vip_level < 1 ? allowed_below_vip1 : allowed_from_vip1, fetched);
}

bool IsNextInvestTier(int32_t tier, int32_t highest_bought) {
  // With tier 1 bought, only tier 2 passes, since 2 - 1 is 1.
  return tier >= kFirstTier && tier <= kLastTier && highest_bought == tier - 1;
}

double PigMsLeft(uint32_t expiry, uint64_t now) {
  return static_cast<double>(SaturatingSub(static_cast<int64_t>(expiry) * kMsPerSecond, SaturatingCast<int64_t>(now)));
}

double YuanOfFen(int64_t fen) { return static_cast<double>(fen) * kYuanPerFen; }

}  // namespace coral

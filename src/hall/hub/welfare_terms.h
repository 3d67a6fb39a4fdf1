// The welfare's terms in numbers: how long the month card runs and where a purchase takes it, how many relief fetches
// are left, which gun-investment tier may be bought next, how long the golden pig has, and a price in yuan.
#pragma once

#include <cstdint>

namespace coral {

// The month card's whole days left at `now` (Unix seconds), truncated toward zero, so negative once it has expired a
// day or more; 0 without a card (an expiry of 0).
int32_t MonthCardDaysLeft(uint32_t expiry, int64_t now);
// The expiry after a purchase: 30 days more, from the current expiry while a whole day of it is left, else from now.
uint32_t MonthCardExpiryAfterPurchase(uint32_t expiry, int64_t now);

// Relief fetches left today, of those that a player of that VIP level may make; 0 or fewer leaves none.
int32_t ReliefLeft(int32_t vip_level, int32_t allowed_below_vip1, int32_t allowed_from_vip1, int32_t fetched);

// Only the tier after the highest one bought may be bought: 1 with none bought, 2 after 1.
bool IsNextInvestTier(int32_t tier, int32_t highest_bought);

// Milliseconds until the golden pig expires (`expiry` in Unix seconds, `now` in Unix milliseconds); negative after.
double PigMsLeft(uint32_t expiry, uint64_t now);

// A price kept in fen, a hundredth of a yuan, in yuan.
double YuanOfFen(int64_t fen);

}  // namespace coral

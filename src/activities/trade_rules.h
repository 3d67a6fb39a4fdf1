// What the warhead trades decide, the magic trade's and the composition's: what a typed count is, the most that may
// be typed, what a count yields at a rate, and the arrows that walk round the warheads offered.
#pragma once

#include <cstdint>

#include "content/tables/item_info.h"

namespace coral::trade_rules {

// The magic trade's pages.
inline constexpr int kTradeIn = 0;
inline constexpr int kTradeOut = 1;
// The most warheads that magic buys back at its factor; 0 where a factor of 0 or less buys nothing.
int64_t TradeOutBound(int64_t magic, int64_t factor);
// The most that may be typed on a page: the warheads held, to trade in; the magic's worth, to trade out.
int64_t MagicCountBound(int page, int64_t held, int64_t magic, int64_t magic_factor);

// A typed count held between 0 and what is held.
int64_t Capped(int64_t typed, int64_t held);
// Composing takes whole multiples of the rate: a count is floored to it, and none is taken at a rate of 0.
int64_t ComposeCount(int64_t typed, int64_t factor);
// What composing that many gives, and what splitting that many gives, at the rate.
int64_t Composed(int64_t count, int64_t factor);
int64_t Decomposed(int64_t count, int64_t factor);

// The index `step` on from `index` among `count`, round either end.
int Wrapped(int index, int step, int count);

// Whether the backpack offers composition for an item: a warhead of the four kinds, with composition switched on.
bool OffersComposition(ItemKey item, int32_t switch_flag);

}  // namespace coral::trade_rules

/*
 * Integer arithmetic for the warhead trades, free of state; most of the functions answer 0 for a
 * rate or count they cannot divide by.
 */
#include "activities/trade_rules.h"

#include <algorithm>

namespace coral::trade_rules {
namespace {

constexpr int32_t kWarheadId = 1;
constexpr int32_t kFirstWarhead = 6;
constexpr int32_t kLastWarhead = 9;
constexpr int32_t kSwitchedOn = 1;

}  // namespace

// The division drops the remainder: 250 magic at a factor of 100 buys 2.
int64_t TradeOutBound(int64_t magic, int64_t factor) { return factor > 0 && magic > 0 ? magic / factor : 0; }

int64_t MagicCountBound(int page, int64_t held, int64_t magic, int64_t magic_factor) {
  return page == kTradeIn ? held : TradeOutBound(magic, magic_factor);
}

// std::clamp needs its upper bound at or above the lower one, so a negative holding counts as 0.
int64_t Capped(int64_t typed, int64_t held) { return std::clamp<int64_t>(typed, 0, std::max<int64_t>(held, 0)); }

int64_t ComposeCount(int64_t typed, int64_t factor) {
  if (typed <= 0 || factor <= 0) return 0;
  // 17 typed at a rate of 5 leaves 2 over and gives 15.
  return typed - typed % factor;
}

int64_t Composed(int64_t count, int64_t factor) { return factor > 0 ? count / factor : 0; }

int64_t Decomposed(int64_t count, int64_t factor) { return count * factor; }

int Wrapped(int index, int step, int count) {
  if (count <= 0) return 0;
  // In C++ the remainder of a negative number is negative, hence the added count: from 0 a step of
  // -1 among 3 gives -1, then 2.
  return ((index + step) % count + count) % count;
}

bool OffersComposition(ItemKey item, int32_t switch_flag) {
  return switch_flag == kSwitchedOn && item.id == kWarheadId && item.sub_id >= kFirstWarhead &&
         item.sub_id <= kLastWarhead;
}

}  // namespace coral::trade_rules

// The numbers of the room's heads-up screen: magic value traded into whole items, the drops a trade-out flies, the
// frost's next group and the world boss's count-down.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace coral::room_hud {

// An amount of magic value as whole magic items of `factor` each and the rest. A factor of 0 or less trades nothing.
struct MagicSplit {
  int64_t items = 0;
  int64_t rest = 0;
};
MagicSplit SplitMagic(int64_t delta, int64_t factor);

// How many items each of the trade-out's drops carries: up to 50 drops, the count dealt out round-robin.
std::vector<int64_t> TradeOutDrops(int64_t count);

// The frost's group after `last`: a draw from 0 to 2 that never repeats the one before.
int32_t NextIceGroup(int32_t draw, int32_t last);

// "hh:mm:ss" of a span's hours, minutes and seconds; whole days are not shown, and a negative span reads as 0.
std::string FormatBossTime(int64_t milliseconds);

}  // namespace coral::room_hud

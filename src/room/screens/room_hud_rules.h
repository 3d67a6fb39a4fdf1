// The numbers of the room's heads-up screen: magic value traded into whole items, the drops a trade-out flies, the
// frost's next group, the world boss's count-down and which fish coming into the sea are announced.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/tables/fish_tables.h"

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

// Whether a fish coming into the sea gets an arrival tip: a special fish or a boss, but for the fish whose own coming
// shows itself (39 to 43), and only one born after the screen woke, but for the horn boss, which is always told.
bool ArrivalTipped(int32_t fish_id, EnumFishType type, bool born_after_wake);

}  // namespace coral::room_hud

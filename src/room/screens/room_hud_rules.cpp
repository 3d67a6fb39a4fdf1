/*
 * Stateless sums for the heads-up screen, with the tuning numbers gathered at the top; the caller
 * supplies the random draw, the last group and the clock span.
 */
#include "room/screens/room_hud_rules.h"

#include <algorithm>
#include <array>

#include "framework/core/time_helper.h"

namespace coral::room_hud {
namespace {

constexpr int64_t kMillisecondsPerSecond = 1000;
constexpr int64_t kSecondsPerDay = 24 * 60 * 60;
constexpr int64_t kTradeOutDrops = 50;
constexpr int32_t kIceGroups = 4;
constexpr int32_t kAlwaysTipped = 55;
constexpr std::array<int32_t, 5> kNeverTipped = {39, 40, 41, 42, 43};

}  // namespace

MagicSplit SplitMagic(int64_t delta, int64_t factor) {
  if (factor <= 0) return {0, delta};
  const int64_t items = delta / factor;
  // 2,350 at a factor of 1,000 gives 2 items and 350 over; items * factor + rest always equals
  // delta.
  return {items, delta - items * factor};
}

std::vector<int64_t> TradeOutDrops(int64_t count) {
  std::vector<int64_t> drops;
  if (count <= 0) return drops;
  for (int64_t j = 0; j < kTradeOutDrops; ++j) {
    // The remainder goes one each to the first drops: 120 makes 20 drops of 3 and 30 of 2, while 3
    // makes three drops of 1 and stops.
    const int64_t in_slot = count / kTradeOutDrops + (j < count % kTradeOutDrops ? 1 : 0);
    if (in_slot == 0) break;
    drops.push_back(in_slot);
  }
  return drops;
}

// With draws of 0 to 2, group 3 comes up only when 2 is drawn after 2.
int32_t NextIceGroup(int32_t draw, int32_t last) { return draw == last ? (draw + 1) % kIceGroups : draw; }

std::string FormatBossTime(int64_t milliseconds) {
  const int64_t seconds = std::max<int64_t>(milliseconds, 0) / kMillisecondsPerSecond;
  return time_helper::FormatSpan(seconds % kSecondsPerDay, "hh:mm:ss");
}

bool ArrivalTipped(int32_t fish_id, EnumFishType type, bool born_after_wake) {
  // Fish 55 skips only the birth check; its type must still qualify.
  const bool fresh = born_after_wake || fish_id == kAlwaysTipped;
  const bool tipped = type == EnumFishType::Special || type == EnumFishType::Boss;
  return fresh && tipped && std::ranges::find(kNeverTipped, fish_id) == kNeverTipped.end();
}

}  // namespace coral::room_hud

/*
 * Places a cannon on the forge table's ladder by comparing row ids. LadderOf finds the landmarks
 * in one pass, and LevelOf measures the player's level against them: below the last diamond level
 * it must be unlocked first, from there up to the last forged level it may be forged, and at the
 * last it is finished.
 */
#include "activities/forge_rules.h"

#include <algorithm>

#include "base/format.h"

namespace coral::forge_rules {
namespace {

constexpr int32_t kDiamondUnlock = 0;
constexpr int32_t kForged = 1;
constexpr std::string_view kAtTheTop = "炮倍已锻造至最大炮值";

}  // namespace

Ladder LadderOf(const std::vector<Row>& rows) {
  Ladder ladder;
  for (const Row& row : rows) {
    if (!row) continue;
    if (row->UpgradeJudge == kForged) {
      if (!ladder.first_forged) ladder.first_forged = row;
      ladder.last_forged = row;
    } else if (row->UpgradeJudge == kDiamondUnlock) {
      ladder.last_unlocked = row;
    }
  }
  return ladder;
}

Level LevelOf(const std::vector<Row>& rows, const Ladder& ladder, int64_t unlocked_gun) {
  // Starts as the answer for the top, so the early returns below need only change what differs.
  Level level{.next = ladder.first_forged, .hint = std::string(kAtTheTop)};
  const auto current = std::ranges::find_if(rows, [&](const Row& row) { return row && row->GunValue == unlocked_gun; });
  if (current == rows.end() || !ladder.last_unlocked || !ladder.last_forged) return level;
  level.now = *current;
  if (level.now->Id < ladder.last_unlocked->Id) {
    level.hint = Format("未解锁{0}倍炮值", ladder.last_unlocked->GunValue);
    return level;
  }
  if (level.now->Id < ladder.last_forged->Id) {
    // The next level is the row whose id is one higher. With diamonds up to id 10 and forging up
    // to 20, id 9 is refused, 10 leads to 11, and 20 leads to itself.
    const auto next = std::ranges::find_if(rows, [&](const Row& row) { return row && row->Id == level.now->Id + 1; });
    if (next == rows.end()) return level;
    level.can_forge = true;
    level.next = *next;
    level.hint.clear();
    return level;
  }
  level.next = level.now;
  return level;
}

bool Covers(int64_t held, int64_t needed) { return held >= needed; }

std::string_view CountColour(int64_t held, int64_t needed) { return Covers(held, needed) ? "#00FF00FF" : "#FF0000FF"; }

Crystal CrystalToggle(bool can_forge, bool was_on, int64_t held, int64_t needed) {
  // Asked first, so a cannon that may not be forged gets its hint even when crystals are short.
  if (!can_forge) return Crystal::Refused;
  if (was_on) return Crystal::Off;
  return Covers(held, needed) ? Crystal::On : Crystal::Short;
}

// Skins count from 0: gun 5 gives Canno_04, and gun 0 gives Canno_00 like gun 1.
std::string CannonOf(int32_t gun_id) { return Format("Canno/Canno_{0:D2}", std::max(1, gun_id) - 1); }

}  // namespace coral::forge_rules

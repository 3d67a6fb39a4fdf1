// What the cannon forge decides: where the player's cannon stands on the ladder of the forge table, whether and to
// what it may be forged, what the crystal toggle does, and whether what is held covers what is needed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "content/tables/room_tables.h"

namespace coral::forge_rules {

using Row = TFishGunForgeHelper::Row;

// The ladder's landmarks: the first and the last level that is forged, and the last that diamonds unlock; any may be
// missing from a table that lacks them.
struct Ladder {
  Row first_forged;
  Row last_forged;
  Row last_unlocked;
};
Ladder LadderOf(const std::vector<Row>& rows);

// Where the cannon value `unlocked_gun` stands: whether it may be forged now, its row, the level a forge leads to and,
// when it may not, why. A value the table lacks has no row and reads as forged to the top.
struct Level {
  bool can_forge = false;
  Row now;
  Row next;
  std::string hint;
};
Level LevelOf(const std::vector<Row>& rows, const Ladder& ladder, int64_t unlocked_gun);

// Whether what is held covers what is needed, and the colour its count is drawn in.
bool Covers(int64_t held, int64_t needed);
std::string_view CountColour(int64_t held, int64_t needed);

// The crystal toggle, which has flipped before it is asked: refused (it flips back, with the level's hint) when the
// cannon may not be forged, off when it was on, on with crystals enough, and left off with too few.
enum class Crystal { Refused, Off, On, Short };
Crystal CrystalToggle(bool can_forge, bool was_on, int64_t held, int64_t needed);

// The cannon skin shown for a gun id; ids below 1 show the first.
std::string CannonOf(int32_t gun_id);

}  // namespace coral::forge_rules

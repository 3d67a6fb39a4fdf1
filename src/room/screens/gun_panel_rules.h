// What the room's cannon controls allow and show: which guns of the list are locked, where the list pages to, the
// laser's charge and the forge button's offer for the next step of the ladder.
#pragma once

#include <cstdint>
#include <optional>

#include "content/tables/room_tables.h"

namespace coral::gun_panel_rules {

inline constexpr int kCellsPerPress = 2;
inline constexpr int kCellsOnPage = 3;

// How a gun is unlocked (`TFishGun::UnlockType`).
inline constexpr int32_t kUnlockByVip = 1;
inline constexpr int32_t kUnlockByMonthCard = 2;
inline constexpr int32_t kUnlockByVipOrGunValue = 3;

// What may unlock a gun besides its row.
struct Holder {
  int32_t vip = 0;
  // Seconds left on the month card; 0 or less for none.
  int64_t month_card_seconds = 0;
  // The own cannon's value in the room.
  int64_t gun_value = 0;
};
// Whether the gun stays locked: unlocked by the VIP level, by a month card that runs, or by either the VIP level or a
// cannon value at least that of its ladder row (`forge_gun_value`; without the row only the VIP level unlocks it).
// A way the client does not know keeps the gun locked.
bool GunLocked(const TFishGun& gun, const Holder& holder, std::optional<int64_t> forge_gun_value);

// Where the gun list's content goes for a press of an arrow (`direction` 1 back, -1 on) from `x`: two cells a press,
// counted in whole cells with their spacing, and no further than the page that shows the last three.
float NextContentPosition(int direction, float x, float left, float spacing, float width, int count);

struct LaserCharge {
  // Whole shots the energy pays for.
  int64_t shots = 0;
  // The way to the next shot, from 0 to 1.
  float fill = 0;
  bool full = false;
};
// The energy against a shot's cost, the cannon's value times the table's cost per value; a shot that costs nothing
// shows no charge.
LaserCharge LaserChargeOf(int64_t energy, int64_t gun_value, int64_t cost_per_value);

struct UnlockOffer {
  // The diamonds reach the price.
  bool enough = false;
  // The bar toward the price, full for a step that costs nothing.
  float fill = 0;
  // The button unlocks the step at once: a step bought with diamonds, and enough of them.
  bool may_unlock = false;
};
UnlockOffer OfferOf(const TFishGunForge& next, int64_t diamonds);

}  // namespace coral::gun_panel_rules

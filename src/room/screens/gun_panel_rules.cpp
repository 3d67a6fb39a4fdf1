/*
 * Pure arithmetic behind the cannon controls: each function works only from its arguments and
 * keeps no state, so callers pass in fresh balances and table rows. Unknown or degenerate input
 * gets a quiet answer, such as a locked gun, an unmoved list or an empty charge.
 */
#include "room/screens/gun_panel_rules.h"

#include <algorithm>
#include <cmath>

#include "base/saturating.h"
#include "room/model/cannon_rules.h"

namespace coral::gun_panel_rules {
bool GunLocked(const TFishGun& gun, const Holder& holder, std::optional<int64_t> forge_gun_value) {
  switch (gun.UnlockType) {
    case kUnlockByVip:
      return holder.vip < gun.UnlockValue;
    case kUnlockByMonthCard:
      return holder.month_card_seconds <= 0;
    case kUnlockByVipOrGunValue:
      return holder.vip < gun.UnlockValue && !(forge_gun_value && holder.gun_value >= *forge_gun_value);
    default:
      return true;
  }
}

float NextContentPosition(int direction, float x, float left, float spacing, float width, int count) {
  const float pitch = width + spacing;
  if (pitch <= 0 || count <= 0) return x;
  const float p = (std::abs(x) - left) / pitch;
  // Between two cells, back rounds down and on rounds up. With a pitch of 200, a left of 0 and six
  // cells, pressing on from -400 gives 2 + 2 = 4, cut to 3, hence -600.
  const int c = static_cast<int>(direction > 0 ? std::floor(p) : std::ceil(p));
  int i = std::max(c - kCellsPerPress * direction, 0);
  // The outer max matters for fewer than three cells, where the limit goes negative.
  i = std::max(std::min(i, count - kCellsOnPage), 0);
  return -(spacing + width) * static_cast<float>(i);
}

LaserCharge LaserChargeOf(int64_t energy, int64_t gun_value, int64_t cost_per_value) {
  const int64_t cost = SaturatingMul(gun_value, cost_per_value);
  // A shot that costs nothing would be a division by zero.
  if (cost <= 0) return {};
  const float ratio = static_cast<float>(energy) / static_cast<float>(cost);
  // Energy 250 at cost 100 gives 2 shots and a fill of 0.5; at exactly 200 the fill is back to 0,
  // so only `full` tells it from empty.
  return {.shots = SaturatingCast<int64_t>(std::floor(ratio)), .fill = ratio - std::floor(ratio), .full = ratio >= 1};
}

UnlockOffer OfferOf(const TFishGunForge& next, int64_t diamonds) {
  const bool enough = diamonds >= next.DiamondNeed;
  return {.enough = enough,
          .fill = next.DiamondNeed > 0 ? static_cast<float>(diamonds) / static_cast<float>(next.DiamondNeed) : 1,
          .may_unlock = next.UpgradeJudge == cannon_rules::kUnlockedByDiamonds && enough};
}

}  // namespace coral::gun_panel_rules

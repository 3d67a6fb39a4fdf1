// What the room's cannon controls allow and show: the locked guns, the gun list's pages, the laser's charge and the
// forge button's offer.
#include "room/screens/gun_panel_rules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

namespace coral::gun_panel_rules {
namespace {

constexpr int64_t kLargest = std::numeric_limits<int64_t>::max();

TEST(LockedGuns, EachWayToUnlockAtItsEdge) {
  struct Case {
    int32_t type;
    Holder holder;
    std::optional<int64_t> forge_value;
    bool locked;
  };
  // The VIP guns ask for level 3, the others for level 3 or the cannon value of their ladder row, 500.
  for (const Case& c : {
           Case{kUnlockByVip, {.vip = 3}, std::nullopt, false},
           Case{kUnlockByVip, {.vip = 2}, std::nullopt, true},
           Case{kUnlockByVip, {.vip = 4}, 500, false},
           Case{kUnlockByMonthCard, {.month_card_seconds = 1}, std::nullopt, false},
           Case{kUnlockByMonthCard, {.month_card_seconds = 0}, std::nullopt, true},
           Case{kUnlockByMonthCard, {.vip = 10, .month_card_seconds = -5}, std::nullopt, true},
           Case{kUnlockByVipOrGunValue, {.vip = 2, .gun_value = 500}, 500, false},
           Case{kUnlockByVipOrGunValue, {.vip = 2, .gun_value = 499}, 500, true},
           Case{kUnlockByVipOrGunValue, {.vip = 3, .gun_value = 0}, 500, false},
           Case{kUnlockByVipOrGunValue, {.vip = 2, .gun_value = kLargest}, std::nullopt, true},
           Case{kUnlockByVipOrGunValue, {.vip = 3}, std::nullopt, false},
           Case{0, {.vip = 10, .month_card_seconds = 100, .gun_value = kLargest}, 0, true},
           Case{4, {.vip = 10, .month_card_seconds = 100, .gun_value = kLargest}, 0, true},
       }) {
    EXPECT_EQ(GunLocked(TFishGun{.UnlockType = c.type, .UnlockValue = 3}, c.holder, c.forge_value), c.locked)
        << c.type << " vip " << c.holder.vip << " card " << c.holder.month_card_seconds << " value "
        << c.holder.gun_value;
  }
}

TEST(GunPages, EachArrowMovesTwoCellsAndTheLastPageShowsTheLastThree) {
  struct Case {
    int direction;
    float x;
    int count;
    float expected;
    float left = 0;
    float spacing = 20;
    float width = 200;
  };
  // Cells 200 wide, 20 apart, without padding unless given. A press counts whole cells with their spacing.
  const Case cases[] = {{-1, 0, 10, -440},
                        {1, 0, 10, 0},
                        {-1, -440, 10, -880},
                        {1, -880, 10, -440},
                        {-1, -1320, 10, -1540},
                        {-1, 0, 4, -220},
                        {-1, -220, 4, -220},
                        // Back from between two cells counts the cell it is past; the padding is not a cell.
                        {1, -500, 10, 0},
                        {-1, -440, 10, -880, 20},
                        // Three cells or fewer fill one page; no cells, or cells without a pitch, stay where they are.
                        {-1, 0, 3, 0},
                        {-1, -50, 1, 0},
                        {1, 0, 3, 0},
                        {-1, -50, 0, -50},
                        {-1, -50, 10, -50, 0, 0, 0},
                        {-1, 0, 10, -2, 0, 0, 1}};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(NextContentPosition(c.direction, c.x, c.left, c.spacing, c.width, c.count), c.expected)
        << c.direction << " " << c.x << " " << c.count << " pitch " << c.width + c.spacing;
  }
}

TEST(LaserCharge, WholeShotsAndTheWayToTheNext) {
  struct Case {
    int64_t energy;
    int64_t gun_value;
    int64_t cost_per_value;
    int64_t shots;
    float fill;
    bool full;
  };
  // A shot at cannon value 100 and 4 a value costs 400.
  for (const Case& c :
       {Case{400, 100, 4, 1, 0, true}, Case{399, 100, 4, 0, 0.9975f, false}, Case{1'000, 100, 4, 2, 0.5f, true},
        Case{0, 100, 4, 0, 0, false}, Case{1'000, 0, 4, 0, 0, false}, Case{1'000, 100, 0, 0, 0, false},
        Case{1'000, -100, 4, 0, 0, false},
        // The cost stops at the largest value, and so does the count of shots.
        Case{kLargest, kLargest, 2, 1, 0, true}, Case{kLargest, 1, 1, kLargest, 0, true}}) {
    const LaserCharge charge = LaserChargeOf(c.energy, c.gun_value, c.cost_per_value);
    EXPECT_EQ(charge.shots, c.shots) << c.energy << " " << c.gun_value << " " << c.cost_per_value;
    EXPECT_FLOAT_EQ(charge.fill, c.fill) << c.energy << " " << c.gun_value << " " << c.cost_per_value;
    EXPECT_EQ(charge.full, c.full) << c.energy << " " << c.gun_value << " " << c.cost_per_value;
  }
}

TEST(UnlockOffer, TheDiamondsAgainstThePriceOfTheNextStep) {
  constexpr int32_t kByDiamonds = 0;
  constexpr int32_t kForged = 1;
  struct Case {
    int32_t judge;
    int32_t price;
    int64_t diamonds;
    bool enough;
    float fill;
    bool may_unlock;
  };
  for (const Case& c : {Case{kByDiamonds, 80, 80, true, 1, true}, Case{kByDiamonds, 80, 79, false, 79 / 80.0f, false},
                        Case{kByDiamonds, 80, 81, true, 81 / 80.0f, true}, Case{kByDiamonds, 80, 0, false, 0, false},
                        Case{kByDiamonds, 0, 0, true, 1, true}, Case{kByDiamonds, 1, 0, false, 0, false},
                        Case{kForged, 80, 1'000, true, 12.5f, false}, Case{kForged, 0, 0, true, 1, false}}) {
    const UnlockOffer offer = OfferOf(TFishGunForge{.DiamondNeed = c.price, .UpgradeJudge = c.judge}, c.diamonds);
    EXPECT_EQ(offer.enough, c.enough) << c.judge << " " << c.price << " " << c.diamonds;
    EXPECT_FLOAT_EQ(offer.fill, c.fill) << c.judge << " " << c.price << " " << c.diamonds;
    EXPECT_EQ(offer.may_unlock, c.may_unlock) << c.judge << " " << c.price << " " << c.diamonds;
  }
}

}  // namespace
}  // namespace coral::gun_panel_rules

// The heads-up screen's numbers: magic traded into items, a trade-out's drops, the frost's groups, the boss's clock and
// which arrivals are told.
#include "room/screens/room_hud_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace coral::room_hud {
namespace {

TEST(RoomEffectRules, TheFrostNeverShowsTheSameGroupTwiceInARow) {
  EXPECT_EQ(NextIceGroup(2, 2), 3);
  EXPECT_EQ(NextIceGroup(0, 0), 1);
  EXPECT_EQ(NextIceGroup(1, 3), 1);
  EXPECT_EQ(NextIceGroup(2, -1), 2);
}

TEST(NormalRoomRules, MagicValueIsTradedInWholeItems) {
  EXPECT_EQ(SplitMagic(250, 100).items, 2);
  EXPECT_EQ(SplitMagic(250, 100).rest, 50);
  EXPECT_EQ(SplitMagic(99, 100).items, 0);
  EXPECT_EQ(SplitMagic(99, 100).rest, 99);
  // No worth known for an item: nothing is traded, and nothing divides by it.
  EXPECT_EQ(SplitMagic(250, 0).items, 0);
  EXPECT_EQ(SplitMagic(250, 0).rest, 250);
  EXPECT_EQ(SplitMagic(250, 1).items, 250);
  EXPECT_EQ(SplitMagic(250, 1).rest, 0);
}

TEST(NormalRoomRules, ATradeOutFliesInUpToFiftyDrops) {
  const std::vector<int64_t> many = TradeOutDrops(120);
  ASSERT_EQ(many.size(), 50u);
  EXPECT_EQ(std::count(many.begin(), many.begin() + 20, 3), 20);
  EXPECT_EQ(std::count(many.begin() + 20, many.end(), 2), 30);
  EXPECT_EQ(TradeOutDrops(7), std::vector<int64_t>(7, 1));
  EXPECT_TRUE(TradeOutDrops(0).empty());
  EXPECT_EQ(TradeOutDrops(1), std::vector<int64_t>{1});
  EXPECT_EQ(TradeOutDrops(50), std::vector<int64_t>(50, 1));
  EXPECT_EQ(TradeOutDrops(51).front(), 2);
}

TEST(NormalRoomRules, TheBossCountDownShowsHoursMinutesAndSeconds) {
  EXPECT_EQ(FormatBossTime(((26 * 60 + 3) * 60 + 4) * 1000), "02:03:04");
  EXPECT_EQ(FormatBossTime((10 * 3600 + 5) * 1000), "10:00:05");
  EXPECT_EQ(FormatBossTime(-5000), "00:00:00");
}

// Special fish and bosses are told as they come, but for those whose coming shows itself; what swam before the screen
// woke is not, but for the horn boss.
TEST(NormalRoomRules, ASpecialFishOrABossIsToldAsItComes) {
  struct Case {
    int32_t id;
    EnumFishType type;
    bool born_after_wake;
    bool told;
  };
  const Case cases[] = {
      {32, EnumFishType::Special, true, true},   {28, EnumFishType::Boss, true, true},
      {32, EnumFishType::Special, false, false}, {55, EnumFishType::Boss, false, true},
      {55, EnumFishType::Small, true, false},    {1, EnumFishType::Small, true, false},
      {20, EnumFishType::Gold, true, false},     {21, EnumFishType::Big, true, false},
      {22, EnumFishType::Midle, true, false},    {23, EnumFishType::None, true, false},
      {38, EnumFishType::Boss, true, true},      {44, EnumFishType::Special, true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ArrivalTipped(c.id, c.type, c.born_after_wake), c.told) << c.id << " born after " << c.born_after_wake;
  }
  for (int32_t id = 39; id <= 43; ++id) {
    EXPECT_FALSE(ArrivalTipped(id, EnumFishType::Special, true)) << id;
    EXPECT_FALSE(ArrivalTipped(id, EnumFishType::Boss, true)) << id;
  }
}

}  // namespace
}  // namespace coral::room_hud

// What the room's item buttons show and allow.
#include "room/screens/item_button_rules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace coral::item_button {
namespace {

TEST(RoomEffectRules, AnItemWhoseEndHasPassedHasNoTimeLeft) {
  EXPECT_EQ(TimeLeft(5'000, 2'000), 3'000u);
  EXPECT_EQ(TimeLeft(2'000, 5'000), 0u);
  EXPECT_EQ(TimeLeft(5'000, 5'000), 0u);
}

TItem Item(int32_t price_type, int32_t unit_price, int32_t use_amount) {
  TItem item;
  item.Id = 1;
  item.SubId = 2;
  item.Name = "冰冻";
  item.PriceType = price_type;
  item.UnitPrice = unit_price;
  item.UseAmount = use_amount;
  return item;
}

TEST(RoomEffectRules, AnItemButtonShowsWhatIsHeldOrWhatAUseCosts) {
  const ItemInfo three{1, 2, 3};
  const ItemInfo one{1, 2, 1};
  EXPECT_EQ(LookOf(Item(1, 2, 1), &three).text, "3/1");
  EXPECT_TRUE(LookOf(Item(1, 2, 1), &three).shows_count);
  // Too few for a use of two: the price of the use, two units.
  EXPECT_EQ(LookOf(Item(1, 5, 2), &one).text, "10");
  EXPECT_FALSE(LookOf(Item(1, 5, 2), &one).shows_count);
  // Exactly a use held.
  EXPECT_EQ(LookOf(Item(1, 5, 3), &three).text, "3/3");
  // Not for sale and never held.
  EXPECT_EQ(LookOf(Item(0, 0, 1), nullptr).text, "0/1");
}

TEST(RoomEffectRules, APurchaseIsHeldAgainstThePriceOfOneUnit) {
  struct Case {
    int32_t price_type;
    int64_t gold;
    int64_t diamonds;
    std::string refusal;
  };
  for (const Case& c : {Case{2, 49, 0, "金币不足"}, Case{2, 50, 0, ""}, Case{1, 0, 49, "钻石不足"}, Case{1, 0, 50, ""},
                        Case{0, 999, 999, "[冰冻] 数量不足"}, Case{3, 0, 0, ""}}) {
    EXPECT_EQ(ShortOf(Item(c.price_type, 50, 3), c.gold, c.diamonds), c.refusal)
        << c.price_type << " " << c.gold << " " << c.diamonds;
  }
}

}  // namespace
}  // namespace coral::item_button

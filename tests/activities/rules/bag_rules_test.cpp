// The backpack's rules: which rows it lists, in what order, and how a count and a limit read.
#include "activities/bag_rules.h"

#include <gtest/gtest.h>

namespace coral {
namespace {

TItemHelper::Row ItemRowOf(int32_t id, int32_t sub_id, int32_t bag_view) {
  auto row = std::make_shared<TItem>();
  row->Id = id;
  row->SubId = sub_id;
  row->BagView = bag_view;
  return row;
}

TEST(KnapsackEntries, HeldFirstThenByIdAndSubIdAndOnlyBackpackRows) {
  const std::vector<TItemHelper::Row> rows = {ItemRowOf(2, 1, 1), ItemRowOf(1, 9, 1), ItemRowOf(1, 2, 1),
                                              ItemRowOf(0, 2, 0), ItemRowOf(1, 5, 1), nullptr};
  const std::vector<ItemInfo> held = {{2, 1, 3}, {1, 5, 0}, {0, 2, 900}, {1, 9, -1}, {1, 2, 7}};
  const std::vector<ItemInfo> expected = {{1, 2, 7}, {2, 1, 3}, {1, 5, 0}, {1, 9, -1}};
  EXPECT_EQ(bag_rules::Entries(rows, held), expected);
  EXPECT_TRUE(bag_rules::Entries({}, held).empty());
  EXPECT_EQ(bag_rules::Entries({ItemRowOf(1, 1, 1)}, {}), (std::vector<ItemInfo>{{1, 1, 0}}));
  EXPECT_TRUE(bag_rules::Entries({ItemRowOf(1, 1, 2)}, {{1, 1, 4}}).empty());
  EXPECT_EQ(bag_rules::Entries({ItemRowOf(1, 1, 1)}, {{1, 1, 1}}), (std::vector<ItemInfo>{{1, 1, 1}}));
  // One held is held: it goes before an item that is not.
  EXPECT_EQ(bag_rules::Entries({ItemRowOf(1, 1, 1), ItemRowOf(1, 2, 1)}, {{1, 2, 1}}),
            (std::vector<ItemInfo>{{1, 2, 1}, {1, 1, 0}}));
}

TEST(KnapsackEntries, ACountIsHeldAboveZeroAndALimitIsAnyButMinusOne) {
  EXPECT_TRUE(bag_rules::IsHeld(1));
  EXPECT_FALSE(bag_rules::IsHeld(0));
  EXPECT_FALSE(bag_rules::IsHeld(-1));
  EXPECT_FALSE(bag_rules::HasLimit(-1));
  EXPECT_TRUE(bag_rules::HasLimit(0));
  EXPECT_TRUE(bag_rules::HasLimit(99));
  EXPECT_TRUE(bag_rules::HasLimit(-2));
}

}  // namespace
}  // namespace coral

// The counts that the hub keeps up between queries, at their ends.
#include "hall/hub/kept_counts.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace coral {
namespace {

using kxproto::CLPFShopBuyCountItem;

// Dropping the shop ids but keeping the order lets one comparison cover the whole list, so an
// entry that a purchase should leave alone is checked along with those it should raise.
std::vector<int32_t> CountsOf(const std::vector<CLPFShopBuyCountItem>& counts) {
  std::vector<int32_t> numbers;
  for (const auto& entry : counts) numbers.push_back(entry.buy_count);
  return numbers;
}

TEST(KeptCounts, APurchaseCountsInEveryEntryOfItsShopIdAndStopsAtTheLargest) {
  std::vector<CLPFShopBuyCountItem> counts = {{.shop_id = 5, .buy_count = 0},
                                              {.shop_id = 6, .buy_count = 2},
                                              {.shop_id = 5, .buy_count = std::numeric_limits<int32_t>::max()}};
  // Both entries of shop 5 match. The first goes from 0 to 1, while the last already holds
  // 2147483647 and stays there instead of wrapping to a negative count. The result is still true,
  // because it tells whether an entry was found.
  EXPECT_TRUE(CountPurchase(counts, 5));
  EXPECT_EQ(CountsOf(counts), (std::vector<int32_t>{1, 2, std::numeric_limits<int32_t>::max()}));
  EXPECT_TRUE(CountPurchase(counts, 6));
  EXPECT_EQ(CountsOf(counts), (std::vector<int32_t>{1, 3, std::numeric_limits<int32_t>::max()}));
  // No entry has the id 7, so the answer is false and the list gains no new entry for it.
  EXPECT_FALSE(CountPurchase(counts, 7));
  EXPECT_EQ(CountsOf(counts), (std::vector<int32_t>{1, 3, std::numeric_limits<int32_t>::max()}));
  std::vector<CLPFShopBuyCountItem> none;
  EXPECT_FALSE(CountPurchase(none, 5));
}

TEST(KeptCounts, TheVaultAddsToTheItemOfTheSameIdAndSubIdAndTakesFromIt) {
  constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
  // Two items share id 1 and differ in sub id, so a match by id alone would show up as a change to
  // the wrong one.
  std::vector<ItemInfo> vault = {{1, 0, 100}, {1, 2, 5}};
  StoreInVault(vault, {1, 0, 50});
  StoreInVault(vault, {3, 0, 7});  // a new item
  EXPECT_EQ(vault, (std::vector<ItemInfo>{{1, 0, 150}, {1, 2, 5}, {3, 0, 7}}));
  TakeFromVault(vault, {1, 2, 5});  // exactly what is held
  TakeFromVault(vault, {1, 0, 149});
  TakeFromVault(vault, {9, 0, 1});  // not held
  EXPECT_EQ(vault, (std::vector<ItemInfo>{{1, 0, 1}, {1, 2, 0}, {3, 0, 7}}));
  // 7 plus the largest value would overflow, so the sum stops at the largest.
  StoreInVault(vault, {3, 0, kMost});
  EXPECT_EQ(vault[2].ItemCount, kMost);
  // The first taking leaves 1 - kMost, which is two above the smallest value. The second would
  // pass the end and stops there, so both are needed to reach the limit.
  TakeFromVault(vault, {1, 0, kMost});
  TakeFromVault(vault, {1, 0, kMost});
  EXPECT_EQ(vault[0].ItemCount, std::numeric_limits<int64_t>::min());
}

TEST(KeptCounts, ATasksPointsCountForItsOwnPeriod) {
  // Every case starts from 10 daily and 30 weekly points. Type 1 moves the daily sum and type 2
  // the weekly, while 0 and 3 move neither. The daily sum stops at the largest value, and a
  // negative change may take the weekly sum below zero: 30 - 40 gives -10.
  const struct {
    int32_t type;
    int32_t points;
    int32_t daily;
    int32_t weekly;
  } cases[] = {{1, 10, 20, 30},  {2, 10, 10, 40},
               {0, 10, 10, 30},  {3, 10, 10, 30},
               {1, 0, 10, 30},   {1, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max(), 30},
               {2, -40, 10, -10}};
  for (const auto& [type, points, daily, weekly] : cases) {
    ActiveInfo active{.daily_active_value = 10, .weekly_active_value = 30};
    AddActivity(active, type, points);
    EXPECT_EQ(active.daily_active_value, daily) << type << " " << points;
    EXPECT_EQ(active.weekly_active_value, weekly) << type << " " << points;
  }
}

}  // namespace
}  // namespace coral

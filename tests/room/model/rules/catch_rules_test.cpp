// What a catch hands the seat, and whether the gold covers another piercing hit.
#include "room/model/catch_rules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <vector>

namespace coral::catch_rules {
namespace {

// Checks two rules of a catch: CatchItems turns a diamond amount and the server's item list into
// one list of items, and CoversPiercingHit weighs gold against a new hit plus those still waiting.
// Both are tried at the largest 64-bit value, where a plain sum would overflow.
constexpr int64_t kLargest = std::numeric_limits<int64_t>::max();

TEST(CatchItems, TheDiamondsFirstWhenThereAreAnyThenTheItemsInTheirOrder) {
  const std::vector<kxproto::CLFRItemInfo> items = {{.item_id = 7, .item_sub_id = 2, .item_count = 3},
                                                    {.item_id = 4, .item_sub_id = 1, .item_count = 1}};
  const ItemInfo first{7, 2, 3};
  const ItemInfo second{4, 1, 1};
  struct Case {
    int64_t diamonds;
    std::vector<ItemInfo> paid;
  };
  // A negative amount adds no diamond entry, the same as zero.
  for (const Case& c :
       {Case{0, {first, second}}, Case{1, {ItemInfo::Of(kDiamondItem, 1), first, second}}, Case{-5, {first, second}},
        Case{kLargest, {ItemInfo::Of(kDiamondItem, kLargest), first, second}}}) {
    EXPECT_EQ(CatchItems(c.diamonds, items), c.paid) << c.diamonds;
  }
  EXPECT_EQ(CatchItems(2, {}), std::vector<ItemInfo>{ItemInfo::Of(kDiamondItem, 2)});
}

TEST(PiercingHits, TheGoldMustCoverTheHitAndEveryHitStillWaiting) {
  // The mapped values are what counts: 100 and 250 make 350, and a hit of 100 brings the need to
  // 450, so 449 falls one short.
  const std::map<int64_t, int64_t> two_waiting = {{1, 100}, {2, 250}};
  struct Case {
    int64_t gold;
    int64_t gun_value;
    std::map<int64_t, int64_t> waiting;
    bool covered;
  };
  for (const Case& c :
       {Case{450, 100, two_waiting, true}, Case{449, 100, two_waiting, false}, Case{451, 100, two_waiting, true},
        Case{100, 100, {}, true}, Case{99, 100, {}, false}, Case{0, 0, {}, true}, Case{0, 1, {}, false},
        // The sum stops at the largest value rather than wrapping round to a small one.
        Case{kLargest, 1, {{1, kLargest}}, true}, Case{kLargest - 1, 1, {{1, kLargest}}, false}}) {
    // With the sum held at the largest value, gold of exactly that much covers it and one less
    // does not.
    EXPECT_EQ(CoversPiercingHit(c.gold, c.gun_value, c.waiting), c.covered) << c.gold << " " << c.gun_value;
  }
}

}  // namespace
}  // namespace coral::catch_rules

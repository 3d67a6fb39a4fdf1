// The warhead trades' rules at their edges: the most that may be typed, what a count yields at a
// rate, the arrows round the list, and which items the backpack offers to compose.
#include "activities/trade_rules.h"

#include <gtest/gtest.h>

#include <climits>

namespace coral {
namespace {

// The magic comes first and the factor second, and the bound is their quotient rounded down: 1000
// at 30 buys 33 and leaves 10 over, while 29 at 30 buys none.
TEST(MagicTradeOut, TheBoundIsTheWholeWarheadsTheMagicBuys) {
  EXPECT_EQ(trade_rules::TradeOutBound(1000, 30), 33);
  EXPECT_EQ(trade_rules::TradeOutBound(30, 30), 1);
  // A factor of 0, as just after a trade out, buys nothing and divides by nothing.
  EXPECT_EQ(trade_rules::TradeOutBound(1000, 0), 0);
  EXPECT_EQ(trade_rules::TradeOutBound(0, 30), 0);
  // A plain division would give -200 here. A factor below zero is held to 0, just as a factor of 0
  // is.
  EXPECT_EQ(trade_rules::TradeOutBound(1000, -5), 0);
  EXPECT_EQ(trade_rules::TradeOutBound(29, 30), 0);
  EXPECT_EQ(trade_rules::TradeOutBound(31, 30), 1);
  // The division is exact and would give -1, so rounding alone doesn't cover it. Magic below zero
  // has to bound the count at 0.
  EXPECT_EQ(trade_rules::TradeOutBound(-30, 30), 0);
  EXPECT_EQ(trade_rules::TradeOutBound(1, 1), 1);
}

// The arguments are the direction, the warheads held, the magic and the factor. The 7 held and the
// 33 that the magic buys differ, so a bound taken from the wrong side shows at once.
TEST(MagicTradeOut, TradingInIsBoundByWhatIsHeldTradingOutByTheMagic) {
  EXPECT_EQ(trade_rules::MagicCountBound(trade_rules::kTradeIn, 7, 1000, 30), 7);
  EXPECT_EQ(trade_rules::MagicCountBound(trade_rules::kTradeOut, 7, 1000, 30), 33);
  EXPECT_EQ(trade_rules::MagicCountBound(trade_rules::kTradeOut, 7, 0, 30), 0);
  EXPECT_EQ(trade_rules::MagicCountBound(trade_rules::kTradeIn, 0, 1000, 30), 0);
}

// The result is still a count of what is put in, cut to a multiple of the rate, and not the number
// of items made: 13 at 5 gives 10, which Composed would then turn into 2.
TEST(WarheadCompose, ACountIsFlooredToTheRate) {
  EXPECT_EQ(trade_rules::ComposeCount(13, 5), 10);
  EXPECT_EQ(trade_rules::ComposeCount(10, 5), 10);
  EXPECT_EQ(trade_rules::ComposeCount(4, 5), 0);
  EXPECT_EQ(trade_rules::ComposeCount(10, 0), 0);
  // -5 is already a multiple of 5, so flooring would leave it as it is. Only a separate rule for
  // counts below zero gives 0.
  EXPECT_EQ(trade_rules::ComposeCount(-5, 5), 0);
  EXPECT_EQ(trade_rules::ComposeCount(5, 5), 5);
  EXPECT_EQ(trade_rules::ComposeCount(6, 5), 5);
  EXPECT_EQ(trade_rules::ComposeCount(1, 1), 1);
  EXPECT_EQ(trade_rules::ComposeCount(0, 5), 0);
  EXPECT_EQ(trade_rules::ComposeCount(10, -5), 0);
}

TEST(WarheadCompose, ATypedCountIsHeldToWhatIsHeldAndYieldsAtTheRate) {
  struct Case {
    int64_t typed, held, capped;
  };
  // Capped holds the typed count between 0 and what is held. The lower end wins when the two
  // conflict: 3 typed with -2 held gives 0, not -2. The largest 64-bit value must pass unchanged.
  for (const Case& c : {Case{5, 10, 5}, Case{10, 10, 10}, Case{11, 10, 10}, Case{-1, 10, 0}, Case{0, 10, 0},
                        Case{3, 0, 0}, Case{3, -2, 0}, Case{INT64_MAX, INT64_MAX, INT64_MAX}}) {
    EXPECT_EQ(trade_rules::Capped(c.typed, c.held), c.capped) << c.typed << " of " << c.held;
  }
  EXPECT_EQ(trade_rules::Composed(14, 5), 2);
  EXPECT_EQ(trade_rules::Composed(15, 5), 3);
  EXPECT_EQ(trade_rules::Composed(4, 5), 0);
  EXPECT_EQ(trade_rules::Composed(15, 0), 0);
  EXPECT_EQ(trade_rules::Composed(15, -5), 0);
  EXPECT_EQ(trade_rules::Composed(7, 1), 7);
  // Decomposing goes the other way and multiplies: 3 at a rate of 5 gives back 15, and
  // Composed(15, 5) above gives 3 again.
  EXPECT_EQ(trade_rules::Decomposed(3, 5), 15);
  EXPECT_EQ(trade_rules::Decomposed(0, 5), 0);
  EXPECT_EQ(trade_rules::Decomposed(3, 1), 3);
}

TEST(TradeArrows, RoundEitherEnd) {
  struct Case {
    int index, step, count, next;
  };
  // The next index is the sum of index and step, taken modulo the count and never negative. In C++
  // -4 % 3 is -1, so Case{0, -4, 3, 2} passes only if the count is added back to reach 2. A count
  // of 0 or less has nothing to wrap round and gives 0.
  for (const Case& c : {Case{0, 1, 3, 1}, Case{1, 1, 3, 2}, Case{2, 1, 3, 0}, Case{0, -1, 3, 2}, Case{2, -1, 3, 1},
                        Case{1, -1, 3, 0}, Case{0, 1, 1, 0}, Case{0, -1, 1, 0}, Case{0, 1, 0, 0}, Case{2, 2, 3, 1},
                        Case{0, -4, 3, 2}, Case{0, 1, -3, 0}}) {
    EXPECT_EQ(trade_rules::Wrapped(c.index, c.step, c.count), c.next) << c.index << c.step << " of " << c.count;
  }
}

// The keys stand on both sides of each edge: sub-ids 6 and 9 under id 1 are offered, 5 and 10 are
// not, and a 7 under id 2 or 0 is refused, so both halves of the key count.
TEST(TradeArrows, TheBackpackOffersCompositionForTheFourWarheadsWhenItIsOn) {
  for (const auto& [item, offered] :
       {std::pair(ItemKey{1, 5}, false), std::pair(ItemKey{1, 6}, true), std::pair(ItemKey{1, 9}, true),
        std::pair(ItemKey{1, 10}, false), std::pair(ItemKey{2, 7}, false), std::pair(ItemKey{0, 7}, false)}) {
    EXPECT_EQ(trade_rules::OffersComposition(item, 1), offered) << item.id << ":" << item.sub_id;
    EXPECT_FALSE(trade_rules::OffersComposition(item, 0));
    // The switch is on at exactly 1. Testing it for non-zero would wrongly offer composition at 2.
    EXPECT_FALSE(trade_rules::OffersComposition(item, 2));
  }
}

}  // namespace
}  // namespace coral

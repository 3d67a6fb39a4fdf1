// The packages' and the month card's rules at their edges: the yuan of a title, the items that pay, the daily tab
// shown first and what the month card's button does.
#include "commerce/package_rules.h"

#include <gtest/gtest.h>

#include <limits>

namespace coral::package_rules {
namespace {

// Checks the arithmetic and the choices behind the packages and the month card, each through a
// table of plain values. The amounts run up to the largest 64-bit number, so a rule that went
// through floating point or added before dividing would miss its row. The later tests cover which
// tab opens and what a button does, with a missing list of purchases as a case of its own.
constexpr int64_t kMost = std::numeric_limits<int64_t>::max();

TEST(PackageRules, YuanShowNoMoreDecimalsThanTheAmountHas) {
  const std::pair<int64_t, const char*> cases[] = {
      {600, "6"},
      {650, "6.5"},
      {605, "6.05"},
      {699, "6.99"},
      {1, "0.01"},
      {10, "0.1"},
      {0, "0"},
      {100, "1"},
      {99, "0.99"},
      {3'000, "30"},
      {-650, "-6.5"},
      {-5, "-0.05"},
      {-1, "-0.01"},                    // one fen below nothing
      {kMost, "92233720368547758.07"},  // beyond what a double holds to the fen
  };
  // A hundred fen make a yuan, and trailing zeros go: 650 gives 6.5 but 605 keeps its inner zero
  // as 6.05. For -5 the whole yuan are 0, which has no sign, so the minus has to come from the
  // amount itself.
  for (const auto& [fen, shown] : cases) EXPECT_EQ(ShortYuanText(fen), shown) << fen;
}

TEST(PackageRules, ItemsPayAPriceDroppingOrCountingTheRemainder) {
  const struct {
    int64_t fen;
    int64_t per_item;
    int64_t down;
    int64_t up;
  } cases[] = {
      {1'000, 300, 3, 4},
      {900, 300, 3, 3},
      {901, 300, 3, 4},
      {899, 300, 2, 3},
      {600, 1'000, 0, 1},
      {0, 300, 0, 0},
      {300, 300, 1, 1},
      {1'000, 0, 0, 0},
      {1'000, -300, 0, 0},
      {kMost, 1, kMost, kMost},
      {kMost, kMost, 1, 1},
      {kMost - 1, kMost, 0, 1},
      {16'777'217, 1, 16'777'217, 16'777'217},  // past a float's whole numbers
  };
  // 1,000 fen at 300 an item is 3 with 100 left over, hence 3 down and 4 up. Rounding up by first
  // adding the divisor less one would overflow in the row of kMost - 1 at kMost, which expects 1.
  // A price per item of zero or less gives 0 both ways instead of a division.
  for (const auto& [fen, per_item, down, up] : cases) {
    EXPECT_EQ(ItemsRoundedDown(fen, per_item), down) << fen << " at " << per_item;
    EXPECT_EQ(ItemsRoundedUp(fen, per_item), up) << fen << " at " << per_item;
  }
}

TEST(PackageRules, DailyTabsTakeThePayItemsFromTheThirdBack) {
  // Tab and entry add up to three, so the entries run backwards as the tabs go up.
  EXPECT_EQ(DailyPayItemEntry(1), 2);
  EXPECT_EQ(DailyPayItemEntry(2), 1);
  EXPECT_EQ(DailyPayItemEntry(3), 0);
  EXPECT_EQ(DailyPayItemEntry(4), -1);  // no entry: the screen logs it
}

TEST(PackageRules, TheDailyPackagesOpenOnTheFirstNotBoughtToday) {
  const std::vector<int32_t> ids = {1, 2, 3};
  const struct {
    std::optional<std::vector<int32_t>> bought;
    int32_t tab;
  } cases[] = {
      {std::nullopt, 1},
      {std::vector<int32_t>{}, 1},
      {std::vector<int32_t>{1}, 2},
      {std::vector<int32_t>{1, 2}, 3},
      {std::vector<int32_t>{2, 1}, 3},
      {std::vector<int32_t>{1, 3}, 2},
      {std::vector<int32_t>{1, 2, 3}, 1},
      {std::vector<int32_t>{3, 2, 1}, 1},
      {std::vector<int32_t>{4}, 1},
  };
  // A missing list counts as nothing bought, the order of the bought ids does not matter, and with
  // everything bought the first tab opens again. The 9 in the message marks the missing list, as
  // no row's list is that long.
  for (const auto& [bought, tab] : cases) EXPECT_EQ(FirstDailyTab(ids, bought), tab) << (bought ? bought->size() : 9);
  EXPECT_EQ(FirstDailyTab({3, 5}, std::vector<int32_t>{3}), 5);  // ids, not places
  // With no packages there is no id to return, and tab 1 is the fallback.
  EXPECT_EQ(FirstDailyTab({}, std::nullopt), 1);
  EXPECT_TRUE(BoughtToday(std::vector<int32_t>{2, 3}, 3));
  EXPECT_FALSE(BoughtToday(std::vector<int32_t>{2, 3}, 1));
  EXPECT_FALSE(BoughtToday(std::nullopt, 1));
}

TEST(PackageRules, TheMonthCardBuysFetchesAndBuysMore) {
  using enum MonthCardStep;
  using enum MonthCardAction;
  const struct {
    int32_t days;
    int32_t fetched;
    MonthCardStep step;
    MonthCardAction with_money;
    MonthCardAction with_items;
  } cases[] = {
      {0, 0, Buy, PayChooser, PayItem},
      {0, 1, Buy, PayChooser, PayItem},  // less than a day left: no card
      {-3, 1, Buy, PayChooser, PayItem},
      {1, 0, Fetch, FetchReward, FetchReward},
      {30, 0, Fetch, FetchReward, FetchReward},
      {1, 1, Extend, PayChooser, AskThenPayItem},
      {std::numeric_limits<int32_t>::max(), 1, Extend, PayChooser, AskThenPayItem},
      {5, 2, Fetch, FetchReward, FetchReward},  // only 1 says fetched
  };
  for (const auto& [days, fetched, step, with_money, with_items] : cases) {
    EXPECT_EQ(MonthCardStepOf(days, fetched), step) << days << " " << fetched;
    // The action is asked for the row's expected step, not the computed one, so a wrong step does
    // not also fail the two action checks.
    EXPECT_EQ(MonthCardActionOf(step, false), with_money) << days << " " << fetched;
    EXPECT_EQ(MonthCardActionOf(step, true), with_items) << days << " " << fetched;
  }
}

}  // namespace
}  // namespace coral::package_rules

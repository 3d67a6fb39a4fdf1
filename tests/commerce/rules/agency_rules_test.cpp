// The agent screen's rules at their edges: its pages, the labels and figures, and the fold-out's paging.
#include "commerce/agency_rules.h"

#include <gtest/gtest.h>

#include <limits>

namespace coral::agency_rules {
namespace {

// Used as an account count, a page and an amount, to show that the rules do not overflow at the
// top of their type.
constexpr int32_t kMost = std::numeric_limits<int32_t>::max();

// The division rounds up, so 6 accounts need 2 pages, and nothing or less gives 0; plain division
// would make -7 into -1. For the largest count, adding 4 before dividing by 5 would overflow.
// 16'777'221 is beyond the range in which a float holds every whole number, so the count must stay
// exact.
TEST(AgencyRules, FiveAccountsFillAPage) {
  const std::pair<int32_t, int32_t> cases[] = {
      {0, 0},
      {-3, 0},
      {-7, 0},
      {1, 1},
      {5, 1},
      {6, 2},
      {10, 2},
      {11, 3},
      {12, 3},
      {16'777'221, 3'355'445},
      {kMost, 429'496'730},
  };
  for (const auto& [accounts, pages] : cases) EXPECT_EQ(PageCount(accounts), pages) << accounts;
}

// Pages count from 0: 12 accounts make 3 pages, and page 2 is the last. No value means that the
// page does not turn. In the last case, adding 1 to the page would overflow.
TEST(AgencyRules, APageTurnStopsAtTheFirstAndTheLastPage) {
  const struct {
    int32_t page;
    int32_t direction;
    int32_t accounts;
    std::optional<int32_t> turned;
  } cases[] = {
      {0, 1, 12, 1},
      {1, 1, 12, 2},
      {2, 1, 12, std::nullopt},
      {0, -1, 12, std::nullopt},
      {2, -1, 12, 1},
      {1, -1, 12, 0},
      {0, 1, 5, std::nullopt},
      {0, 1, 6, 1},
      {0, 1, 0, std::nullopt},
      {0, -1, 0, std::nullopt},
      {kMost, 1, kMost, std::nullopt},
  };
  for (const auto& [page, direction, accounts, turned] : cases) {
    EXPECT_EQ(TurnedPage(page, direction, accounts), turned) << page << " " << direction << " of " << accounts;
  }
}

// Whole division by 4: pages 4 to 7 all lie in server page 1.
TEST(AgencyRules, FourPagesOfTheScreenLieInAPageOfTheServer) {
  const std::pair<int32_t, int32_t> cases[] = {{0, 0}, {3, 0}, {4, 1}, {5, 1}, {7, 1}, {8, 2}, {kMost, kMost / 4}};
  for (const auto& [page, server_page] : cases) EXPECT_EQ(ServerPage(page), server_page) << page;
}

// The label counts from 1 where the page counts from 0, and is empty without accounts. The total
// is shown as given and never summed from the levels, as the 1 beside 2 and 1 shows. A null list
// or a total of 0 or less leaves the bare number, while an empty list still gets its brackets.
TEST(AgencyRules, LabelsCountThePagesAndTheAccountsByLevel) {
  EXPECT_EQ(PageLabel(0, 12), "（1/3）");
  EXPECT_EQ(PageLabel(2, 12), "（3/3）");
  EXPECT_EQ(PageLabel(0, 1), "（1/1）");
  EXPECT_EQ(PageLabel(0, 0), "");
  EXPECT_EQ(PageLabel(0, -1), "");
  const std::vector<kxproto::CLPFAgentSubAccountAmountInfo> levels = {{.level = 1, .amount = 2},
                                                                      {.level = 2, .amount = 1}};
  EXPECT_EQ(AccountsText(3, &levels), "3（其中1级代理2个，2级代理1个）");
  EXPECT_EQ(AccountsText(1, &levels), "1（其中1级代理2个，2级代理1个）");
  const std::vector<kxproto::CLPFAgentSubAccountAmountInfo> none;
  EXPECT_EQ(AccountsText(3, &none), "3（其中）");
  EXPECT_EQ(AccountsText(0, &levels), "0");
  EXPECT_EQ(AccountsText(-1, &levels), "-1");
  EXPECT_EQ(AccountsText(3, nullptr), "3");
}

// Two decimals always, padded with zeros: 5 becomes "0.05". The largest amount must keep all its
// digits.
TEST(AgencyRules, RebatesShowTheirHundredths) {
  const std::pair<int32_t, const char*> cases[] = {
      {1'234, "12.34"}, {5, "0.05"}, {100, "1.00"}, {0, "0.00"}, {-150, "-1.50"}, {kMost, "21474836.47"},
  };
  for (const auto& [hundredths, shown] : cases) EXPECT_EQ(AmountText(hundredths), shown) << hundredths;
}

// Ten records fill a page, so the next page is shown / 10, and only when nothing is left over: 20
// asks for page 2, 23 for none, as its last page was short. An empty list asks for page 0. A
// request under way, or a list not yet at its end, asks for nothing.
TEST(AgencyRules, TheFoldOutAsksForMoreOnlyAfterAFullPageAtItsEnd) {
  const struct {
    size_t shown;
    bool waiting;
    bool arrived;
    std::optional<int32_t> page;
  } cases[] = {
      {0, false, true, 0},
      {10, false, true, 1},
      {20, false, true, 2},
      {23, false, true, std::nullopt},
      {9, false, true, std::nullopt},
      {10, true, true, std::nullopt},
      {10, false, false, std::nullopt},
      {11, false, true, std::nullopt},
  };
  for (const auto& [shown, waiting, arrived, page] : cases) {
    EXPECT_EQ(NextRecordPage(shown, waiting, arrived), page) << shown << " " << waiting << " " << arrived;
  }
}

}  // namespace
}  // namespace coral::agency_rules

// The gifts' rules at their edges: what the counts make, an icon's tap, what stops a give, gold in ten thousands and a
// sent gift's state.
#include "commerce/gift_rules.h"

#include <gtest/gtest.h>

#include <limits>

#include "tests/support/test_log.h"

namespace coral::gift_rules {
namespace {

// Runs tables of inputs and expected answers through the gift rules, one row at a time, with plain
// values and no server or screen. The rows cluster around the points where an answer flips: 32-bit
// counts, 64-bit totals, half a hundredth of ten thousand. Each loop adds the row's index or
// inputs to a failure, since the checks carry on after one fails. The selection test also reads
// the log, because an entry left out for its worth has to leave a trace there.
constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
constexpr int32_t kMostCount = std::numeric_limits<int32_t>::max();

TEST(GiftRules, PositiveCountsWithinThirtyTwoBitsMakeTheGiftsAndTheirTotal) {
  const struct {
    std::vector<Entry> entries;
    std::vector<std::pair<int32_t, int32_t>> gifts;
    int64_t total;
  } cases[] = {
      {{{1, 10'000, "3"}, {2, 50'000, "1"}}, {{1, 3}, {2, 1}}, 80'000},
      {{{1, 10'000, "0"}, {2, 50'000, ""}}, {}, 0},
      {{{1, 10'000, "1"}}, {{1, 1}}, 10'000},
      {{{1, 10'000, "-1"}, {2, 5, "x"}, {3, 5, " 2"}}, {}, 0},
      {{{1, 1, "2147483647"}}, {{1, kMostCount}}, kMostCount},
      {{{1, 1, "2147483648"}}, {}, 0},                                    // past the request's 32 bits
      {{{1, 0, "4"}}, {{1, 4}}, 0},                                       // a gift worth nothing is still a gift
      {{{1, 99'999'999'000'000, "99999999"}, {2, 1, "1"}}, {{2, 1}}, 1},  // its worth overflows: left out
      {{{1, kMost, "1"}, {2, 1, "1"}}, {{1, 1}}, kMost},                  // the total would overflow: the second is out
  };
  // An entry that fails is skipped by itself, and the ones after it still count: with 99,999,999
  // of a gift priced 99,999,999,000,000 the product passes 64 bits, yet the second entry still
  // makes a total of 1.
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Selection selection = Select(cases[i].entries);
    EXPECT_EQ(selection.gifts, cases[i].gifts) << i;
    EXPECT_EQ(selection.total, cases[i].total) << i;
  }
  // Read once after the table, so it shows that at least one overflowing row was logged, not which
  // one.
  EXPECT_NE(test::LoggedText().find("worth more than a total can hold"), std::string::npos);
}

TEST(GiftRules, ATapOnAnIconCountsOneMoreWithinThirtyTwoBits) {
  const std::pair<std::string_view, std::optional<int64_t>> cases[] = {
      {"", 1},
      {"0", 1},
      {"2", 3},
      {"x", 1},
      {"2147483646", kMostCount},
      {"2147483647", std::nullopt},
      {"9999999999", std::nullopt},
  };
  // Text that is no number starts from zero, so "x" gives 1, while a number with no room for one
  // more gives no count at all: 2147483646 becomes 2147483647, and 2147483647 becomes nullopt.
  for (const auto& [text, count] : cases) EXPECT_EQ(TappedCount(text), count) << text;
}

TEST(GiftRules, AGiveNeedsAnIdNotOnesOwnAGiftAndThatIdChecked) {
  const struct {
    std::string_view id;
    bool has_gifts;
    std::optional<int32_t> checked;
    std::optional<std::string_view> refusal;
  } cases[] = {
      {"", true, 5, "请填写赠送玩家ID"},
      {"", false, std::nullopt, "请填写赠送玩家ID"},
      {"100", true, 100, "不能赠送礼物给自己"},
      {"100", false, std::nullopt, "不能赠送礼物给自己"},  // before any other check but the empty id
      {"5", false, 5, "请选择礼物"},
      {"5", true, std::nullopt, "请先检测赠送玩家是否存在"},
      {"5", true, 6, "请先检测赠送玩家是否存在"},
      {"x", true, 5, "请先检测赠送玩家是否存在"},
      {"5", true, 5, std::nullopt},
      {"2147483647", true, kMostCount, std::nullopt},
  };
  for (const auto& [id, has_gifts, checked, refusal] : cases) {
    // The player's own id is 100 here. The checks run in a fixed order: empty id, own id, no
    // gifts, then an id that differs from the checked one. A check made for 6 does not serve a
    // typed 5.
    EXPECT_EQ(GiveRefusal(id, 100, has_gifts, checked), refusal) << id << " " << has_gifts;
  }
}

TEST(GiftRules, GoldShowsInTenThousandsToTheHundredth) {
  const std::pair<int64_t, const char*> cases[] = {
      {5'000, "0.50"},
      {12'345, "1.23"},
      {100'000, "10.00"},
      {999, "0.10"},
      {49, "0.00"},
      {50, "0.01"},
      {0, "0.00"},
      {250'000, "25.00"},
      {-5'000, "-0.50"},
      {-50, "-0.01"},
      {-49, "0.00"},
      {599'999'994'000'000, "59999999400.00"},
      {kMost, "922337203685477.58"},  // a double holds no more than 15 of these digits
      {std::numeric_limits<int64_t>::min(), "-922337203685477.58"},
  };
  // Halves round away from zero: 50 is 0.005 and shows 0.01, 49 shows 0.00. A negative amount that
  // rounds to nothing loses its minus, as -49 does.
  for (const auto& [gold, shown] : cases) EXPECT_EQ(InTenThousands(gold), shown) << gold;
}

TEST(GiftRules, OnlyABusinessmanTakesBackAGiftNotYetFetched) {
  const struct {
    int32_t status;
    std::string_view text;
    bool businessman_recalls;
  } cases[] = {
      {0, "未领取", true}, {1, "领取", false}, {2, "撤回", false}, {3, "未领取", false}, {-1, "未领取", false}};
  for (const auto& [status, text, businessman_recalls] : cases) {
    EXPECT_EQ(StatusText(status), text) << status;
    // States 3 and -1 share the text of state 0 but cannot be recalled, so the number decides and
    // not the text.
    EXPECT_EQ(MayRecall(status, true), businessman_recalls) << status;
    EXPECT_FALSE(MayRecall(status, false)) << status;
  }
}

}  // namespace
}  // namespace coral::gift_rules

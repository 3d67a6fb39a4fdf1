// The day's entries, the scroll of the reward row and the reward of a rank.
#include "room/features/match_rules.h"

#include <gtest/gtest.h>

namespace coral::match_rules {
namespace {

TEST(MatchEntry, FreeThenForDiamondsWithAGrowingCappedAdditionThenTomorrow) {
  const MatchRules rules{
      .free_matches = 1, .extra_matches = 2, .extra_match_cost = 10, .bonus_step = 5, .bonus_cap = 8};
  struct Case {
    int32_t finished;
    Entry entry;
    int32_t addition;
  };
  for (const Case& c :
       {Case{0, Entry::Free, 0}, Case{1, Entry::Again, 5}, Case{2, Entry::Again, 8}, Case{3, Entry::Tomorrow, 0}}) {
    const EntryState state = EntryOf(rules, c.finished, false);
    EXPECT_EQ(state.entry, c.entry) << c.finished;
    EXPECT_EQ(state.addition, c.addition) << c.finished;
    if (c.entry == Entry::Again) {
      EXPECT_EQ(state.cost, 10);
    }
  }
  EXPECT_EQ(EntryOf(rules, 0, true).entry, Entry::Running);
  EXPECT_FALSE(MayPlayAgain(rules, 3));
}

TEST(MatchEntry, NoLimitAllowsAnotherMatchAlways) {
  const MatchRules rules{.free_matches = 1, .extra_matches = kNoLimit, .extra_match_cost = 20};
  EXPECT_EQ(EntryOf(rules, 100, false).entry, Entry::Again);
  EXPECT_TRUE(MayPlayAgain(rules, 100));
}

TEST(MatchRewardRow, TheFirstRowThatReachesTheRankInTableOrder) {
  std::vector<std::shared_ptr<TFishMatch>> rows;
  for (const int32_t max : {1, 3, 10}) rows.push_back(std::make_shared<TFishMatch>(TFishMatch{.RankMax = max}));
  EXPECT_EQ(RewardOf(rows, 5), rows[2]);
  EXPECT_EQ(RewardOf(rows, 1), rows[0]);
  EXPECT_EQ(RewardOf(rows, 11), nullptr);
  // Unplaced, as a match without a score ends.
  EXPECT_EQ(RewardOf(rows, 0), nullptr);
  EXPECT_EQ(RewardOf({}, 1), nullptr);
}

TEST(MatchScroll, TwoCardsATapWithinTheRow) {
  constexpr float kStep = 316;
  // Five cards, three kept in view: forward from the start shows cards 3 to 5, and stays there.
  EXPECT_EQ(NextFirstCard(0, 0, kStep, -1, 2), 2);
  EXPECT_EQ(NextFirstCard(-2 * kStep, 0, kStep, -1, 2), 2);
  EXPECT_EQ(NextFirstCard(-2 * kStep, 0, kStep, 1, 2), 0);
  // One kept: forward until the last card alone is at the left.
  EXPECT_EQ(NextFirstCard(-2 * kStep, 0, kStep, -1, 4), 4);
  // Fewer cards than are kept, and cards without width, stay at the start.
  EXPECT_EQ(NextFirstCard(0, 0, kStep, -1, -1), 0);
  EXPECT_EQ(NextFirstCard(-50, 0, 0, -1, 4), 0);
  EXPECT_EQ(NextFirstCard(-50, 0, 0, 1, 4), 0);
  // Two cards a tap where the row has room: on from the start, back from between two cards, and the inset is no card.
  EXPECT_EQ(NextFirstCard(0, 0, kStep, -1, 10), 2);
  EXPECT_EQ(NextFirstCard(-700, 0, kStep, 1, 10), 0);
  EXPECT_EQ(NextFirstCard(-400, 0, kStep, 1, 10), 0);
  EXPECT_EQ(NextFirstCard(-2 * kStep, 20, kStep, -1, 10), 4);
  EXPECT_EQ(NextFirstCard(-4, 0, 1, -1, 10), 6);
}

TEST(MatchRewardRow, TheRowsOfAMatchInTableOrderOrById) {
  TFishMatchHelper::LoadData({TFishMatch{.Id = 3, .MatchType = static_cast<EnumFishingMatchType>(kFreeMatch)},
                              TFishMatch{.Id = 1, .MatchType = static_cast<EnumFishingMatchType>(kPrizeMatch)},
                              TFishMatch{.Id = 2, .MatchType = static_cast<EnumFishingMatchType>(kFreeMatch)}});
  const auto ids = [](int32_t match_type, bool by_id) {
    std::vector<int32_t> found;
    for (const auto& row : RewardRows(match_type, by_id)) found.push_back(row->Id);
    return found;
  };
  EXPECT_EQ(ids(kFreeMatch, false), (std::vector<int32_t>{3, 2}));
  EXPECT_EQ(ids(kFreeMatch, true), (std::vector<int32_t>{2, 3}));
  EXPECT_EQ(ids(kPrizeMatch, false), (std::vector<int32_t>{1}));
  TFishMatchHelper::LoadData({});
}

}  // namespace
}  // namespace coral::match_rules

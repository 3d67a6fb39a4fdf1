// The guide's cards and the wait screen's dots and ticks at their edges.
#include "hall/screens/guide_rules.h"

#include <gtest/gtest.h>

namespace coral::guide_rules {
namespace {

// Both numbers count from different bases: shown is the index of the current card from 0, cards is
// how many there are. So 1 of 3 leads to 2, while 2 of 3 is already the last and gives no next
// card. An index past the end, or no cards at all, ends the step too.
TEST(GuideRules, TheCardsRunToTheLastAndThenTheStepEnds) {
  const struct {
    int shown;
    int cards;
    std::optional<int> next;
  } cases[] = {{0, 3, 1},           {1, 3, 2}, {2, 3, std::nullopt}, {0, 1, std::nullopt}, {0, 0, std::nullopt},
               {5, 3, std::nullopt}};
  for (const auto& [shown, cards, next] : cases) EXPECT_EQ(NextCard(shown, cards), next) << shown << " of " << cards;
}

// A count of 0 dots starts the cycle at 1. Zero time left is not yet due, so a tick needs the
// remainder to pass below it.
TEST(GuideRules, TheDotsCycleFromOneToThreeAndATickFallsDueBelowZero) {
  EXPECT_EQ(NextDots(1), 2);
  EXPECT_EQ(NextDots(2), 3);
  EXPECT_EQ(NextDots(3), 1);
  EXPECT_EQ(NextDots(0), 1);
  EXPECT_FALSE(TickDue(1));
  EXPECT_FALSE(TickDue(0));
  EXPECT_TRUE(TickDue(-0.01f));
}

}  // namespace
}  // namespace coral::guide_rules

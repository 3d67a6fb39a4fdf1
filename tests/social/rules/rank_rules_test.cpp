// The rankings' rules at their edges: the rewarded places and the award area, the place's text, the medals, the help
// and the big wins' amounts.
#include "social/rank_rules.h"

#include <gtest/gtest.h>

#include <climits>

namespace coral {
namespace {

TEST(RankAward, TheLastRewardedPlaceClaimsTheNextOneIsNotRewarded) {
  struct Case {
    int32_t place;
    int8_t fetched;
    bool claim, not_rewarded, claimed;
  };
  // Places count from 0 and 10 of them are rewarded, so 9 is the last that claims. Being outside
  // the rewarded places outweighs the fetched flag: {-1, 1} is not rewarded rather than claimed.
  // Only a flag of 1 means claimed; 2 still lets the place claim. INT32_MAX leaves no room for
  // adding 1 to the place before comparing.
  for (const Case& c :
       {Case{0, 0, true, false, false}, Case{9, 0, true, false, false}, Case{10, 0, false, true, false},
        Case{11, 0, false, true, false}, Case{9, 1, false, false, true}, Case{-1, 0, false, true, false},
        Case{-1, 1, false, true, false}, Case{-2, 0, false, true, false}, Case{3, 2, true, false, false},
        Case{INT32_MAX, 0, false, true, false}}) {
    SCOPED_TRACE(testing::Message() << c.place << " fetched " << int{c.fetched});
    const rank_rules::Award award = rank_rules::AwardOf(c.place, c.fetched, 10);
    EXPECT_EQ(award.claim, c.claim);
    EXPECT_EQ(award.not_rewarded, c.not_rewarded);
    EXPECT_EQ(award.claimed, c.claimed);
  }
  // With no rewarded places at all, even the first place, 0, gets nothing.
  const rank_rules::Award none = rank_rules::AwardOf(0, 0, 0);
  EXPECT_FALSE(none.claim);
  EXPECT_TRUE(none.not_rewarded);
}

TEST(RankAward, ThePlaceReadsFromOne) {
  EXPECT_EQ(rank_rules::PlaceText(-1), "未上榜");
  EXPECT_EQ(rank_rules::PlaceText(0), "您昨日是全服第 <color=#00FF00>1</color> 名");
  EXPECT_EQ(rank_rules::PlaceText(9), "您昨日是全服第 <color=#00FF00>10</color> 名");
}

TEST(RankMedals, TheFirstThreePlacesEachHaveOne) {
  // Places count from 1 here, unlike in AwardOf, and the medal is the place less one. A medal of 0
  // is a real one, so callers must test the optional for a value, not for zero.
  for (const auto& [place, medal] :
       {std::pair(1, std::optional<int>(0)), std::pair(2, std::optional<int>(1)), std::pair(3, std::optional<int>(2)),
        std::pair(4, std::optional<int>()), std::pair(0, std::optional<int>()), std::pair(-1, std::optional<int>())}) {
    EXPECT_EQ(rank_rules::MedalOf(place), medal) << place;
  }
}

TEST(RankHelp, ParagraphsLineByLineWithAnEmptyLineAfterTheFirst) {
  // The extra empty line comes after the second text and only when more follows, so a single pair
  // ends without a line break. A title without its content is taken as it is.
  EXPECT_EQ(rank_rules::HelpText({"T1", "C1", "T2", "C2", "T3", "C3"}), "T1\nC1\n\nT2\nC2\nT3\nC3");
  EXPECT_EQ(rank_rules::HelpText({"T1", "C1"}), "T1\nC1");
  EXPECT_EQ(rank_rules::HelpText({}), "");
  EXPECT_EQ(rank_rules::HelpText({"T1"}), "T1");
}

TEST(BigWins, AnAmountReadsWithItsThousandsGrouped) {
  EXPECT_EQ(rank_rules::AmountText(1234567), "1,234,567");
  EXPECT_EQ(rank_rules::AmountText(999), "999");
  EXPECT_EQ(rank_rules::AmountText(1000), "1,000");
  EXPECT_EQ(rank_rules::AmountText(0), "0");
}

}  // namespace
}  // namespace coral

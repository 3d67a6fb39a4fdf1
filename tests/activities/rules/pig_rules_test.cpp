// The golden pig's rules at their edges: smashing against the hammer's pieces and the gold, searching up to the last
// find, the stars, and the run's result.
#include "activities/pig_rules.h"

#include <gtest/gtest.h>

#include <climits>

namespace coral {
namespace {

using pig_rules::Smash;

// Checks the pig's rules as plain functions of the number of finds. That one number decides
// whether a smash costs anything, whether the search goes on, which clips play and which stars are
// lit. The result's functions take the star count of the finished run instead, and the total is a
// sum over its rewards.
TEST(PigSmash, TheFirstPigNeedsThePiecesAndSomeGoldAFoundOneNeither) {
  struct Case {
    int32_t found;
    int64_t held, needed, welfare;
    Smash smash;
  };
  // With no find yet, the pieces are checked before the gold: with 0 of 5 pieces and no gold the
  // answer is ShortOfPieces, not Empty. One piece of gold is enough, 0 or less is not. After a
  // find neither is asked for, so 0 of 5 with no gold is allowed.
  for (const Case& c :
       {Case{0, 4, 5, 100, Smash::ShortOfPieces}, Case{0, 5, 5, 100, Smash::Allowed},
        Case{0, 6, 5, 100, Smash::Allowed}, Case{0, 5, 5, 0, Smash::Empty}, Case{0, 5, 5, -1, Smash::Empty},
        Case{0, 5, 5, 1, Smash::Allowed}, Case{0, 0, 5, 0, Smash::ShortOfPieces}, Case{1, 0, 5, 0, Smash::Allowed},
        Case{4, 0, 5, 0, Smash::Allowed}, Case{-1, 5, 5, 100, Smash::Allowed},
        Case{0, 0, 0, INT64_MAX, Smash::Allowed}}) {
    SCOPED_TRACE(testing::Message() << c.found << " found, " << c.held << " of " << c.needed << ", " << c.welfare);
    EXPECT_EQ(pig_rules::SmashOf(c.found, c.held, c.needed, c.welfare), c.smash);
  }
}

TEST(PigSearch, UpToTheFourthFindThenTheGoldenPig) {
  // Both answers change at the same count, 4: the search ends and the golden clips take over. Were
  // the two limits to drift apart, the golden clips could play while the search still went on.
  for (const auto& [found, again, clips] : {std::tuple(0, true, "fenzhu_"), std::tuple(3, true, "fenzhu_"),
                                            std::tuple(4, false, "jinzhu_"), std::tuple(5, false, "jinzhu_")}) {
    EXPECT_EQ(pig_rules::SearchesAgain(found), again) << found;
    EXPECT_EQ(pig_rules::ClipSet(found), clips) << found;
  }
}

TEST(PigStars, TheStandLightsOneStarMoreThanTheFinds) {
  // Stars count from 0, and star n is lit once there are n finds. Without a find star 0 is
  // therefore already lit.
  EXPECT_TRUE(pig_rules::StarLit(0, 0));
  EXPECT_FALSE(pig_rules::StarLit(0, 1));
  EXPECT_TRUE(pig_rules::StarLit(2, 2));
  EXPECT_FALSE(pig_rules::StarLit(2, 3));
  EXPECT_TRUE(pig_rules::StarLit(3, 1));
}

TEST(PigResult, TheGoldenPigShowsNoStarsTheOthersOneMoreThanTheirStar) {
  struct Case {
    int stars;
    bool golden;
    std::vector<bool> shown;  // stars 0 to 3
  };
  // Two stars show indexes 0, 1 and 2. From 4 the result is golden and hides all four, so the
  // golden check has to override the plain comparison, which would light them all.
  for (const Case& c : {Case{0, false, {true, false, false, false}}, Case{2, false, {true, true, true, false}},
                        Case{3, false, {true, true, true, true}}, Case{4, true, {false, false, false, false}},
                        Case{5, true, {false, false, false, false}}}) {
    SCOPED_TRACE(c.stars);
    EXPECT_EQ(pig_rules::ResultIsGolden(c.stars), c.golden);
    for (int index = 0; index < 4; ++index) EXPECT_EQ(pig_rules::ResultStarShown(c.stars, index), c.shown[index]);
  }
  EXPECT_EQ(pig_rules::RunTotal({1000, 250, 5}), 1255);
  EXPECT_EQ(pig_rules::RunTotal({}), 0);
  // Each part is already beyond 32 bits, so the sum must be carried in 64 bits from its first
  // addition.
  EXPECT_EQ(pig_rules::RunTotal({INT64_C(5'000'000'000), INT64_C(5'000'000'000)}), INT64_C(10'000'000'000));
}

}  // namespace
}  // namespace coral

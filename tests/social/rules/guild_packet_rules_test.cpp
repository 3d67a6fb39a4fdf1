// The red packets' and the chairman's welfare's rules at their edges: the grabs the catches unlock, a grab left, the
// pool's figures, the player's place and the welfare's fetch.
#include "social/guild_packet_rules.h"

#include <gtest/gtest.h>

#include <climits>

#include "base/format.h"

namespace coral {
namespace {

// The expected values are, in order, the grabs unlocked, the bar's fill from 0 to 1, the catches
// shown and the catches needed for all grabs.
TEST(RedPacketRules, TheProgressCountsWholeGrabsAndNeverDividesByZero) {
  struct Case {
    int32_t donated, grabs, per_grab;
    guild_packet_rules::Progress expected;
  };
  // With 250 donated at 100 a grab, 2 whole grabs are unlocked and the bar stands at 250 / 500 =
  // 0.5. A donation of 900 is held to 500, and -50 to 0. No grabs or no price, zero or negative,
  // gives an empty progress. In the last case the product overflows 32 bits, so the full figure is
  // held to INT32_MAX, yet the fill is still measured against the true product and comes out near
  // 0, not 1.
  for (const Case& each :
       {Case{250, 5, 100, {2, 0.5f, 250, 500}}, Case{900, 5, 100, {5, 1, 500, 500}}, Case{0, 5, 100, {0, 0, 0, 500}},
        Case{250, 5, 0, {}}, Case{250, 0, 100, {}}, Case{99, 5, 100, {0, 0.198f, 99, 500}},
        Case{100, 5, 100, {1, 0.2f, 100, 500}}, Case{101, 5, 100, {1, 0.202f, 101, 500}},
        Case{500, 5, 100, {5, 1, 500, 500}}, Case{-50, 5, 100, {0, 0, 0, 500}}, Case{250, -1, 100, {}},
        Case{250, 5, -100, {}}, Case{1, 1, 1, {1, 1, 1, 1}},
        Case{INT32_MAX, INT32_MAX, INT32_MAX, {1, 0, INT32_MAX, INT32_MAX}}}) {
    SCOPED_TRACE(Format("{0} of {1}x{2}", each.donated, each.grabs, each.per_grab));
    const auto progress = guild_packet_rules::ProgressOf(each.donated, each.grabs, each.per_grab);
    EXPECT_EQ(progress.unlocked, each.expected.unlocked);
    // A tolerance is needed because fills such as 0.198 have no exact float, and the largest case
    // gives a tiny fraction rather than 0.
    EXPECT_NEAR(progress.fill, each.expected.fill, 1e-6);
    EXPECT_EQ(progress.shown, each.expected.shown);
    EXPECT_EQ(progress.full, each.expected.full);
  }
}

TEST(RedPacketRules, AGrabLeftThePoolAndThePacketsGiven) {
  EXPECT_TRUE(guild_packet_rules::CanGrab(1));
  EXPECT_FALSE(guild_packet_rules::CanGrab(0));
  EXPECT_FALSE(guild_packet_rules::CanGrab(-1));
  // The pool is the first figure plus the second less the third: 1000 + 300 - 200 = 1100. The case
  // near INT64_MAX touches the limit on the way without passing it.
  EXPECT_EQ(guild_packet_rules::PoolLeft(1000, 300, 200), 1100);
  EXPECT_EQ(guild_packet_rules::PoolLeft(0, 0, 0), 0);
  EXPECT_EQ(guild_packet_rules::PoolLeft(INT64_MAX - 5, 5, 10), INT64_MAX - 10);
  EXPECT_EQ(guild_packet_rules::PacketsGiven(50, 20), 30);
  EXPECT_EQ(guild_packet_rules::PacketsGiven(50, 50), 0);
  // The difference of the two 32-bit extremes is 4294967295, which needs a 64-bit result.
  EXPECT_EQ(guild_packet_rules::PacketsGiven(INT32_MAX, INT32_MIN), INT64_C(4294967295));
}

// A place is the position in the list plus one, whatever the size of the ids, which leaves 0 free
// to mean not ranked.
TEST(RedPacketRules, ThePlayersPlaceFromOneAndNoneWhenNotRanked) {
  const std::vector<int32_t> ranked = {7, 3, 9};
  EXPECT_EQ(guild_packet_rules::PlaceOf(ranked, 7), 1);
  EXPECT_EQ(guild_packet_rules::PlaceOf(ranked, 3), 2);
  EXPECT_EQ(guild_packet_rules::PlaceOf(ranked, 9), 3);
  EXPECT_EQ(guild_packet_rules::PlaceOf(ranked, 4), 0);
  EXPECT_EQ(guild_packet_rules::PlaceOf({}, 7), 0);
}

TEST(ChairmanWelfare, FetchedOnceAndOnlyWhenThereIsSomething) {
  struct Case {
    int8_t is_fetched;
    int64_t welfare;
    bool fetches, fetched;
  };
  // Any flag other than 0 counts as fetched, 2 and -1 included. A fetch needs both a flag of 0 and
  // a welfare above 0, so {0, 0} is neither fetchable nor fetched.
  for (const Case& c :
       {Case{0, 500, true, false}, Case{0, 1, true, false}, Case{0, 0, false, false}, Case{0, -1, false, false},
        Case{1, 500, false, true}, Case{2, 500, false, true}, Case{-1, 500, false, true}}) {
    // An int8_t would be streamed as a character, so it is widened to print as a number.
    SCOPED_TRACE(testing::Message() << int{c.is_fetched} << " " << c.welfare);
    EXPECT_EQ(guild_packet_rules::CanFetchWelfare(c.is_fetched, c.welfare), c.fetches);
    EXPECT_EQ(guild_packet_rules::WelfareFetched(c.is_fetched), c.fetched);
  }
}

}  // namespace
}  // namespace coral

// The red dots of the welfare centre and the lobby at their edges: a reward exactly reached, one short and one over,
// the last tier, nothing at all and the largest values.
#include "hall/hub/red_dots.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace coral {
namespace {

constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();
constexpr int64_t kMaxLong = std::numeric_limits<int64_t>::max();

TEST(RedDots, TheGunInvestmentShowsATierLeftToBuyOrAReachedRewardNotFetched) {
  const std::vector<int32_t> rewards = {100, 300, 1'000};
  // The dot shows when the highest tier bought differs from the table's last one, or when a
  // reward's value is reached and missing from the fetched list. That list holds the rewards'
  // values and not ids: with 500 reached and {100} fetched, 300 still waits.
  const struct {
    std::string name;
    InvestGunInfo info;
    // Empty when the table has no tiers. That does not count as a difference from the tier bought,
    // so with nothing reached the dot stays off.
    std::optional<int32_t> last_tier;
    std::vector<int32_t> rewards;
    bool dot;
  } cases[] = {
      {"no tier bought", {.max_recharge_id = 0}, 2, rewards, true},
      {"one short of the last tier", {.max_recharge_id = 1}, 2, rewards, true},
      {"the last tier, 300 reached and not fetched", {2, 500, {100}}, 2, rewards, true},
      {"the last tier, all reached fetched", {2, 500, {100, 300}}, 2, rewards, false},
      {"exactly the next reward's value", {2, 1'000, {100, 300}}, 2, rewards, true},
      {"one short of it", {2, 999, {100, 300}}, 2, rewards, false},
      {"every reward fetched at the largest value", {2, kMaxInt, {100, 300, 1'000}}, 2, rewards, false},
      {"a reward at the largest value reached", {2, kMaxInt, {}}, 2, {kMaxInt}, true},
      {"a tier past the table's last one differs from it", {3, 0, {}}, 2, rewards, true},
      {"no tiers in the table and nothing reached", {0, 0, {}}, std::nullopt, rewards, false},
      {"no rewards in the table", {2, 500, {}}, 2, {}, false},
  };
  // The second number of the info is compared inclusively with each reward: 1,000 reaches the
  // reward of 1,000 and 999 does not.
  for (const auto& test : cases) {
    EXPECT_EQ(InvestGunDot(test.info, test.last_tier, test.rewards), test.dot) << test.name;
  }
}

TEST(RedDots, TheInsuranceShowsUntilBoughtAndThenAReachedRewardNotFetched) {
  const std::vector<CostReward> rewards = {{1, 500'000}, {2, 2'000'000}};
  // A flag of 0 shows the dot by itself, even with an empty reward table; any other flag tried
  // here leaves it to the rewards. Unlike the gun investment, the fetched list holds the rewards'
  // ids: {1} marks the reward that needs 500,000.
  const struct {
    std::string name;
    InvestCostInfo info;
    std::vector<CostReward> rewards;
    bool dot;
  } cases[] = {
      {"not bought, with nothing to fetch", {0, 0, {}}, {}, true},
      {"a bought flag other than 1 is bought", {2, 0, {}}, {}, false},
      {"bought, the first reached and not fetched", {1, 1'000'000, {}}, rewards, true},
      {"bought, the first fetched", {1, 1'000'000, {1}}, rewards, false},
      {"exactly the second's spending", {1, 2'000'000, {1}}, rewards, true},
      {"one short of it", {1, 1'999'999, {1}}, rewards, false},
      {"nothing spent", {1, 0, {}}, rewards, false},
      {"a reward that needs nothing", {1, 0, {}}, {{3, 0}}, true},
      {"the largest spending, all fetched", {1, kMaxLong, {1, 2}}, rewards, false},
      {"the largest spending needed and reached", {1, kMaxLong, {}}, {{4, kMaxLong}}, true},
  };
  // A reward that needs 0 is reached with nothing spent, so zero spending must not be ruled out
  // beforehand. At the other end, a need of the largest value is met by equal spending.
  for (const auto& test : cases) {
    EXPECT_EQ(InvestCostDot(test.info, test.rewards), test.dot) << test.name;
  }
}

// The digits and the length keep their defaults, so the results expected below follow from these
// three fields alone.
ShakeNumberInfo Lucky(int32_t act, std::array<int32_t, 7> boxes, int32_t fetched) {
  ShakeNumberInfo info;
  info.act_flag = act;
  info.box_state_list = boxes;
  info.fetched_flag = fetched;
  return info;
}

TEST(RedDots, TheLuckyNumberShowsADigitToDrawABoxToOpenOrTheFinalReward) {
  constexpr int32_t kOpen = ShakeNumberInfo::kBoxOpenable;
  constexpr int32_t kDone = ShakeNumberInfo::kBoxOpened;
  constexpr int32_t kShut = ShakeNumberInfo::kBoxLocked;
  // The two answers differ when nothing can be done now but something is still to come. After
  // today's draw with the drawn days' boxes opened, the dot is off, yet the feature is unfinished
  // because the later boxes and the final reward are locked.
  const struct {
    std::string name;
    ShakeNumberInfo info;
    bool dot;
    bool unfinished;
  } cases[] = {
      {"today's digit not drawn", Lucky(0, {kDone, kShut, kShut, kShut, kShut, kShut, kShut}, 2), true, true},
      {"drawn, a box to open", Lucky(1, {kDone, kOpen, kShut, kShut, kShut, kShut, kShut}, 2), true, true},
      {"drawn, the boxes opened so far", Lucky(1, {kDone, kDone, kShut, kShut, kShut, kShut, kShut}, 2), false, true},
      {"the last box to open", Lucky(1, {kDone, kDone, kDone, kDone, kDone, kDone, kOpen}, 0), true, true},
      {"every box opened, the final reward", Lucky(1, {kDone, kDone, kDone, kDone, kDone, kDone, kDone}, 0), true,
       true},
      {"everything taken", Lucky(1, {kDone, kDone, kDone, kDone, kDone, kDone, kDone}, 1), false, false},
      {"the final reward taken, a box left", Lucky(1, {kDone, kDone, kDone, kDone, kDone, kDone, kOpen}, 1), true,
       true},
      {"every box opened, the final locked", Lucky(1, {kDone, kDone, kDone, kDone, kDone, kDone, kDone}, 2), false,
       true},
      {"a drawn flag other than 1 is drawn", Lucky(2, {kDone, kDone, kDone, kDone, kDone, kDone, kDone}, 1), false,
       false},
  };
  // Both functions get the same state. A dot implies unfinished in every case here, but not the
  // reverse, so one cannot replace the other.
  for (const auto& test : cases) {
    EXPECT_EQ(LuckyNumberDot(test.info), test.dot) << test.name;
    EXPECT_EQ(LuckyNumberUnfinished(test.info), test.unfinished) << test.name;
  }
}

// The progress is 64 bits wide and the need 32, so they must be compared in the wider type; the
// largest progress would otherwise lose its upper half.
TaskInfo Task(int32_t id, int64_t progress, int32_t need, bool fetched = false) {
  return {.id = id, .complete_num = progress, .need_num = need, .complete_flag = fetched};
}

TEST(RedDots, ATaskTypeShowsWhenAProgressHasReachedItsNeedAndTheRewardWaits) {
  // A reward waits when the progress is at least the need and the flag is not set. A task that
  // needs 0 therefore waits from the start, and one that is past its need but fetched does not.
  const struct {
    std::string name;
    TaskInfo task;
    bool waits;
  } cases[] = {
      {"exactly its need", Task(1, 10, 10), true},
      {"one short", Task(1, 9, 10), false},
      {"one over", Task(1, 11, 10), true},
      {"reached and fetched", Task(1, 12, 10, true), false},
      {"no progress, no need", Task(1, 0, 0), true},
      {"the largest progress", Task(1, kMaxLong, kMaxInt), true},
      {"one short of the largest need", Task(1, kMaxInt - 1, kMaxInt), false},
  };
  for (const auto& test : cases) {
    // Type 1 has no tasks and must be left out, so the expected list is type 2 or nothing.
    const TaskTable table = {{1, {}}, {2, {{test.task.id, test.task}}}};
    EXPECT_EQ(TypesWithRewards(table), test.waits ? std::vector<int32_t>{2} : std::vector<int32_t>{}) << test.name;
  }
  // Every type that holds one, in the table's order, each once.
  const TaskTable table = {
      {1, {{1, Task(1, 5, 5)}, {2, Task(2, 6, 5)}}}, {2, {{3, Task(3, 0, 1)}}}, {4, {{4, Task(4, 1, 1)}}}};
  // Type 1 has two waiting tasks and is still named once; type 2 is missing because its task
  // stands at 0 of 1.
  EXPECT_EQ(TypesWithRewards(table), (std::vector<int32_t>{1, 4}));
}

TEST(RedDots, AnAchievementIsLeftWhileItsRewardIsNotFetched) {
  EXPECT_FALSE(AnyUnfetched({}));
  EXPECT_FALSE(AnyUnfetched({{1, {}}, {2, {}}}));
  // The second task is at 0 of 5 but marked as fetched, so progress plays no part here: the flag
  // decides.
  EXPECT_FALSE(AnyUnfetched({{1, {{1, Task(1, 5, 5, true)}}}, {2, {{2, Task(2, 0, 5, true)}}}}));
  // The same task without the flag counts as left although its need is not reached, where
  // TypesWithRewards would pass over it.
  EXPECT_TRUE(AnyUnfetched({{1, {{1, Task(1, 5, 5, true)}}}, {2, {{2, Task(2, 0, 5)}}}}));
}

}  // namespace
}  // namespace coral

// What the bonus-pool draw shows: the level the pool reaches and the bar of each page.
#include "room/features/bonus_draw_rules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace coral::bonus_draw {
namespace {

// The top of the gold's range: no pool, however large, may go past the last level or find a level
// in an empty table.
constexpr int64_t kLargest = std::numeric_limits<int64_t>::max();

// Ids run from 1 in the order of rising need, so an id is also the number of the page that shows
// the level. The expected values in the tests below rest on these three needs.
Levels ThreeLevels() {
  Levels levels;
  for (const auto& [id, need, name] :
       {std::tuple{1, 1'000, "铜"}, std::tuple{2, 5'000, "银"}, std::tuple{3, 20'000, "金"}}) {
    levels.push_back(
        std::make_shared<TFishBonusLevel>(TFishBonusLevel{.Id = id, .NeedBonusPool = need, .PoolTypeName = name}));
  }
  return levels;
}

TEST(BonusDraw, TheLevelTheGoldReaches) {
  const Levels levels = ThreeLevels();
  // Each need is inclusive: 999 is still level 0, meaning none reached, and 1'000 is level 1.
  // Negative gold also reaches none.
  for (const auto& [gold, level] : {std::pair<int64_t, int32_t>{-1, 0},
                                    {0, 0},
                                    {999, 0},
                                    {1'000, 1},
                                    {4'999, 1},
                                    {5'000, 2},
                                    {20'000, 3},
                                    {kLargest, 3}}) {
    EXPECT_EQ(LevelReached(levels, gold), level) << gold;
  }
  EXPECT_EQ(LevelReached({}, kLargest), 0);
}

// A page shows its own level unless the pool is on its way past it, then the level it is on its way to; while the
// bonus fish are too few it shows them instead.
TEST(BonusDraw, EachPagesBar) {
  const Levels levels = ThreeLevels();
  struct Case {
    Pool pool;
    int32_t page;
    std::string title;
    int64_t progress;
    int64_t total;
  };
  // With 1'000 gold level 1 is reached and level 2 is next, so page 1 moves on to 1'000 of 5'000,
  // while page 3 keeps its own 20'000. Past the last need, progress is capped: 50'000 shows as
  // 20'000 of 20'000. Pages 0 and 9 match no level and still get a bar. Four fish of five needed
  // hide even a full pool, but a need of 0 is met by no fish.
  for (const Case& c : {
           Case{{.gold = 0, .fish = 5, .fish_needed = 5}, 1, "铜", 0, 1'000},
           Case{{.gold = 999, .fish = 5, .fish_needed = 5}, 1, "铜", 999, 1'000},
           Case{{.gold = 1'000, .fish = 5, .fish_needed = 5}, 1, "银", 1'000, 5'000},
           Case{{.gold = 1'000, .fish = 5, .fish_needed = 5}, 2, "银", 1'000, 5'000},
           Case{{.gold = 1'000, .fish = 5, .fish_needed = 5}, 3, "金", 1'000, 20'000},
           Case{{.gold = 50'000, .fish = 5, .fish_needed = 5}, 2, "金", 20'000, 20'000},
           Case{{.gold = 50'000, .fish = 5, .fish_needed = 5}, 3, "金", 20'000, 20'000},
           Case{{.gold = 0, .fish = 5, .fish_needed = 5}, 0, "铜", 0, 1'000},
           Case{{.gold = 0, .fish = 5, .fish_needed = 5}, 9, "铜", 0, 1'000},
           Case{{.gold = 50'000, .fish = 4, .fish_needed = 5}, 3, "赏金鱼", 4, 5},
           Case{{.gold = 50'000, .fish = 0, .fish_needed = 0}, 3, "金", 20'000, 20'000},
       }) {
    const Bar bar = BarOf(levels, c.pool, c.page);
    EXPECT_EQ(bar.title, c.title) << c.pool.gold << " page " << c.page;
    EXPECT_EQ(bar.progress, c.progress) << c.pool.gold << " page " << c.page;
    EXPECT_EQ(bar.total, c.total) << c.pool.gold << " page " << c.page;
  }
  // Without levels the total is 0, which Fill turns into an empty bar.
  EXPECT_EQ(BarOf({}, {.gold = 1'000}, 1).total, 0);
}

TEST(BonusDraw, TheBarsFill) {
  // A total of 0 or below gives 0 instead of a division, and 1 of 4 must keep its fraction.
  for (const auto& [progress, total, fill] :
       {std::tuple<int64_t, int64_t, float>{1, 4, 0.25f}, {1, 1, 1}, {0, 1, 0}, {5, 0, 0}, {5, -1, 0}}) {
    EXPECT_FLOAT_EQ((Bar{.progress = progress, .total = total}).Fill(), fill) << progress << "/" << total;
  }
}

}  // namespace
}  // namespace coral::bonus_draw

// The VIP screens' rules at their edges: the first page and its arrows, the lock, the way to the next level, and the
// wheel's spins and turns.
#include "activities/vip_rules.h"

#include <gtest/gtest.h>

#include <climits>

namespace coral {
namespace {

TEST(VipPages, TheLevelAboveThePlayersOrTheTop) {
  // A level the table does not know opens on the nearest end of the ladder, whose arrows lead into it; it is also
  // the level the player's bar leads to.
  for (const auto& [level, page] : {std::pair(0, 1), std::pair(1, 2), std::pair(8, 9), std::pair(9, 9),
                                    std::pair(10, 9), std::pair(-1, 1), std::pair(INT_MAX, 9), std::pair(INT_MIN, 1)}) {
    EXPECT_EQ(vip_rules::FirstPage(level, 1, 9), page) << level;
  }
  EXPECT_TRUE(vip_rules::LeftArrowShown(2, 1));
  EXPECT_FALSE(vip_rules::LeftArrowShown(1, 1));
  EXPECT_TRUE(vip_rules::RightArrowShown(8, 9));
  EXPECT_FALSE(vip_rules::RightArrowShown(9, 9));
  EXPECT_TRUE(vip_rules::PageLocked(2, 3));
  EXPECT_FALSE(vip_rules::PageLocked(3, 3));
  EXPECT_FALSE(vip_rules::PageLocked(4, 3));
  EXPECT_TRUE(vip_rules::PageLocked(0, 1));
}

TEST(VipProgress, TheBarAndWhatIsMissingUpToTheTop) {
  struct Case {
    int level;
    int64_t exp;
    std::optional<int32_t> next_need;
    bool top;
    float fill;
    int64_t missing;
  };
  for (const Case& c :
       {Case{0, 50, 100, false, 0.5f, 50}, Case{0, 0, 100, false, 0, 100}, Case{0, 99, 100, false, 0.99f, 1},
        Case{0, 100, 100, false, 1, 0}, Case{0, 0, 1, false, 0, 1}, Case{8, 10, 500, false, 0.02f, 490},
        Case{9, 10, 500, true, 1, 0}, Case{10, 10, 500, true, 1, 0}, Case{3, 10, std::nullopt, true, 1, 0},
        Case{3, 10, 0, false, 1, -10}, Case{3, 10, -5, false, 1, -15}, Case{0, 0, INT32_MAX, false, 0, INT32_MAX},
        // What the server may say of the experience: what is missing stops at the ends of its type.
        Case{0, INT64_MIN, 100, false, static_cast<float>(INT64_MIN) / 100, INT64_MAX},
        Case{0, INT64_MIN, -5, false, 1, INT64_MAX - 4}, Case{0, INT64_MAX, -5, false, 1, INT64_MIN},
        Case{0, INT64_MAX, INT32_MAX, false, static_cast<float>(INT64_MAX) / INT32_MAX, INT32_MAX - INT64_MAX},
        Case{INT_MAX, INT64_MIN, std::nullopt, true, 1, 0}}) {
    SCOPED_TRACE(testing::Message() << "VIP" << c.level << " with " << c.exp);
    const vip_rules::Progress progress = vip_rules::ProgressOf(c.level, c.exp, 9, c.next_need);
    EXPECT_EQ(progress.top, c.top);
    EXPECT_FLOAT_EQ(progress.fill, c.fill);
    EXPECT_EQ(progress.missing, c.missing);
  }
}

TEST(VipProgress, MoneyWhereTheGameRunsOnRechargeAndExperienceElsewhere) {
  EXPECT_EQ(vip_rules::TotalText(0, 300), "(累积充值300元）");
  EXPECT_EQ(vip_rules::TotalText(1, 300), "(累积VIP经验 300）");
  EXPECT_EQ(vip_rules::TotalText(2, 0), "(累积VIP经验 0）");
  EXPECT_EQ(vip_rules::NeedText(0, 50, 2),
            "再充值<color=#ffe400><size=32>50</size></color>元，即可升级<color=#ffe400><size=32>VIP2</size></color> , "
            "高级VIP可享受到所有低级特权");
  EXPECT_EQ(
      vip_rules::NeedText(1, 50, 2),
      "还差<color=#ffe400><size=32>50</size></color>VIP经验，即可升级<color=#ffe400><size=32>VIP2</size></color> , "
      "高级VIP可享受到所有低级特权");
}

TEST(VipWheel, SpinsLeftAndTheLastOne) {
  struct Case {
    int32_t used, total;
    int64_t left;
    bool spins;
  };
  for (const Case& c :
       {Case{0, 3, 3, true}, Case{2, 3, 1, true}, Case{3, 3, 0, false}, Case{4, 3, -1, false}, Case{0, 0, 0, false},
        Case{INT32_MAX - 1, INT32_MAX, 1, true}, Case{INT32_MIN, INT32_MAX, INT64_C(4294967295), true}}) {
    SCOPED_TRACE(testing::Message() << c.used << " of " << c.total);
    EXPECT_EQ(vip_rules::SpinsLeft(c.used, c.total), c.left);
    EXPECT_EQ(vip_rules::CanSpin(c.used, c.total), c.spins);
  }
}

TEST(VipWheel, ATurnPassesAtLeastOneSegmentAndAtMostAll) {
  struct Case {
    int at, target, segments;
    int passed;
  };
  for (const Case& c : {Case{0, 3, 10, 3}, Case{3, 3, 10, 10}, Case{3, 4, 10, 1}, Case{4, 3, 10, 9}, Case{9, 0, 10, 1},
                        Case{0, 9, 10, 9}, Case{0, 0, 10, 10}, Case{0, 0, 1, 1}}) {
    EXPECT_EQ(vip_rules::TurnSegments(c.at, c.target, c.segments), c.passed) << c.at << " to " << c.target;
  }
}

}  // namespace
}  // namespace coral

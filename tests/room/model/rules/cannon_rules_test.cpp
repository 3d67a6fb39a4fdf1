// The ladder of cannon values: the step after the own cannon's, and the forge's red dots.
#include "room/model/cannon_rules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <utility>

#include "tests/support/test_log.h"

namespace coral::cannon_rules {
namespace {

// Builds a four-row ladder and checks what StepOf and ForgeDots read from it. StepOf turns an
// unlocked cannon value into the current row, the next row and a flag for the top; ForgeDots takes
// the same rows and value, a diamond balance and a callback that reports how many of an item are
// held. This stone ties the two sides together: Ladder asks for three of it, and the callback
// checks that it is the item asked about.
constexpr ItemInfo kStone{5, 1, 3};

// 100 and 500 step up by diamonds, 200 by forging three stones; 1000 is the top.
ForgeRows Ladder() {
  ForgeRows rows;
  const struct {
    int32_t id;
    int64_t value;
    int32_t diamonds;
    int32_t judge;
  } steps[] = {{1, 100, 0, kUnlockedByDiamonds},
               {2, 200, 50, kUnlockedByDiamonds},
               {3, 500, 0, kForgedOnly},
               {4, 1000, 80, kUnlockedByDiamonds}};
  for (const auto& step : steps) {
    auto row = std::make_shared<TFishGunForge>(
        TFishGunForge{.Id = step.id, .GunValue = step.value, .DiamondNeed = step.diamonds, .UpgradeJudge = step.judge});
    // Only the forged row carries items, and its diamond price is 0, so the cases below can tell
    // the two ways of stepping up apart.
    if (step.judge == kForgedOnly) row->ItemNeed = {kStone};
    rows.push_back(row);
  }
  return rows;
}

TEST(CannonLadder, TheStepAfterTheOwnValueUntilTheTop) {
  const ForgeRows rows = Ladder();
  struct Case {
    int64_t unlocked;
    // Ids start at 1, so 0 can stand for a null row.
    int32_t current;  // 0 for none
    int32_t next;
    bool top;
  };
  // A value must match a row exactly: 150 lies between two rows and 0 below the first, and both
  // give no current row, no next row and no top.
  for (const Case& c : {Case{100, 1, 2, false}, Case{500, 3, 4, false}, Case{1000, 4, 0, true}, Case{150, 0, 0, false},
                        Case{0, 0, 0, false}}) {
    const ForgeStep step = StepOf(rows, c.unlocked);
    EXPECT_EQ(step.current ? step.current->Id : 0, c.current) << c.unlocked;
    EXPECT_EQ(step.next ? step.next->Id : 0, c.next) << c.unlocked;
    EXPECT_EQ(step.top, c.top) << c.unlocked;
  }
  // A ladder without the row after: no next step, though not the top.
  const ForgeRows gap = {rows[0], rows[2]};
  // Row 3 does not stand in for the absent row 2.
  const ForgeStep step = StepOf(gap, 100);
  EXPECT_EQ(step.next, nullptr);
  EXPECT_FALSE(step.top);
}

TEST(ForgeDots, TheRoomsDotForDiamondsAndBothForTheItemsOfAForging) {
  const ForgeRows rows = Ladder();
  struct Case {
    int64_t unlocked;
    int64_t diamonds;
    std::optional<int64_t> stones;
    // The second of the pair is the room's dot, the one that a diamond step lights alone.
    std::pair<bool, bool> dots;
  };
  for (const Case& c : {
           // The step to 200 costs 50 diamonds.
           Case{100, 50, std::nullopt, {false, true}},
           Case{100, 49, std::nullopt, {false, false}},
           Case{100, 0, 3, {false, false}},
           // The step to 500 forges three stones.
           Case{200, 1'000, 3, {true, true}},
           Case{200, 0, 4, {true, true}},
           Case{200, 1'000, 2, {false, false}},
           Case{200, 1'000, 0, {false, false}},
           Case{200, 1'000, std::nullopt, {false, false}},
           // At the top nothing is lit.
           Case{1000, 1'000'000, 100, {false, false}},
       }) {
    // An empty answer leaves the dots unlit just as a count of 0 does.
    const auto held = [&](const ItemInfo& need) {
      EXPECT_EQ(need.Key(), kStone.Key());
      return c.stones;
    };
    EXPECT_EQ(ForgeDots(rows, c.unlocked, c.diamonds, held), c.dots) << c.unlocked << " " << c.diamonds;
  }
}

TEST(ForgeDots, NoneAndAWordInTheLogForALadderThatCannotSay) {
  const auto none = [](const ItemInfo&) { return std::optional<int64_t>(); };
  const ForgeRows rows = Ladder();
  struct Case {
    ForgeRows rows;
    int64_t unlocked;
    const char* error;
  };
  // Nothing at all comes back here, which differs from a pair of unlit dots. In the last case
  // value 100 is found as row 1, but row 2, which would hold the price, is absent.
  for (const Case& c : {Case{{}, 100, "锻造表为空"}, Case{rows, 150, "没有炮值150"},
                        Case{{rows[0], rows[2], rows[3]}, 100, "缺少第2级"}}) {
    test::ExpectError(c.error);
    EXPECT_EQ(ForgeDots(c.rows, c.unlocked, 1'000, none), std::nullopt) << c.error;
  }
}

}  // namespace
}  // namespace coral::cannon_rules

// The forge's rules at their edges: the ladder of the table, where a cannon stands on it and what it may be forged to,
// the crystal toggle, and held against needed.
#include "activities/forge_rules.h"

#include <gtest/gtest.h>

#include <climits>

namespace coral {
namespace {

using forge_rules::Crystal;
using forge_rules::Row;

// Checks the forge's rules on small tables built in memory. A table is first reduced to a ladder
// of its key rows, and LevelOf then takes table, ladder and gun value to say where the cannon
// stands, what comes next and which hint to show. The crystal and count cases need no table, only
// the amounts held and needed. RowOf fills just the three fields these rules are tested on; its
// judge is 0 for a value that is unlocked and 1 for one that is forged.
Row RowOf(int32_t id, int64_t gun_value, int32_t judge) {
  auto row = std::make_shared<TFishGunForge>();
  row->Id = id;
  row->GunValue = gun_value;
  row->UpgradeJudge = judge;
  return row;
}

// Values 1 to 100 unlocked with diamonds, 200 to 400 forged.
const std::vector<Row>& Table() {
  // Built once and handed out by reference, so the cases share these rows. A case that needs
  // another shape builds its own list.
  static const std::vector<Row> kRows = {RowOf(1, 1, 0),   RowOf(2, 50, 0),  RowOf(3, 100, 0),
                                         RowOf(4, 200, 1), RowOf(5, 300, 1), RowOf(6, 400, 1)};
  return kRows;
}

TEST(ForgeLadder, TheFirstAndLastForgedAndTheLastUnlocked) {
  const forge_rules::Ladder ladder = forge_rules::LadderOf(Table());
  EXPECT_EQ(ladder.first_forged->Id, 4);
  EXPECT_EQ(ladder.last_forged->Id, 6);
  EXPECT_EQ(ladder.last_unlocked->Id, 3);
  // A judge of 2 belongs to neither kind: row 2 comes later but does not become the last unlocked.
  // Null rows are passed over, and a rung that isn't found stays null.
  const forge_rules::Ladder unlocked_only = forge_rules::LadderOf({RowOf(1, 1, 0), nullptr, RowOf(2, 5, 2)});
  EXPECT_FALSE(unlocked_only.first_forged);
  EXPECT_FALSE(unlocked_only.last_forged);
  EXPECT_EQ(unlocked_only.last_unlocked->Id, 1);
  EXPECT_FALSE(forge_rules::LadderOf({}).last_unlocked);
}

TEST(ForgeLevels, ForgedFromTheLastUnlockedValueUpToTheTop) {
  const forge_rules::Ladder ladder = forge_rules::LadderOf(Table());
  struct Case {
    int64_t gun;
    bool can_forge;
    // The ids expected for the current and the next row.
    int32_t now, next;  // 0: no row
    const char* hint;
  };
  // Below the last unlocked value, 100, the hint names that value and next is already the first
  // forged row. From 100 on, next is the following row: 200 stands on row 4 and leads to row 5. At
  // the top, 400 has itself as next and cannot be forged. A value in no row, such as 150, has no
  // current row, points at the first forged one and shows the same hint as the top.
  for (const Case& c :
       {Case{1, false, 1, 4, "未解锁100倍炮值"}, Case{50, false, 2, 4, "未解锁100倍炮值"}, Case{100, true, 3, 4, ""},
        Case{200, true, 4, 5, ""}, Case{300, true, 5, 6, ""}, Case{400, false, 6, 6, "炮倍已锻造至最大炮值"},
        Case{150, false, 0, 4, "炮倍已锻造至最大炮值"}, Case{0, false, 0, 4, "炮倍已锻造至最大炮值"}}) {
    SCOPED_TRACE(c.gun);
    const forge_rules::Level level = forge_rules::LevelOf(Table(), ladder, c.gun);
    EXPECT_EQ(level.can_forge, c.can_forge);
    EXPECT_EQ(level.now ? level.now->Id : 0, c.now);
    EXPECT_EQ(level.next ? level.next->Id : 0, c.next);
    EXPECT_EQ(level.hint, c.hint);
  }
}

TEST(ForgeLevels, AGapInTheIdsOrAMissingLadderForgesNothing) {
  // The next row is sought by id, not by place in the list. After id 2 comes id 3, which isn't
  // there, so row 4 is not offered and 200 reads as the top.
  const std::vector<Row> gap = {RowOf(1, 100, 0), RowOf(2, 200, 1), RowOf(4, 400, 1)};
  const forge_rules::Level level = forge_rules::LevelOf(gap, forge_rules::LadderOf(gap), 200);
  EXPECT_FALSE(level.can_forge);
  EXPECT_EQ(level.now->Id, 2);
  EXPECT_EQ(level.hint, "炮倍已锻造至最大炮值");
  // Value 100 has a row and a following one, but without an unlocked row there is no point from
  // which forging starts, so it is refused.
  const std::vector<Row> forged_only = {RowOf(1, 100, 1), RowOf(2, 200, 1)};
  EXPECT_FALSE(forge_rules::LevelOf(forged_only, forge_rules::LadderOf(forged_only), 100).can_forge);
  // The same holds for an empty ladder beside a full table: LevelOf relies on the ladder it is
  // given.
  EXPECT_FALSE(forge_rules::LevelOf(Table(), {}, 100).can_forge);
}

TEST(ForgeNeeds, HeldCoversExactlyWhatIsNeeded) {
  struct Case {
    int64_t held, needed;
    bool covers;
  };
  // Equal amounts cover, so 0 covers 0 but -1 does not. The last two cases need a whole number
  // comparison: as doubles, INT64_MAX - 1 and INT64_MAX round to the same value and the shortfall
  // of one would vanish.
  for (const Case& c : {Case{4, 5, false}, Case{5, 5, true}, Case{6, 5, true}, Case{0, 0, true}, Case{0, 1, false},
                        Case{-1, 0, false}, Case{INT64_MAX, INT64_MAX, true}, Case{INT64_MAX - 1, INT64_MAX, false}}) {
    SCOPED_TRACE(testing::Message() << c.held << " of " << c.needed);
    EXPECT_EQ(forge_rules::Covers(c.held, c.needed), c.covers);
    // The colour must agree with Covers at each edge, or a count could read green while it falls
    // short.
    EXPECT_EQ(forge_rules::CountColour(c.held, c.needed), c.covers ? "#00FF00FF" : "#FF0000FF");
  }
}

TEST(ForgeCrystal, TheToggleRefusesWithoutAForgeAndTurnsOnOnlyWithCrystalsEnough) {
  struct Case {
    bool can_forge, was_on;
    int64_t held, needed;
    Crystal result;
  };
  // The checks have an order. Without a possible forge the answer is Refused, even if the toggle
  // was on. A toggle that is on then turns off whatever is held, even 0 of 5. Only turning on
  // compares the amounts, and 5 of 5 is enough.
  for (const Case& c : {Case{false, false, 10, 5, Crystal::Refused}, Case{false, true, 10, 5, Crystal::Refused},
                        Case{true, true, 10, 5, Crystal::Off}, Case{true, true, 0, 5, Crystal::Off},
                        Case{true, false, 5, 5, Crystal::On}, Case{true, false, 6, 5, Crystal::On},
                        Case{true, false, 4, 5, Crystal::Short}, Case{true, false, 0, 0, Crystal::On}}) {
    SCOPED_TRACE(testing::Message() << c.can_forge << c.was_on << " " << c.held << " of " << c.needed);
    EXPECT_EQ(forge_rules::CrystalToggle(c.can_forge, c.was_on, c.held, c.needed), c.result);
  }
}

TEST(ForgeCannon, AGunIdBelowOneShowsTheFirstSkin) {
  // The skin's number is the gun id less one, in two digits: 10 gives 09. Ids below 1 are held at
  // 00, so no negative number gets into the name.
  EXPECT_EQ(forge_rules::CannonOf(0), "Canno/Canno_00");
  EXPECT_EQ(forge_rules::CannonOf(-4), "Canno/Canno_00");
  EXPECT_EQ(forge_rules::CannonOf(1), "Canno/Canno_00");
  EXPECT_EQ(forge_rules::CannonOf(10), "Canno/Canno_09");
  EXPECT_EQ(forge_rules::CannonOf(2), "Canno/Canno_01");
}

}  // namespace
}  // namespace coral

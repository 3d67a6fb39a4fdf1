// What a turntable fish's row lets its wheel show: the multiples, the degrees and where the degrees' column stops.
#include "room/screens/wheels/turntable_rows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "content/tables/fish_tables.h"
#include "tests/support/test_log.h"

namespace coral {
namespace {

// The first number of each pair is the value the row yields. The values stand unsorted, so a
// lookup that sorted them would give 80 the index 1 instead of 2.
const ValueList kMultiples{ValueList{50, 1}, ValueList{120, 1}, ValueList{80, 1}};
const ValueList kDegrees{ValueList{1, 1}, ValueList{1.5, 1}, ValueList{2, 1}};

TEST(TurntableRows, TheMultiplesAndDegreesOfTheFishsRow) {
  // The fish table is shared by the whole program, so the test empties it again at its end. The
  // multiples and the degrees are the second and third entries of the fish's drop.
  TFishHelper::LoadData({TFish{.Id = 34, .Drop = {ValueList{0, kMultiples, kDegrees}}}});
  const TurntableRows rows = TurntableRows::Of(34);
  EXPECT_EQ(rows.multiples, (std::vector<int32_t>{50, 120, 80}));
  EXPECT_EQ(rows.degrees, (std::vector<float>{1, 1.5f, 2}));
  for (const auto& [multiple, index] : {std::pair{50, 0}, {80, 2}, {120, 1}, {0, -1}, {51, -1}}) {
    EXPECT_EQ(rows.IndexOfMultiple(multiple), index) << multiple;
  }
  for (const auto& [degree, index] : {std::pair{1.0f, 0}, {1.5f, 1}, {2.0f, 2}, {2.5f, -1}}) {
    EXPECT_EQ(rows.IndexOfDegree(degree), index) << degree;
  }
  TFishHelper::LoadData({});
}

TEST(TurntableRows, AFishWithoutAWholeTurntableRowHasNone) {
  TFishHelper::LoadData({TFish{.Id = 1, .Drop = {}}, TFish{.Id = 2, .Drop = {ValueList{0, kMultiples}}},
                         TFish{.Id = 3, .Drop = {ValueList{0, kMultiples, kDegrees}}}});
  // Fish 1 has no drop, fish 2 has multiples but no degrees, and fish 9 is not in the table. Half
  // a row counts as none: fish 2 yields no multiples either.
  for (const int32_t fish : {1, 2, 9}) {
    test::ExpectError("没有转盘配置");
    const TurntableRows rows = TurntableRows::Of(fish);
    EXPECT_TRUE(rows.multiples.empty()) << fish;
    EXPECT_TRUE(rows.degrees.empty()) << fish;
  }
  EXPECT_EQ(TurntableRows::Of(3).degrees.size(), 3u);
  TFishHelper::LoadData({});
}

TEST(TurntableRows, TheTopRowOfTheColumnForADegreeInTheMarkedRow) {
  const TurntableRows rows{.degrees = {1, 1.5f, 2}};
  struct Case {
    int32_t index;
    int32_t marked_row;
    int32_t top;
  };
  // The top row is the index less the marked row, wrapped into the count of degrees. Degree 0 in
  // row 2 of three gives 0 - 2 = -2, which wraps to 1; index 5 in row 1 gives 4, which wraps to 1.
  for (const Case& c :
       {Case{1, 2, 2}, Case{0, 0, 0}, Case{2, 0, 2}, Case{-1, 0, 2}, Case{5, 1, 1}, Case{0, 2, 1}, Case{2, 2, 0}}) {
    EXPECT_EQ(rows.TopRowFor(c.index, c.marked_row), c.top) << c.index << " " << c.marked_row;
  }
  // With no degrees there is nothing to wrap by, and the answer is 0.
  EXPECT_EQ(TurntableRows{}.TopRowFor(1, 2), 0);
  EXPECT_EQ(TurntableRows{.degrees = {1}}.TopRowFor(5, 2), 0);
}

TEST(TurntableRows, TheColumnHoldsTheDegreesOnceATurn) {
  const TurntableRows rows{.degrees = {1, 1.5f}};
  for (const auto& [turns, column] :
       {std::pair<int32_t, std::vector<float>>{2, {1, 1.5f, 1, 1.5f}}, {1, {1, 1.5f}}, {0, {}}, {-1, {}}}) {
    EXPECT_EQ(rows.ColumnRows(turns), column) << turns;
  }
  // It starts on the last time: the degrees roll by all the others.
  const TurntableRows three{.degrees = {1, 1.5f, 2}};
  // With three degrees in rows of 50, three turns start at (3 - 1) * 3 * 50 = 300. No turns or
  // fewer start at 0, not at a negative offset.
  for (const auto& [turns, start] : {std::pair{3, 300.0f}, {2, 150.0f}, {1, 0.0f}, {0, 0.0f}, {-1, 0.0f}}) {
    EXPECT_FLOAT_EQ(three.ColumnStart(turns, 50), start) << turns;
  }
  EXPECT_FLOAT_EQ(TurntableRows{}.ColumnStart(3, 50), 0.0f);
}

}  // namespace
}  // namespace coral

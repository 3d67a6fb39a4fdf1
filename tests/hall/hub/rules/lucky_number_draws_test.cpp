// The lucky number unpacked from its query and changed by a draw and a box.
#include "hall/hub/lucky_number_draws.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace coral {
namespace {

using Seven = std::array<int32_t, 7>;

TEST(LuckyNumberDraws, TheQueryUnpacksEachDrawnEntryAndLocksTheRest) {
  // The largest count that the type can hold, well past the seven places. The case that uses it
  // also has an eighth entry, which must be ignored and not written behind the arrays.
  constexpr int8_t kMaxDrawn = std::numeric_limits<int8_t>::max();
  const struct {
    std::string name;
    int32_t drawn;
    // Each entry packs two numbers: the tens are the box's state and the units the digit. So 21
    // unpacks to digit 1 with box state 2, 5 to digit 5 with state 0, and 13 to digit 3 with state
    // 1.
    std::vector<int8_t> packed;
    int32_t fetched;
    Seven digits;
    Seven boxes;
    // The length follows the count, held between 0 and 7, and not the number of entries. With a
    // count of 3 and one entry the length is 3, while the two places without an entry keep digit 0
    // and a locked box.
    int32_t length;
    // Below seven digits the final reward is 2, locked, although the query says 0. From seven on,
    // the query's own value is passed through.
    int32_t final_state;
  } cases[] = {
      {"three drawn", 3, {21, 5, 13}, 0, {1, 5, 3, 0, 0, 0, 0}, {2, 0, 1, 2, 2, 2, 2}, 3, 2},
      {"none drawn", 0, {}, 0, {}, {2, 2, 2, 2, 2, 2, 2}, 0, 2},
      {"six drawn: one short of the final reward",
       6,
       {11, 12, 13, 14, 15, 16},
       0,
       {1, 2, 3, 4, 5, 6, 0},
       {1, 1, 1, 1, 1, 1, 2},
       6,
       2},
      {"all seven", 7, {11, 12, 13, 14, 15, 16, 9}, 1, {1, 2, 3, 4, 5, 6, 9}, {1, 1, 1, 1, 1, 1, 0}, 7, 1},
      {"a count past seven is seven",
       kMaxDrawn,
       {0, 0, 0, 0, 0, 0, 29, 5},
       0,
       {0, 0, 0, 0, 0, 0, 9},
       {0, 0, 0, 0, 0, 0, 2},
       7,
       0},
      {"a count that lies about its entries", 3, {4}, 0, {4, 0, 0, 0, 0, 0, 0}, {0, 2, 2, 2, 2, 2, 2}, 3, 2},
      {"a negative count", -1, {5}, 0, {}, {2, 2, 2, 2, 2, 2, 2}, 0, 2},
  };
  for (const auto& test : cases) {
    const ShakeNumberInfo info = UnpackLuckyNumber(test.drawn, test.packed, 1, test.fetched);
    EXPECT_EQ(info.number_list, test.digits) << test.name;
    EXPECT_EQ(info.box_state_list, test.boxes) << test.name;
    EXPECT_EQ(info.number_length, test.length) << test.name;
    EXPECT_EQ(info.fetched_flag, test.final_state) << test.name;
    EXPECT_EQ(info.act_flag, 1) << test.name;
  }
}

TEST(LuckyNumberDraws, ADrawFillsTheNextPlaceAndTheSeventhOpensTheFinalReward) {
  // Starting from nothing, the current length is the index of the next place: the digit goes to
  // place 0, its box becomes openable and the length rises to 1.
  ShakeNumberInfo first = UnpackLuckyNumber(0, {}, 0, 0);
  ASSERT_TRUE(DrawDigit(first, 3));
  EXPECT_EQ(first.number_length, 1);
  EXPECT_EQ(first.number_list, (Seven{3, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(first.box_state_list, (Seven{0, 2, 2, 2, 2, 2, 2}));
  EXPECT_EQ(first.fetched_flag, ShakeNumberInfo::kFinalLocked);

  // The drawn flag starts at 0 here, so the 1 found after the draw was set by the draw itself.
  ShakeNumberInfo info = UnpackLuckyNumber(5, std::vector<int8_t>{11, 12, 13, 14, 15}, 0, 0);
  ASSERT_TRUE(DrawDigit(info, 6));
  EXPECT_EQ(info.number_length, 6);
  EXPECT_EQ(info.number_list[5], 6);
  EXPECT_EQ(info.box_state_list[5], ShakeNumberInfo::kBoxOpenable);
  EXPECT_EQ(info.act_flag, 1);
  EXPECT_EQ(info.fetched_flag, ShakeNumberInfo::kFinalLocked);  // one short

  // The flag is already 1 from the draw before, and this draw still succeeds: a free place
  // decides, not whether today's digit was drawn.
  ASSERT_TRUE(DrawDigit(info, 7));
  EXPECT_EQ(info.number_length, 7);
  EXPECT_EQ(info.box_state_list[6], ShakeNumberInfo::kBoxOpenable);
  EXPECT_EQ(info.fetched_flag, ShakeNumberInfo::kFinalFetchable);

  // The copy gives the refused eighth draw something to be compared with, since a digit written
  // past the seventh place must not disturb the list.
  const ShakeNumberInfo full = info;
  EXPECT_FALSE(DrawDigit(info, 8));
  EXPECT_EQ(info.number_list, full.number_list);
  EXPECT_EQ(info.number_length, 7);
}

TEST(LuckyNumberDraws, OnlyOneOfTheSevenBoxesOpens) {
  for (const int32_t day : {0, 6}) {
    // Entries below ten have box state 0, so all seven boxes can be opened at the start.
    ShakeNumberInfo info = UnpackLuckyNumber(7, std::vector<int8_t>{1, 2, 3, 4, 5, 6, 7}, 1, 0);
    ASSERT_TRUE(OpenBox(info, day));
    // Zeroes stand for seven openable boxes, so the comparison also catches a neighbour opened by
    // mistake.
    Seven boxes{};
    boxes[day] = ShakeNumberInfo::kBoxOpened;
    EXPECT_EQ(info.box_state_list, boxes) << day;
  }
  // The day is an index into an array of seven, so -1 and 7 are the nearest values outside it.
  // They must be refused before the array is touched.
  for (const int32_t day : {-1, 7, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()}) {
    ShakeNumberInfo info = UnpackLuckyNumber(7, std::vector<int8_t>{1, 2, 3, 4, 5, 6, 7}, 1, 0);
    EXPECT_FALSE(OpenBox(info, day));
    EXPECT_EQ(info.box_state_list, Seven{}) << day;
  }
}

}  // namespace
}  // namespace coral

// The fish handbook's rules: the tabs' fish, seventeen to a page, the pictures' places, the arrows and the pay texts.
#include "activities/fish_book_rules.h"

#include <gtest/gtest.h>

#include <tuple>

namespace coral {
namespace {

// Calls the handbook's rule functions with plain values, so no screen or table file is needed.
// FishOf builds the rows for the grouping case, its last argument listing the rooms in which the
// fish is hidden. The paging cases fix how many fish a page holds, and the placing cases take such
// a count together with a slot to get a position. Pages and slots both count from 0.
TFishHelper::Row FishOf(int32_t id, EnumFishPicType type, std::vector<int32_t> hidden = {}) {
  auto row = std::make_shared<TFish>();
  row->Id = id;
  row->PicType = type;
  row->IsHide = std::move(hidden);
  return row;
}

TEST(HandBook, SeventeenToAPage) {
  // The result is the index of the last page, not the number of pages: 17 fish end on page 0, the
  // 18th opens page 1 and the 35th page 2. No fish at all still gives page 0.
  for (const auto& [fish, last] :
       {std::pair(0, 0), std::pair(16, 0), std::pair(17, 0), std::pair(18, 1), std::pair(34, 1), std::pair(35, 2)}) {
    EXPECT_EQ(fish_book_rules::LastPage(fish), last) << fish;
  }
  EXPECT_EQ(fish_book_rules::LastPage(-3), 0);
  EXPECT_EQ(fish_book_rules::LastPage(1), 0);
  // The last page holds what the full ones before it leave: 35 fish on page 2 are 35 - 34 = 1. A
  // page past the end, such as page 1 of 17 fish, holds 0.
  for (const auto& [fish, page, on_page] :
       {std::tuple(0, 0, 0), std::tuple(16, 0, 16), std::tuple(17, 0, 17), std::tuple(18, 0, 17), std::tuple(18, 1, 1),
        std::tuple(34, 1, 17), std::tuple(35, 2, 1), std::tuple(17, 1, 0)}) {
    EXPECT_EQ(fish_book_rules::FishOnPage(fish, page), on_page) << fish << " page " << page;
  }
}

TEST(HandBook, TheArrowsStopAtTheFirstAndTheLastPage) {
  // The arguments are the page, whether to turn back, and the last page. A turn past either end
  // stays where it is.
  EXPECT_EQ(fish_book_rules::TurnedPage(0, true, 2), 0);
  EXPECT_EQ(fish_book_rules::TurnedPage(1, true, 2), 0);
  EXPECT_EQ(fish_book_rules::TurnedPage(2, true, 2), 1);
  EXPECT_EQ(fish_book_rules::TurnedPage(0, false, 2), 1);
  EXPECT_EQ(fish_book_rules::TurnedPage(1, false, 2), 2);
  EXPECT_EQ(fish_book_rules::TurnedPage(2, false, 2), 2);
  EXPECT_EQ(fish_book_rules::TurnedPage(0, false, 0), 0);
}

// A page that fills fewer columns stands in the middle of the well, not at its left.
TEST(HandBook, APagesColumnsAreCentred) {
  // Columns are 170 apart around 0. Eight fish fill 2 + 3 + 2 and begin a fourth column, so x runs
  // from -255 to 255. Slot 7 stands alone in that column but keeps the top place of three, y 200,
  // because only the columns are centred on the fish present, not the rows within them.
  for (const auto& [slot, fish, x, y] :
       {std::tuple(0, 17, -510.0f, 100.0f), std::tuple(16, 17, 510.0f, -100.0f), std::tuple(0, 8, -255.0f, 100.0f),
        std::tuple(7, 8, 255.0f, 200.0f), std::tuple(0, 1, 0.0f, 100.0f), std::tuple(4, 5, 85.0f, -200.0f),
        std::tuple(0, 0, 0.0f, 100.0f)}) {
    const Vec2 place = fish_book_rules::PicturePosition(slot, fish);
    EXPECT_FLOAT_EQ(place.x, x) << slot << " of " << fish;
    EXPECT_FLOAT_EQ(place.y, y) << slot << " of " << fish;
  }
  // Past either end a slot stands where the end one does.
  EXPECT_FLOAT_EQ(fish_book_rules::PicturePosition(17, 17).x, 510.0f);
  EXPECT_FLOAT_EQ(fish_book_rules::PicturePosition(-1, 17).x, -510.0f);
  // A count above a page is laid out as a full page. An eighth column would have moved slot 0 to
  // -595.
  EXPECT_FLOAT_EQ(fish_book_rules::PicturePosition(0, 18).x, -510.0f);
}

// A full page: seven columns 170 apart, of two fish 200 apart and three fish 200 apart by turns, each column centred.
TEST(HandBook, AFullPageStandsInSevenColumnsOfTwoAndThreeByTurns) {
  int slot = 0;
  for (int column = 0; column < 7; ++column) {
    const int in_column = column % 2 == 0 ? 2 : 3;
    for (int row = 0; row < in_column; ++row, ++slot) {
      const Vec2 place = fish_book_rules::PicturePosition(slot, fish_book_rules::kPerPage);
      EXPECT_FLOAT_EQ(place.x, -510.0f + 170.0f * static_cast<float>(column)) << slot;
      // Two fish stand at 100 and -100, three at 200, 0 and -200.
      EXPECT_FLOAT_EQ(place.y, 100.0f * static_cast<float>(in_column - 1) - 200.0f * static_cast<float>(row)) << slot;
    }
  }
  // Four columns of two and three of three make 17, so the loops visited each slot of a full page
  // once.
  EXPECT_EQ(slot, fish_book_rules::kPerPage);
}

TEST(HandBook, AFishHiddenInTheRoomIsInNoTab) {
  // The room is 3. Fish 2 is hidden there, fish 3 only in rooms 2 and 5, and the null row is
  // skipped. A type left without fish gets no entry at all, so only the group under key 1 remains,
  // with its fish in table order.
  const auto groups =
      fish_book_rules::Grouped({FishOf(1, EnumFishPicType::Common), FishOf(2, EnumFishPicType::Bonus, {3}),
                                FishOf(3, EnumFishPicType::Common, {2, 5}), nullptr},
                               3);
  ASSERT_EQ(groups.size(), 1u);
  ASSERT_EQ(groups.at(1).size(), 2u);
  EXPECT_EQ(groups.at(1)[1]->Id, 3);
}

TEST(HandBook, WhatAFishPays) {
  TFish fish;
  fish.ShowMultiple = 40;
  fish.MultipleRange = {50, 300};
  // MultipleView picks the form of the text: unknown, the single multiple, a mini game, or the
  // range. A value outside these, here 7, gives an empty text.
  for (const auto& [view, text] : {std::pair(0, "???"), std::pair(1, "40倍"), std::pair(2, "小游戏"),
                                   std::pair(3, "50-300倍"), std::pair(7, "")}) {
    fish.MultipleView = view;
    EXPECT_EQ(fish_book_rules::MultipleText(fish), text) << view;
  }
  fish.MultipleView = 3;
  // The range needs both its ends. With one value it reads as unknown instead of reaching for a
  // second.
  fish.MultipleRange = {50};
  EXPECT_EQ(fish_book_rules::MultipleText(fish), "???");
}

}  // namespace
}  // namespace coral

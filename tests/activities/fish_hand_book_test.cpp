// The fish handbook, opened from the room's heads-up screen by real taps: three kinds on three tabs, seventeen to a
// page, and a fish's story on a tap.
#include <algorithm>
#include <tuple>

#include "activities/fish_book_item.h"
#include "activities/fish_hand_book_ui.h"
#include "framework/core/sys_defines.h"
#include "framework/core/ui_types/fish_hand_book_ui.h"
#include "framework/core/ui_types/fishing_common_ui.h"
#include "framework/core/ui_types/loading_ui.h"
#include "tests/activities/activity_flow.h"

namespace coral {
namespace {

TFishHelper::Row FishOf(int32_t id, EnumFishPicType type, std::vector<int32_t> hidden = {}) {
  auto row = std::make_shared<TFish>();
  row->Id = id;
  row->PicType = type;
  row->IsHide = std::move(hidden);
  return row;
}

TEST(HandBook, SeventeenToAPage) {
  for (const auto& [fish, last] :
       {std::pair(0, 0), std::pair(16, 0), std::pair(17, 0), std::pair(18, 1), std::pair(34, 1), std::pair(35, 2)}) {
    EXPECT_EQ(FishHandBookUI::LastPage(fish), last) << fish;
  }
}

// A page that fills fewer columns stands in the middle of the well, not at its left.
TEST(HandBook, APagesColumnsAreCentred) {
  for (const auto& [slot, fish, x, y] :
       {std::tuple(0, 17, -510.0f, 100.0f), std::tuple(16, 17, 510.0f, -100.0f), std::tuple(0, 8, -255.0f, 100.0f),
        std::tuple(7, 8, 255.0f, 200.0f), std::tuple(0, 1, 0.0f, 100.0f), std::tuple(4, 5, 85.0f, -200.0f),
        std::tuple(0, 0, 0.0f, 100.0f)}) {
    const Vec2 place = FishHandBookUI::PicturePosition(slot, fish);
    EXPECT_FLOAT_EQ(place.x, x) << slot << " of " << fish;
    EXPECT_FLOAT_EQ(place.y, y) << slot << " of " << fish;
  }
}

TEST(HandBook, AFishHiddenInTheRoomIsInNoTab) {
  const auto groups =
      FishHandBookUI::Grouped({FishOf(1, EnumFishPicType::Common), FishOf(2, EnumFishPicType::Bonus, {3}),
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
  for (const auto& [view, text] : {std::pair(0, "???"), std::pair(1, "40倍"), std::pair(2, "小游戏"),
                                   std::pair(3, "50-300倍"), std::pair(7, "")}) {
    fish.MultipleView = view;
    EXPECT_EQ(FishBookItem::MultipleText(fish), text) << view;
  }
}

class FishBook : public test::ActivityFlow {
 protected:
  Node& At(std::string_view path) { return In("FishHandBookUI", path); }
  int Shown() {
    int shown = 0;
    for (const Ref<Node>& picture : At("rectFishContent").Children()) shown += picture->ActiveSelf() ? 1 : 0;
    return shown;
  }
  int Expected(int type) {
    const auto groups = FishHandBookUI::Grouped(TFishHelper::Rows(), Sys().RoomConfigID);
    const auto found = groups.find(type);
    return found == groups.end() ? 0 : static_cast<int>(found->second.size());
  }
};

TEST_F(FishBook, TheRoomsFishByKindAndTheirStories) {
  EnterLobby();
  Tap("btnQuickPlay");
  AwaitScreen(EnumUIType::FishingCommonUI);
  Await("the loading screen to close", [&] { return !IsOpen(EnumUIType::LoadingUI); });
  Tap("btnSwitch");
  Pass(0.6);
  Tap("btnFishBook");
  AwaitScreen(EnumUIType::FishHandBookUI);
  Pass(1);
  const int common = Expected(1);
  ASSERT_GT(common, 0);
  EXPECT_EQ(Shown(), std::min(common, FishHandBookUI::kPerPage));
  EXPECT_EQ(At("rectLRPage").ActiveSelf(), common > FishHandBookUI::kPerPage);
  Screenshot("FishHandBookUI_common");

  Tap(At("togPicPage1"));
  Pass(1);
  EXPECT_EQ(Shown(), std::min(Expected(2), FishHandBookUI::kPerPage));
  // The bonus fish fill the middle of the well, as far to the right as to the left.
  float left = 0, right = 0;
  for (const Ref<Node>& picture : At("rectFishContent").Children()) {
    if (!picture->ActiveSelf()) continue;
    left = std::min(left, picture->LocalPosition().x);
    right = std::max(right, picture->LocalPosition().x);
  }
  EXPECT_LT(left, 0);
  EXPECT_FLOAT_EQ(left, -right);
  Screenshot("FishHandBookUI_bonus");
  Node& first = At("rectFishContent").ChildAt(0);
  Tap(first);
  EXPECT_TRUE(At("Details").ActiveInHierarchy());
  EXPECT_FALSE(Text(At("Details/Name").Path()).empty());
  Screenshot("FishHandBookUI_story");
  Tap(At("Details"));
  EXPECT_FALSE(At("Details").ActiveInHierarchy());
  ExpectBalancesMatch();
}

}  // namespace
}  // namespace coral

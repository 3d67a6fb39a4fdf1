// The fish handbook, opened from the room's heads-up screen by real taps: three kinds on three tabs, seventeen to a
// page, and a fish's story on a tap.
#include <algorithm>
#include <tuple>
#include <utility>

#include "activities/fish_book_item.h"
#include "activities/fish_hand_book_ui.h"
#include "content/tables/fish_tables.h"
#include "engine/widgets/toggle.h"
#include "framework/core/sys_defines.h"
#include "framework/core/ui_types/fish_hand_book_ui.h"
#include "framework/core/ui_types/fishing_common_ui.h"
#include "framework/core/ui_types/loading_ui.h"
#include "tests/activities/activity_flow.h"

namespace coral {
namespace {

class FishBook : public test::ActivityFlow {
 protected:
  Node& At(std::string_view path) { return In("FishHandBookUI", path); }
  int Shown() {
    int shown = 0;
    for (const Ref<Node>& picture : At("rectFishContent").Children()) shown += picture->ActiveSelf() ? 1 : 0;
    return shown;
  }
  int Expected(int type) {
    const auto groups = fish_book_rules::Grouped(TFishHelper::Rows(), Sys().room_config_id);
    const auto found = groups.find(type);
    return found == groups.end() ? 0 : static_cast<int>(found->second.size());
  }
};

TEST_F(FishBook, TheRoomsFishByKindAndTheirStories) {
  EnterLobby();
  Tap("btnQuickPlay");
  AwaitScreen(enum_ui_type::FishingCommonUI);
  Await("the loading screen to close", [&] { return !IsOpen(enum_ui_type::LoadingUI); });
  Tap("btnSwitch");
  Pass(0.6);
  Tap("btnFishBook");
  AwaitScreen(enum_ui_type::FishHandBookUI);
  // The page arrows sway out by ten and back every 0.35 s, the left one to the left and the right one to the right,
  // for as long as the book is open.
  const float left_rest = At("btnPageLeft").LocalPosition().x;
  const float right_rest = At("btnPageRight").LocalPosition().x;
  for (const auto& [seconds, out] :
       {std::pair(0.35, 1.0f), std::pair(0.35, 0.0f), std::pair(2.1, 0.0f), std::pair(0.35, 1.0f)}) {
    Pass(seconds);
    EXPECT_NEAR(At("btnPageLeft").LocalPosition().x, left_rest - 10 * out, 0.6f) << seconds;
    EXPECT_NEAR(At("btnPageRight").LocalPosition().x, right_rest + 10 * out, 0.6f) << seconds;
  }
  Pass(1);
  const int common = Expected(1);
  ASSERT_GT(common, 0);
  EXPECT_EQ(Shown(), std::min(common, FishHandBookUI::kPerPage));
  EXPECT_EQ(At("rectLRPage").ActiveSelf(), common > FishHandBookUI::kPerPage);
  EXPECT_TRUE(At("togPicPage0").Require<ui::Toggle>().IsOn());
  Screenshot("FishHandBookUI_common");
  ASSERT_GT(common, FishHandBookUI::kPerPage);
  // The next page holds the rest, and the arrow back returns to the first; a tap on the tab shown keeps the page.
  Tap(At("btnPageRight"));
  Pass(1);
  const int rest = std::min(common - FishHandBookUI::kPerPage, FishHandBookUI::kPerPage);
  EXPECT_EQ(Shown(), rest);
  Pass(kClickLockSeconds);
  Tap(At("btnPageLeft"));
  Pass(1);
  EXPECT_EQ(Shown(), FishHandBookUI::kPerPage);
  Pass(kClickLockSeconds);
  Tap(At("btnPageRight"));
  Pass(1);
  Tap(At("togPicPage0"));
  Pass(1);
  EXPECT_EQ(Shown(), rest);

  // Another tab starts on its first page; the bonus fish fit on one, with no arrows.
  Tap(At("togPicPage1"));
  Pass(1);
  ASSERT_LE(Expected(2), FishHandBookUI::kPerPage);
  EXPECT_EQ(Shown(), Expected(2));
  EXPECT_FALSE(At("rectLRPage").ActiveSelf());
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
  const int32_t bonus = fish_book_rules::Grouped(TFishHelper::Rows(), Sys().room_config_id).at(2).front()->Id;
  const auto story = TFishDescribeHelper::GetRow(bonus);
  ASSERT_NE(story, nullptr);
  EXPECT_EQ(Text(At("Details/Name").Path()), story->Name);
  EXPECT_EQ(Text(At("Details/Function").Path()), story->SubHeading);
  EXPECT_EQ(Text(At("Details/Text").Path()), story->Content);
  Screenshot("FishHandBookUI_story");
  Tap(At("Details"));
  EXPECT_FALSE(At("Details").ActiveInHierarchy());
  // Back to the first tab, which shows its own fish again.
  Pass(kClickLockSeconds);
  Tap(At("togPicPage0"));
  Pass(1);
  EXPECT_EQ(Shown(), std::min(common, FishHandBookUI::kPerPage));
  EXPECT_TRUE(At("togPicPage0").Require<ui::Toggle>().IsOn());
  ExpectBalancesMatch();
}

}  // namespace
}  // namespace coral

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

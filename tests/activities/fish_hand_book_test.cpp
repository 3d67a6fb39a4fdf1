// The fish handbook, opened from the room's heads-up screen by real taps: three kinds on three tabs, seventeen to a
// page, and a fish's story on a tap.
#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "activities/fish_book_item.h"
#include "activities/fish_hand_book_ui.h"
#include "base/format.h"
#include "content/tables/fish_tables.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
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
  void OpenBook() {
    EnterLobby();
    Tap("btnQuickPlay");
    AwaitScreen(enum_ui_type::FishingCommonUI);
    Await("the loading screen to close", [&] { return !IsOpen(enum_ui_type::LoadingUI); });
    Tap("btnSwitch");
    Pass(0.6);
    Tap("btnFishBook");
    AwaitScreen(enum_ui_type::FishHandBookUI);
  }

  // How far the first picture strays from its place while the tab's drawing plays, frame by frame for a second.
  struct Jolt {
    float most_x = 0, most_y = 0, most_turn = 0, most_tilt = 0, most_squash = 0, most_depth = 0;
  };
  Jolt TapTabAndWatch(int tab) {
    Tap(At(Format("togPicPage{0}", tab)));
    Node& picture = At("rectFishContent").ChildAt(0);
    const Vec2 place = fish_book_rules::PicturePosition(0, std::min(Expected(tab + 1), FishHandBookUI::kPerPage));
    Jolt jolt;
    for (int frame = 0; frame < 60; ++frame) {
      Step();
      const Vec3 at = picture.LocalPosition();
      jolt.most_x = std::max(jolt.most_x, std::abs(at.x - place.x));
      jolt.most_y = std::max(jolt.most_y, std::abs(at.y - place.y));
      const Vec3 euler = picture.LocalEuler();
      const auto signed_angle = [](float degrees) { return degrees > 180 ? degrees - 360 : degrees; };
      jolt.most_turn = std::min(jolt.most_turn, signed_angle(euler.z));
      jolt.most_tilt = std::max({jolt.most_tilt, std::abs(signed_angle(euler.x)), std::abs(signed_angle(euler.y))});
      jolt.most_squash = std::max(jolt.most_squash, std::abs(picture.LocalScale().x - 1));
      jolt.most_depth = std::max(jolt.most_depth, std::abs(picture.LocalScale().z - 1));
    }
    // At rest again where it was placed.
    EXPECT_NEAR(picture.LocalPosition().x, place.x, 1e-3f);
    EXPECT_NEAR(picture.LocalPosition().y, place.y, 1e-3f);
    EXPECT_NEAR(picture.LocalScale().x, 1, 1e-3f);
    return jolt;
  }
};

// Each picture shows its own fish: its frame's kind, its picture at its own size, its name and multiple in the kind's
// colour; and every drawing of a tab jolts it sideways, turning and squashing it, and leaves it at its place.
TEST_F(FishBook, EachPictureShowsItsFishInItsKindsColourAndJoltsAsItIsDrawn) {
  constexpr Color kKindColours[] = {Color::Hex(0x0057B7), Color::Hex(0x903F01), Color::Hex(0x6700A6)};
  OpenBook();
  Pass(1);
  const auto groups = fish_book_rules::Grouped(TFishHelper::Rows(), Sys().room_config_id);
  for (const int tab : {1, 2, 0}) {
    SCOPED_TRACE(tab);
    const Jolt jolt = TapTabAndWatch(tab);
    EXPECT_GT(jolt.most_x, 20);
    EXPECT_LE(jolt.most_x, 80.01f);
    EXPECT_LT(jolt.most_y, 1e-3f);
    EXPECT_LT(jolt.most_turn, -5);
    EXPECT_GE(jolt.most_turn, -30.01f);
    EXPECT_LT(jolt.most_tilt, 1e-3f);
    EXPECT_GT(jolt.most_squash, 0.02f);
    EXPECT_LT(jolt.most_depth, 1e-3f);
    const auto found = groups.find(tab + 1);
    if (found == groups.end()) continue;
    for (int slot = 0; slot < std::min(static_cast<int>(found->second.size()), FishHandBookUI::kPerPage); ++slot) {
      const TFish& fish = *found->second[static_cast<size_t>(slot)];
      SCOPED_TRACE(fish.Name);
      const Node& picture = At("rectFishContent").ChildAt(slot);
      const int kind = static_cast<int>(fish.PicType) - 1;
      for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(picture.Child(Format("togFishPicType{0}", frame)).Require<ui::Toggle>().IsOn(), frame == kind);
      }
      const auto& icon = picture.Child("imgFishIcon").Require<ui::Image>();
      EXPECT_EQ(icon.Picture(), "UI/HandBook/" + fish.FishIcon);
      EXPECT_EQ(picture.Child("imgFishIcon").Size(), icon.NativeSize());
      const auto& name = picture.Child("txtFishName").Require<ui::Label>();
      const auto& multiple = picture.Child("txtMultiple").Require<ui::Label>();
      EXPECT_EQ(name.Text(), fish.Name);
      if (!fish_book_rules::MultipleText(fish).empty()) {
        EXPECT_EQ(multiple.Text(), fish_book_rules::MultipleText(fish));
      }
      ASSERT_GE(kind, 0);
      ASSERT_LT(kind, 3);
      EXPECT_EQ(name.GetColor(), kKindColours[kind]);
      EXPECT_EQ(multiple.GetColor(), kKindColours[kind]);
    }
  }
}

TEST_F(FishBook, TheRoomsFishByKindAndTheirStories) {
  OpenBook();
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

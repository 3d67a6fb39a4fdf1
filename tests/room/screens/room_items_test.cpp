// The room's item buttons and the multiple-hit rate as the player works them, against the sandbox.
#include <algorithm>
#include <utility>
#include <vector>

#include "framework/core/ui_types/vip_level_up_ui.h"
#include "framework/ui/player_events.h"
#include "framework/ui/ui_manager.h"
#include "net/protocol/platform/items.h"
#include "net/protocol/room/seat.h"
#include "room/model/room_events.h"
#include "tests/room/screens/room_screen_flow.h"

namespace coral::test {
namespace {

constexpr ItemKey kFrozenItem{kRoomItemGroup, 2};
constexpr ItemKey kRageItem{kRoomItemGroup, 4};

// A tap uses what is held, and buys one use with diamonds when none is; a long press keeps a use coming after each
// cool-down until a tap stops it.
TEST_F(RoomScreen, ItemsAreUsedBoughtAndRepeatedByTheirButtons) {
  Server().Player().items[kLockItem] = 3;
  Server().Player().items[kFrozenItem] = 0;
  Server().Player().items[kRageItem] = 5;
  EnterRoom(1);
  EXPECT_EQ(Text("btnItem_1_1/txtCount"), "3/1");
  EXPECT_FALSE(Shown("btnItem_1_2/txtCount"));
  EXPECT_EQ(Text("btnItem_1_2/txtNeedCount"), "2");

  // Held: one lock is used, and its button drains over the cool-down.
  Tap("btnItem_1_1");
  Await("the lock used", [&] { return Text("btnItem_1_1/txtCount") == "2/1"; });
  EXPECT_GT(Fill("btnItem_1_1"), 0.9f);
  const kxproto::CLPFItemUseReq use = Server().Received<kxproto::CLPFItemUseReq>().at(0);
  EXPECT_EQ(std::pair(use.group_id, use.service_id), std::pair(1, 1)) << "the room's items, used in the room";
  Pass(10);
  EXPECT_NEAR(Fill("btnItem_1_1"), 0.5f, 0.05f);
  Tap("btnItem_1_1");
  Pass(0.5);
  EXPECT_EQ(Uses(), 1u) << "no use while cooling down";

  // None held: one is bought for its diamonds, then used, and the frost plays.
  const int64_t diamonds = Server().Player().diamonds;
  Tap("btnItem_1_2");
  Await("the frost", [&] { return Shown("Effect_Ice_UI"); });
  EXPECT_EQ(Server().Received<kxproto::CLPFItemBuyReq>().size(), 1u);
  EXPECT_EQ(Uses(), 2u);
  EXPECT_EQ(Server().Player().diamonds, diamonds - 2);
  Screenshot("FishingCommonUI_frozen");

  // A long press switches automatic rage on and uses one; the click of its release uses nothing more.
  Hold("btnItem_1_4", 1.3);
  Pass(0.2);
  EXPECT_EQ(Uses(), 3u);
  EXPECT_TRUE(Screen().IsAutoUse("btnItem_1_4"));
  EXPECT_EQ(Toast(), "狂暴功能自动使用已开启");
  Await(
      "the next rage once the last has cooled", [&] { return Uses() == 4u; }, 30);
  EXPECT_EQ(Text("btnItem_1_4/txtCount"), "3/1");
  Tap("btnItem_1_4");
  EXPECT_EQ(Toast(), "狂暴功能自动使用已关闭");
  EXPECT_FALSE(Screen().IsAutoUse("btnItem_1_4"));
  Pass(25);
  EXPECT_EQ(Uses(), 4u) << "automatic use is off";

  // What ends every state of the seat ends the automatic use too.
  Hold("btnItem_1_4", 1.3);
  Pass(0.2);
  EXPECT_EQ(Uses(), 5u);
  EXPECT_TRUE(Screen().IsAutoUse("btnItem_1_4"));
  Bus().SendMessage(msg_type::ROOM_FORCE_CANCEL_ALL_STATE);
  EXPECT_FALSE(Screen().IsAutoUse("btnItem_1_4"));
  Pass(25);
  EXPECT_EQ(Uses(), 5u) << "automatic use was ended";

  AwaitEffectsOver();
  ExpectSeatShowsTheServersBalance();
  EXPECT_EQ(Server().Player().items[kRageItem], 2);
}

// A freeze stops every fish in the sea for its ten seconds, and then they swim on.
TEST_F(RoomScreen, AFreezeStopsEveryFishForItsTimeAndThenTheySwimOn) {
  Server().Player().items[kFrozenItem] = 1;
  EnterRoom(1);
  const auto swimming = [] {
    // Where each fish is on the sea; its depth changes as others come and go.
    std::vector<std::pair<Ref<FishBase>, Vec2>> shown;
    for (const Ref<FishBase>& fish : FishSpawn::Instance()->FishList()) {
      if (fish && fish->IsValid() && fish->GetNode().ActiveInHierarchy()) {
        shown.emplace_back(fish, Vec2(fish->GetNode().LocalPosition()));
      }
    }
    return shown;
  };
  Await("fish in the sea", [&] { return swimming().size() >= 3; });
  Tap("btnItem_1_2");
  Await("the frost", [&] { return Shown("Effect_Ice_UI"); });
  Pass(0.5);
  const auto frozen = swimming();
  Pass(3);
  Screenshot("FishingCommonUI_fish_frozen");
  int still = 0;
  for (const auto& [fish, at] : frozen) {
    if (!fish || !fish->IsValid()) continue;
    EXPECT_LT(glm::distance(Vec2(fish->GetNode().LocalPosition()), at), 0.001f) << "a frozen fish swam on";
    ++still;
  }
  EXPECT_GE(still, 3);

  Pass(8);
  const auto moved = std::ranges::count_if(frozen, [](const auto& shown) {
    return shown.first && shown.first->IsValid() &&
           glm::distance(Vec2(shown.first->GetNode().LocalPosition()), shown.second) > 10;
  });
  EXPECT_GE(moved, 3) << "the fish swim on once the freeze is over";
}

// The rate panel opens on its button; a rate within the VIP level is asked for and shown once granted, one above it
// only says which level unlocks it.
TEST_F(RoomScreen, TheMultipleHitRateIsChosenWithinTheVipLevel) {
  EnterRoom(1);
  EXPECT_EQ(Text("txtCurRate"), "2倍");
  EXPECT_TRUE(Shown("rate0/selected"));
  EXPECT_TRUE(Shown("rate2/locked")) << "VIP 4 is above the player's 3";
  Tap("selectRate");
  Pass(0.6);
  EXPECT_TRUE(Screen().IsMulRateOpen());
  Tap("rate2");
  EXPECT_EQ(Toast(), "VIP4解锁");
  EXPECT_TRUE(Server().Received<kxproto::CLFRMultipleHitChangeReq>().empty());
  Tap("rate1");
  Await("the rate granted", [&] { return Text("txtCurRate") == "3倍"; });
  EXPECT_EQ(Server().Received<kxproto::CLFRMultipleHitChangeReq>().at(0).value, 3);
  EXPECT_TRUE(Shown("rate1/selected"));
  EXPECT_FALSE(Shown("rate0/selected"));
  Pass(0.6);
  EXPECT_FALSE(Screen().IsMulRateOpen()) << "the redraw shuts the panel";
  EXPECT_EQ(Vec2(Find("rateParts").LocalScale()), Vec2(0));

  // Open, the panel stands at its own size; its button shuts it again.
  Tap("selectRate");
  Pass(0.6);
  EXPECT_EQ(Vec2(Find("rateParts").LocalScale()), Vec2(1));
  Tap("selectRate");
  Pass(0.6);
  EXPECT_EQ(Vec2(Find("rateParts").LocalScale()), Vec2(0));
  EXPECT_FALSE(Screen().IsMulRateOpen());

  // The first rate is chosen as the others are, and a VIP level reached unlocks its own rate at once.
  Tap("selectRate");
  Pass(0.6);
  Tap("rate0");
  Await("the first rate granted", [&] { return Text("txtCurRate") == "2倍"; });
  EXPECT_EQ(Server().Received<kxproto::CLFRMultipleHitChangeReq>().at(1).value, 2);
  Server().Player().vip_level = 4;
  Player().vip_level = 4;
  Bus().Send(VipLevelChanged{.VIPLevel = 4, .VIPLevelChange = true});
  EXPECT_FALSE(Shown("rate2/locked")) << "VIP 4 is the third rate's own level";
  EXPECT_TRUE(Shown("rate2/normal"));
  AwaitScreen(enum_ui_type::VIPLevelUpUI);
  UI().CloseUI(enum_ui_type::VIPLevelUpUI);
  Await("the level's banner to close", [&] { return !IsOpen(enum_ui_type::VIPLevelUpUI); });
  Pass(1.1);
  Tap("selectRate");
  Pass(0.6);
  Tap("rate2");
  Await("the third rate granted", [&] { return Text("txtCurRate") == "5倍"; });
  EXPECT_EQ(Server().Received<kxproto::CLFRMultipleHitChangeReq>().at(2).value, 5);
  EXPECT_TRUE(Shown("rate2/selected"));
  EXPECT_FALSE(Shown("rate2/normal"));
  EXPECT_TRUE(Shown("rate0/normal"));
}

}  // namespace
}  // namespace coral::test

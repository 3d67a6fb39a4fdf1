// The room's items, catches, gun unlock, tides and the leave dialog as the player sees them, against the sandbox:
// every balance the seat shows after an effect has played out is the server's.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "account/game_player.h"
#include "account/login_module.h"
#include "account/net_controller.h"
#include "content/tables/item_info.h"
#include "engine/scenes.h"
#include "engine/screen.h"
#include "engine/widgets/image.h"
#include "framework/core/message_center.h"
#include "framework/core/msg_type.h"
#include "framework/core/sys_defines.h"
#include "net/protocol/platform/player.h"
#include "net/protocol/room/entry.h"
#include "net/protocol/room/seat.h"
#include "net/protocol/room/shooting.h"
#include "room/model/fishing_room_module.h"
#include "room/scene/fish_base.h"
#include "room/scene/fish_spawn.h"
#include "room/scene/room_links.h"
#include "room/screens/fishing_common_ui.h"
#include "room/screens/image_coin_eff.h"
#include "sandbox/features/fishing_room.h"
#include "sandbox/sandbox.h"
#include "tests/harness/flow/flow_test.h"

namespace coral {
namespace {

constexpr ItemKey kFrozenItem{kRoomItemGroup, 2};
constexpr ItemKey kRageItem{kRoomItemGroup, 4};
constexpr double kToastSeconds = 5.1;
constexpr double kCatchTimeout = 120;

class RoomFlow : public test::FlowTest {
 public:
  // Into the room of that row, as the room list would take the player there.
  void EnterRoom(int32_t config_id) {
    EnterLobby();
    Server().Get<sandbox::FishingRoomFeature>().SetRobotsComing(false);
    Sys().SiteId = 1;
    Sys().RoomConfigID = config_id;
    Login().AccessServiceReq(1, EnumAccessServiceType::JoinGame,
                             [](const std::string&) { Net().SendEnterSiteReq(Sys().SiteId, -1, -1, -1); });
    AwaitScreen(EnumUIType::FishingCommonUI);
    Await("the loading screen to close", [&] { return !IsOpen(EnumUIType::LoadingUI); });
    Await("the own seat", [&] {
      const FishingRoomModule* module = RoomModuleOrNull();
      return module && module->Playerself() && Shown(Area() + "/PlayerData");
    });
  }

  static FishingRoomModule& Room() { return *RoomModuleOrNull(); }
  static std::string Area() {
    return "site" + std::to_string(RoomModuleOrNull() ? RoomModuleOrNull()->Playerself()->GetClientSeat() : 0);
  }
  std::string SeatGold() const { return Text(Area() + "/txtGold"); }
  std::string SeatDiamonds() const { return Text(Area() + "/txtDiamond"); }
  // Coins of showers still on their way.
  size_t CoinsInFlight() const {
    size_t flying = 0;
    for (const Ref<Node>& coin : Find("FishingCommonUI/down").Children()) {
      if (coin->ActiveSelf() && coin->Get<ImageCoinEff>()) ++flying;
    }
    return flying;
  }
  void AwaitEffectsOver() {
    Await("the coins to land", [&] { return CoinsInFlight() == 0; });
    Pass(1);
  }
  void ExpectSeatShowsTheServersBalance() {
    Await("the seat to agree with the server", [&] {
      return SeatGold() == std::to_string(Server().Player().gold) &&
             SeatDiamonds() == std::to_string(Server().Player().diamonds);
    });
  }
  std::string Toast() {
    const std::string shown = Text("popupTipsUI(Clone)/TipsFont");
    Pass(kToastSeconds);
    return shown;
  }
  float Fill(std::string_view button) const {
    return Find(std::string(button) + "/imgFill").Require<ui::Image>().FillAmount();
  }
  size_t Uses() { return Server().Received<KXPROTO::CLPFItemUseReq>().size(); }

  FishingCommonUI& Screen() const { return Find("FishingCommonUI").Require<FishingCommonUI>(); }
};

// A tap uses what is held, and buys one use with diamonds when none is; a long press keeps a use coming after each
// cool-down until a tap stops it.
TEST_F(RoomFlow, ItemsAreUsedBoughtAndRepeatedByTheirButtons) {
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
  Pass(10);
  EXPECT_NEAR(Fill("btnItem_1_1"), 0.5f, 0.05f);
  Tap("btnItem_1_1");
  Pass(0.5);
  EXPECT_EQ(Uses(), 1u) << "no use while cooling down";

  // None held: one is bought for its diamonds, then used, and the frost plays.
  const int64_t diamonds = Server().Player().diamonds;
  Tap("btnItem_1_2");
  Await("the frost", [&] { return Shown("Effect_Ice_UI"); });
  EXPECT_EQ(Server().Received<KXPROTO::CLPFItemBuyReq>().size(), 1u);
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

  AwaitEffectsOver();
  ExpectSeatShowsTheServersBalance();
  EXPECT_EQ(Server().Player().items[kRageItem], 3);
}

// A caught fish's coins fly to the seat, which counts them only as they land.
TEST_F(RoomFlow, ACatchFliesItsCoinsToTheSeatBeforeTheSeatCountsThem) {
  EnterRoom(1);
  const RoomPlayerPtr self = Room().Playerself();
  struct Catch {
    int64_t gold = 0;
    int64_t seat_before = 0;
    double at = 0;
  };
  std::optional<Catch> caught;
  Object listener;
  Bus().AddListener(MsgType::ROOM_FISH_DESTROY, listener, [&](const Message& message) {
    if (caught || message["Player"].AsShared<RoomPlayer>() != self || message["DeltaGold"].AsInt64() <= 0) return;
    caught = Catch{message["DeltaGold"].AsInt64(), self->Currency, 0};
  });
  const Vec2 size = coral::Screen::Size();
  Press(Vec2(size.x / 2, size.y * 0.6f));
  Await(
      "a catch",
      [&] {
        for (const Ref<FishBase>& fish : FishSpawn::Instance()->FishList()) {
          if (!fish || !fish->GetNode().ActiveInHierarchy()) continue;
          const Vec2 at = coral::Screen::FromWorld(Vec2(fish->GetNode().Position()));
          if (at.x > 200 && at.x < size.x - 200 && at.y > 300 && at.y < size.y - 150) {
            MovePointer(at);
            break;
          }
        }
        return caught.has_value();
      },
      kCatchTimeout);
  Release();
  const double caught_at = static_cast<double>(TestClock().MonotonicMs()) / 1000;
  EXPECT_EQ(self->Currency, caught->seat_before) << "nothing is counted before the coins land";
  EXPECT_GT(CoinsInFlight(), 0u);
  Pass(0.6);
  Screenshot("FishingCommonUI_coins");
  Await("the coins to reach the seat", [&] { return self->Currency >= caught->seat_before + caught->gold; });
  EXPECT_GE(static_cast<double>(TestClock().MonotonicMs()) / 1000 - caught_at, ImageCoinEff::kPause)
      << "the coins wait a moment before they fly";
  AwaitEffectsOver();
  ExpectSeatShowsTheServersBalance();
  EXPECT_EQ(Player().Currency, Server().Player().gold);
}

// The unlock panel offers the next gun value for its diamonds; the unlock raises the cannon and its coins fly in.
TEST_F(RoomFlow, UnlockingTheNextGunPaysItsCoinsAtTheSeat) {
  Server().Player().max_gun_value = 20;
  EnterRoom(1);
  EXPECT_TRUE(Screen().IsPanelOpen("btnUnlock"));
  EXPECT_TRUE(Screen().IsUnlockAchieve());
  EXPECT_EQ(Text("txtUnLockGun"), "30");
  EXPECT_EQ(Text("txtGiveGoldCount"), "1200");
  EXPECT_FALSE(Shown("undercondition"));
  Pass(0.5);
  Screenshot("FishingCommonUI_unlock");
  const int64_t gold = Server().Player().gold;
  Tap("btnUnlock");
  Await("the gun unlocked", [&] { return Player().UnLockGun == 30; });
  Await("the cannon raised", [&] { return Room().Playerself()->GunValue == 30; });
  EXPECT_EQ(Server().Player().gold, gold + 1200);
  Pass(0.5);
  EXPECT_GT(CoinsInFlight(), 0u);
  AwaitEffectsOver();
  ExpectSeatShowsTheServersBalance();
  // The panel now offers the step after.
  EXPECT_EQ(Text("txtUnLockGun"), "50");
}

// Without diamonds the panel shows how far there is to go, and a tap only says so.
TEST_F(RoomFlow, AnUnlockWithoutTheDiamondsSaysSoAndSendsNothing) {
  Server().Player().max_gun_value = 20;
  Server().Player().diamonds = 1;
  EnterRoom(1);
  EXPECT_TRUE(Shown("undercondition"));
  EXPECT_EQ(Text("txtNeedCount"), "1/3");
  EXPECT_FALSE(Screen().IsUnlockAchieve());
  Tap("btnUnlock");
  AwaitScreen(EnumUIType::MessageBoxUI);
  EXPECT_TRUE(Server().Received<KXPROTO::CLFRGunUnlockReq>().empty());
}

// A tide rolls its banner across the sea, and a second one replays the same banner.
TEST_F(RoomFlow, ATideRollsItsBannerIn) {
  EnterRoom(1);
  Net().SendFishTideForTestReq();
  Await("the tide banner", [&] { return Shown("TideCome"); });
  Pass(0.6);
  Screenshot("FishingCommonUI_tide");
  EXPECT_EQ(Find("FishingCommonUI/effect").Children().size(), 1u);
}

// The leave dialog shows the integral won during this stay, and leaving returns to the lobby with the server's gold.
TEST_F(RoomFlow, TheLeaveDialogShowsTheIntegralWonDuringThisStay) {
  EnterRoom(1);
  Pass(0.5);
  Server().GetLedger().Add(Server().Player(), sandbox::Resource::Integral, 123'456);
  Tap("btnSwitch");
  Pass(0.6);
  Tap("btnQuit");
  AwaitScreen(EnumUIType::MessageLeaveFishUI);
  Await("the integral", [&] { return Text("MessageLeaveFishUI/TxtAward").find(">12<") != std::string::npos; });
  Tap("MessageLeaveFishUI/btnOK");
  AwaitScreen(EnumUIType::MainUI);
  EXPECT_EQ(Player().Currency, Server().Player().gold);
}

}  // namespace
}  // namespace coral

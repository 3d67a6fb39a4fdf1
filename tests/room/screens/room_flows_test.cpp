// The room's items, catches, gun unlock, tides and the leave dialog as the player sees them, against the sandbox:
// every balance the seat shows after an effect has played out is the server's.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "account/game_player.h"
#include "account/login_module.h"
#include "account/net_controller.h"
#include "content/tables/fish_tables.h"
#include "content/tables/item_info.h"
#include "engine/scenes.h"
#include "engine/screen.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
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
#include "sandbox/features/items.h"
#include "sandbox/roster.h"
#include "sandbox/sandbox.h"
#include "tests/harness/flow/flow_test.h"

namespace coral {
namespace {

constexpr ItemKey kFrozenItem{kRoomItemGroup, 2};
constexpr ItemKey kRageItem{kRoomItemGroup, 4};
constexpr double kToastSeconds = 5.1;
constexpr double kCatchTimeout = 120;
constexpr int32_t kEnergyRoom = 6;
constexpr int32_t kTreasureFish = 44;
constexpr int32_t kClownfish = 3;
constexpr int32_t kNoSuchFishId = 99'999;
constexpr int32_t kKillerWhale = 28;
constexpr int32_t kOctopus = 32;
constexpr int32_t kHornBoss = 55;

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

  // Points at the nearest fish in the open sea, if there is one.
  void AimAtAFish() {
    const Vec2 size = coral::Screen::Size();
    for (const Ref<FishBase>& fish : FishSpawn::Instance()->FishList()) {
      if (!fish || !fish->GetNode().ActiveInHierarchy()) continue;
      const Vec2 at = coral::Screen::FromWorld(Vec2(fish->GetNode().Position()));
      if (at.x > 200 && at.x < size.x - 200 && at.y > 300 && at.y < size.y - 150) {
        MovePointer(at);
        return;
      }
    }
  }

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
        AimAtAFish();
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
  Screenshot("FishingCommonUI_panel");
  Tap("btnQuit");
  AwaitScreen(EnumUIType::MessageLeaveFishUI);
  Await("the integral", [&] { return Text("MessageLeaveFishUI/TxtAward").find(">12<") != std::string::npos; });
  Tap("MessageLeaveFishUI/btnOK");
  AwaitScreen(EnumUIType::MainUI);
  EXPECT_EQ(Player().Currency, Server().Player().gold);
}

// The energy room stakes and pays magic value: its seat shows it, its coins are magic, and its own buttons show.
TEST_F(RoomFlow, TheEnergyRoomPaysMagicValueAtTheSeat) {
  Server().Player().magic = 200'000;
  EnterRoom(kEnergyRoom);
  EXPECT_EQ(SeatGold(), "200000");
  EXPECT_EQ(Find(Area() + "/imgGold").Require<ui::Image>().Picture(), "UI/Icon/Item/Ico_Common_Magic_00");
  for (const char* shown : {"btnMagic", "btnItem_1_16", "btnItem_1_17"}) EXPECT_TRUE(Shown(shown)) << shown;
  for (const char* hidden : {"btnChoose", "LaserGun", "btnItem_1_3", "rectGunForge"}) {
    EXPECT_FALSE(Shown(hidden)) << hidden;
  }
  const RoomPlayerPtr self = Room().Playerself();
  int64_t low = self->Currency;
  const Vec2 size = coral::Screen::Size();
  Press(Vec2(size.x / 2, size.y * 0.6f));
  bool magic_coins = false;
  Await(
      "a catch",
      [&] {
        AimAtAFish();
        for (const Ref<Node>& coin : Find("FishingCommonUI/down").Children()) {
          if (coin->ActiveSelf() && coin->Name().starts_with("imgMagic_My")) magic_coins = true;
        }
        low = std::min(low, self->Currency);
        return magic_coins && self->Currency > low;
      },
      kCatchTimeout);
  Release();
  Screenshot("FishingCommonUI_energy");
  AwaitEffectsOver();
  Await("the seat to show the server's magic value", [&] {
    return SeatGold() == std::to_string(Server().Player().magic) && Player().MagicValue == Server().Player().magic;
  });
  EXPECT_EQ(Server().Player().gold, sandbox::kStartingGold) << "no gold is staked here";
}

// A win in the energy room is traded out in whole items of the held factor: the sandbox takes that much magic value,
// gives the items, and the drops fly to the seat.
TEST_F(RoomFlow, TheEnergyRoomTradesAWinOutInWholeItems) {
  constexpr ItemKey kBronze{1, 6};
  constexpr int64_t kFactor = 10'000;
  Server().Player().magic = 30'000;
  Server().Player().State<sandbox::ItemsFeature::MagicHolding>() = {kBronze, kFactor};
  EnterRoom(kEnergyRoom);
  ASSERT_EQ(Player().MagicFactor, kFactor);
  const int64_t bronze = Server().Player().Count(kBronze);
  int64_t traded = 0;
  Object listener;
  Bus().AddListener(MsgType::CLIENT_MAGIC_TRADE_OUT_ACK, listener,
                    [&](const Message& message) { traded = message.Content.AsInt64(); });
  std::optional<ItemInfo> item;
  EXPECT_EQ(Screen().autoMagicTradeOut(2 * kFactor + 5, item), 5);
  ASSERT_TRUE(item.has_value());
  EXPECT_EQ(item->ItemCount, 2);
  Await("the trade's answer", [&] { return traded != 0; });
  EXPECT_EQ(traded, 2);
  EXPECT_EQ(Server().Player().Count(kBronze), bronze + 2);
  EXPECT_EQ(Server().Player().magic, 30'000 - 2 * kFactor);
}

// The treasure fish takes the own seat into the treasure game only when there is one to open; without one the seat
// may fire again at once.
TEST_F(RoomFlow, TheTreasureFishOpensTheGameOnlyWhenThereIsOne) {
  EnterRoom(1);
  const RoomPlayerPtr self = Room().Playerself();
  std::vector<std::vector<int8_t>> entered;
  Object listener;
  Bus().AddListener(MsgType::ROOM_TREASURE_GAME_ENTER, listener, [&](const Message& message) {
    entered.push_back(message["TreasureObjArr"].As<std::vector<int8_t>>());
  });
  const auto catch_treasure = [&] {
    Bus().SendMessage(MsgType::ROOM_FISH_DESTROY, {}, {},
                      {{"Fish", std::make_shared<RoomFish>(kNoSuchFishId, kTreasureFish)},
                       {"Player", self},
                       {"DeltaGold", int64_t{0}},
                       {"DeltaIntegral", 0},
                       {"ForceWheel", 0}});
  };
  catch_treasure();
  EXPECT_TRUE(Room().isEnterTreasure);
  Pass(1.2);
  EXPECT_FALSE(Room().isEnterTreasure) << "no treasure game came, so the seat fires again";
  EXPECT_TRUE(entered.empty());

  Room().EnterTreasureGame({1, 2, 3});
  catch_treasure();
  Pass(1.2);
  ASSERT_EQ(entered.size(), 1u);
  EXPECT_EQ(entered[0], (std::vector<int8_t>{1, 2, 3}));
  EXPECT_TRUE(Room().isEnterTreasure);
}

// A boss catch with drops: the big win pops in the middle, a dropped warhead shows its count, every item flies to the
// seat, and the win is counted when the coins land.
TEST_F(RoomFlow, ABossCatchShowsItsBigWinAndItsDrops) {
  EnterRoom(1);
  const RoomPlayerPtr self = Room().Playerself();
  const int64_t before = self->Currency;
  Bus().SendMessage(MsgType::ROOM_FISH_DESTROY, {}, {},
                    {{"Fish", std::make_shared<RoomFish>(kNoSuchFishId, kKillerWhale)},
                     {"Player", self},
                     {"DeltaGold", int64_t{5'000}},
                     {"DeltaIntegral", 0},
                     {"ForceWheel", static_cast<int32_t>(EnumFishEffect::Zillionaire)},
                     {"ItemList", Value::Of(std::vector<ItemInfo>{{1, 6, 2}, {1, 1, 3}})}});
  const auto shown = [&](std::string_view layer, std::string_view name) {
    std::vector<Ref<Node>> found;
    for (const Ref<Node>& child : Find(std::string("FishingCommonUI/") + std::string(layer)).Children()) {
      if (child->ActiveSelf() && child->Name().starts_with(name)) found.push_back(child);
    }
    return found;
  };
  Pass(0.5);
  ASSERT_EQ(shown("up", "fishBossBomb(Clone)").size(), 1u);
  EXPECT_EQ(Text("fishBossBomb(Clone)/count"), "5000");
  ASSERT_EQ(shown("up", "dropBomb(Clone)").size(), 1u);
  EXPECT_EQ(Text("dropBomb(Clone)/count"), "x2");
  const std::vector<Ref<Node>> drops = shown("down", "dropItem(Clone)");
  ASSERT_EQ(drops.size(), 2u);
  EXPECT_EQ(drops[0]->Child("Font").Require<ui::Label>().Text(), "青铜弹头 x2");
  EXPECT_NEAR(drops[1]->LocalPosition().x - drops[0]->LocalPosition().x, 128, 0.5);
  EXPECT_EQ(shown("down", "eff_fishdie(Clone)").size(), 1u) << "a boss flashes as it dies";
  EXPECT_EQ(self->Currency, before);
  Screenshot("FishingCommonUI_bigwin");
  AwaitEffectsOver();
  EXPECT_EQ(self->Currency, before + 5'000);
  Pass(3);
  EXPECT_TRUE(shown("up", "fishBossBomb(Clone)").empty()) << "the big win has shrunk away";
  EXPECT_TRUE(shown("down", "dropItem(Clone)").empty()) << "the drops have reached the seat";
}

// Coins still flying to a seat whose player has left credit nobody, not the next player to sit there.
TEST_F(RoomFlow, CoinsForAPlayerWhoLeftDoNotReachTheNextOneAtThatSeat) {
  EnterRoom(1);
  const int32_t seat = (Room().Playerself()->ServerSeat + 1) % 4;
  const auto join = [&](int32_t user_id, int64_t gold) {
    Server().Push(KXPROTO::CLFRPlayerJoinNtf{
        .player = {
            .user_id = user_id, .nickname = "过客", .currency = gold, .seat_id = seat, .gun_id = 1, .gun_value = 10}});
    Await("the player seated", [&] {
      const RoomPlayerPtr player = Room().GetPlayerBySeatId(seat);
      return player && player->UserID == user_id;
    });
  };
  join(kFirstHumanUserId + 77, 1'000);
  const RoomPlayerPtr leaving = Room().GetPlayerBySeatId(seat);
  Bus().SendMessage(MsgType::ROOM_FISH_DESTROY, {}, {},
                    {{"Fish", std::make_shared<RoomFish>(kNoSuchFishId, kClownfish)},
                     {"Player", leaving},
                     {"DeltaGold", int64_t{500}},
                     {"DeltaIntegral", 0},
                     {"ForceWheel", 0}});
  Pass(0.3);
  Server().Push(KXPROTO::CLFRPlayerLeaveNtf{.seat_id = seat});
  join(kFirstHumanUserId + 78, 2'000);
  const std::string area = "site" + std::to_string(Room().GetPlayerBySeatId(seat)->GetClientSeat());
  AwaitEffectsOver();
  EXPECT_EQ(Room().GetPlayerBySeatId(seat)->Currency, 2'000);
  EXPECT_EQ(Text(area + "/txtGold"), "2000");
}

// The rate panel opens on its button; a rate within the VIP level is asked for and shown once granted, one above it
// only says which level unlocks it.
TEST_F(RoomFlow, TheMultipleHitRateIsChosenWithinTheVipLevel) {
  EnterRoom(1);
  EXPECT_EQ(Text("txtCurRate"), "2倍");
  EXPECT_TRUE(Shown("rate0/selected"));
  EXPECT_TRUE(Shown("rate2/locked")) << "VIP 4 is above the player's 3";
  Tap("selectRate");
  Pass(0.6);
  EXPECT_TRUE(Screen().IsMulRateOpen());
  Tap("rate2");
  EXPECT_EQ(Toast(), "VIP4解锁");
  EXPECT_TRUE(Server().Received<KXPROTO::CLFRMultipleHitChangeReq>().empty());
  Tap("rate1");
  Await("the rate granted", [&] { return Text("txtCurRate") == "3倍"; });
  EXPECT_EQ(Server().Received<KXPROTO::CLFRMultipleHitChangeReq>().at(0).value, 3);
  EXPECT_TRUE(Shown("rate1/selected"));
  EXPECT_FALSE(Shown("rate0/selected"));
  Pass(0.6);
  EXPECT_FALSE(Screen().IsMulRateOpen()) << "the redraw shuts the panel";
}

// The bonus pool's notice redraws its panel: the fish still to catch, then the draw with the pool.
TEST_F(RoomFlow, TheBonusPoolPanelCountsTheBonusFishToAFreeDraw) {
  EnterRoom(1);
  EXPECT_EQ(Text("txtFishCount"), "0/5");
  Server().Push(KXPROTO::CLFRBonusPoolChangedNtf{.bonus_pool = 12'345, .bonus_count = 3});
  Await("the count", [&] { return Text("txtFishCount") == "3/5"; });
  EXPECT_NEAR(Find("unFreeDraw/fill").Require<ui::Image>().FillAmount(), 0.6f, 0.001f);
  EXPECT_FALSE(Screen().IsDrawAchieve());
  EXPECT_FALSE(Shown("RedDot_FreeDraw"));
  Server().Push(KXPROTO::CLFRBonusPoolChangedNtf{.bonus_pool = 23'456, .bonus_count = 6});
  Await("the draw", [&] { return Shown("imgFreeDraw"); });
  EXPECT_EQ(Text("txtPoolGold"), "23456");
  EXPECT_FALSE(Shown("unFreeDraw"));
  EXPECT_TRUE(Shown("RedDot_FreeDraw"));
  EXPECT_TRUE(Screen().IsDrawAchieve());
  EXPECT_TRUE(Screen().IsPanelOpen("btnFreeDraw"));
  Pass(0.5);
  Screenshot("FishingCommonUI_freedraw");
  Pass(5.5);
  EXPECT_FALSE(Screen().IsPanelOpen("btnFreeDraw")) << "it shuts five seconds after it opened";
}

// Arrival tips follow one another every 5.5 s; the unique boss fish drops the queue, and a world boss replaces the tip
// on screen at once.
TEST_F(RoomFlow, ArrivalTipsQueueAndAWorldBossTakesOver) {
  EnterRoom(1);
  BaseFishingUI& screen = Screen();
  const auto tip_part = [&](std::string_view part) {
    const Ref<Node> tip = Find("FishingCommonUI/effect").FindDeep("fishComeTips(Clone)");
    return tip && tip->ActiveSelf() && tip->Child(part).ActiveSelf();
  };
  screen.playFishCome(TFishHelper::GetRow(kKillerWhale));
  screen.playFishCome(TFishHelper::GetRow(kOctopus));
  Step();
  EXPECT_TRUE(tip_part("boss"));
  EXPECT_EQ(screen.WaitingFishCome(), 1u);
  Screenshot("FishingCommonUI_fishcome");
  Pass(5.6);
  EXPECT_TRUE(tip_part("specialFish")) << "the next tip after 5.5 s";
  EXPECT_EQ(screen.WaitingFishCome(), 0u);

  // The unique horn boss clears what waits, takes the tip on screen away, and shows after its birth delay.
  screen.playFishCome(TFishHelper::GetRow(kKillerWhale));
  StepFrames(2);
  EXPECT_EQ(screen.WaitingFishCome(), 1u);
  screen.playFishCome(TFishHelper::GetRow(kHornBoss));
  EXPECT_EQ(screen.WaitingFishCome(), 0u);
  EXPECT_FALSE(tip_part("specialFish"));
  Step();
  EXPECT_TRUE(tip_part("hornBoss"));

  // A world boss replaces it at once and drops the fish behind it.
  screen.playFishCome(TFishHelper::GetRow(kOctopus));
  Pass(0.2);
  screen.playFishCome(TFishBossHelper::GetRow(1));
  Step();
  EXPECT_TRUE(tip_part("worldBoss_1"));
  EXPECT_EQ(screen.WaitingFishCome(), 0u);
}

}  // namespace
}  // namespace coral

// The room's notices of the seats, the fish, the items, the guns, the laser, the boss, the wheels, the treasure game
// and the matches, and the own seat's item, gun and laser replies.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "content/tables/item_table.h"
#include "framework/core/message_center.h"
#include "framework/core/ui_types/match_result_ui.h"
#include "net/protocol/platform/items.h"
#include "net/protocol/room/boss.h"
#include "net/protocol/room/drill_and_laser.h"
#include "net/protocol/room/entry.h"
#include "net/protocol/room/fish.h"
#include "net/protocol/room/fishing_hall.h"
#include "net/protocol/room/match_over.h"
#include "net/protocol/room/seat.h"
#include "net/protocol/room/treasure.h"
#include "net/protocol/room/weapons.h"
#include "net/protocol/room/wheels.h"
#include "room/model/fishing_main_module.h"
#include "room/model/room_events.h"
#include "room/model/room_player_events.h"
#include "room/model/wheel_events.h"
#include "tests/room/model/room_fixture.h"
#include "tests/room/model/room_watchers.h"

namespace coral::test {
namespace {

class RoomNotices : public RoomTest {
 protected:
  RoomNotices() {
    Seat(0, kOwnUser);
    Seat(2, kOtherUser, 1000);
    // A timed item: its first effect parameter is how long it lasts.
    TItemHelper::LoadData({TItem{.Id = 3, .SubId = 2, .Cd = 9, .EffectParam = {5000}}});
  }
  RoomPlayerPtr Own() { return module_->Playerself(); }
  RoomPlayerPtr Other() { return module_->GetPlayerBySeatId(2); }

  ProfileLedger ledger_;
  RoomLog log_;
};

// The server's removal of fish that a seat took: the own seat's win reaches the profile as the room shows it, another
// seat's does not, and at a seat left empty the fish go all the same, to nobody's credit, even without an own seat.
TEST_F(RoomNotices, TheServersRemovalCreditsOnlyTheOwnSeatsWinToTheProfile) {
  for (const int32_t id : {4, 5, 6}) BornFish(id);
  log_.Take();
  const auto removal = [](int32_t seat, int32_t fish, int64_t delta) {
    kxproto::CLFRFishRemoveNtf notice{};
    notice.seat_id = seat;
    notice.len = 1;
    notice.fish_ids = {fish};
    notice.delta = delta;
    return notice;
  };
  Hear<kxproto::CLFRFishRemoveNtf>(removal(0, 4, 80));
  EXPECT_EQ(ledger_.Take(), std::vector<std::string>{"gold 80 shown"});
  EXPECT_EQ(log_.Take(), (std::vector<std::string>{"removed 4 by 1000001 for 80", "fish 4 taken by 0 for 0"}));
  Hear<kxproto::CLFRFishRemoveNtf>(removal(2, 5, 90));
  EXPECT_TRUE(ledger_.Take().empty());
  EXPECT_EQ(log_.Take(), (std::vector<std::string>{"removed 5 by 2000000 for 90", "fish 5 taken by 0 for 0"}));
  Hear<kxproto::CLFRFishRemoveNtf>(removal(3, 6, 90));
  EXPECT_EQ(log_.Take(), (std::vector<std::string>{"removed 6 by 0 for 90", "fish 6 taken by 0 for 0"}));
  EXPECT_FALSE(module_->GetFishById(4) || module_->GetFishById(5) || module_->GetFishById(6));
  module_->RemovePlayerBySeat(0);
  BornFish(7);
  Hear<kxproto::CLFRFishRemoveNtf>(removal(3, 7, 90));
  EXPECT_FALSE(module_->GetFishById(7));
  EXPECT_TRUE(ledger_.Take().empty());
}

// A change of pace reaches a fish that swims, and moves the birth of one still to come.
TEST_F(RoomNotices, AChangeOfPaceReachesTheFishBornOrNot) {
  BornFish(4);
  module_->AddFish(Fish(5, 1, Now() + 1000, Now() + 100'000));
  Step(0.001);
  const auto freeze = [&](int32_t fish) {
    kxproto::CLFRFishTimeRateChangeNtf notice{};
    notice.fish_id = fish;
    notice.rate = {.time = Now(), .duration = 2000, .rate = 0, .reason = 2};
    Hear<kxproto::CLFRFishTimeRateChangeNtf>(notice);
  };
  freeze(4);
  freeze(5);
  Step(1.5);
  ASSERT_TRUE(module_->GetFishById(4));
  const FishSnapshotInfo* snapshot = module_->GetFishById(4)->UpdateSnapshotInfo(Now());
  ASSERT_TRUE(snapshot);
  EXPECT_EQ(snapshot->time_rate, 0);
  EXPECT_EQ(snapshot->time_rate_reason, 2);
  EXPECT_FALSE(module_->GetFishById(5));
  Step(1.6);
  EXPECT_TRUE(module_->GetFishById(5));
}

// The own seat's replies to an item, a gun and the laser: a refusal shows why (an item's refusal of 3 says nothing),
// and what is taken changes the own seat or the profile.
TEST_F(RoomNotices, TheOwnSeatsItemGunAndLaserReplies) {
  const struct {
    int32_t error;
    bool shown;
    bool used;
  } uses[] = {{0, false, true}, {2, true, false}, {3, false, false}, {4, true, false}, {-1, true, false}};
  for (const auto& c : uses) {
    outside_->toasts.clear();
    Own()->item_using_queue.clear();
    controller_.ProcessItemUseAck({.errcode = static_cast<int8_t>(c.error)}, 3, 2, 1);
    EXPECT_EQ(outside_->toasts.size(), c.shown ? 1u : 0u) << c.error;
    ASSERT_EQ(Own()->item_using_queue.size(), c.used ? 1u : 0u) << c.error;
    if (c.used) {
      EXPECT_EQ(Own()->item_using_queue.front().end_time, Now() + 5000);
    }
  }
  outside_->toasts.clear();

  for (const int8_t error : std::initializer_list<int8_t>{1, -1}) {
    controller_.ProcessGunValueChangeAck({.errcode = error, .gun_value = 50});
    controller_.ProcessGunSwitchAck({.errcode = error}, 7);
    controller_.ProcessGunUnlockAck({.errcode = error, .max_gun_value = 500, .currency_delta = -500});
    controller_.ProcessEnergyStoreAck({.errcode = error, .energy_delta = 30});
    controller_.ProcessEnergyShootAck({.errcode = error, .boom_array = {{.fish_id = 4, .currency_delta = 100}}});
  }
  EXPECT_EQ(outside_->toasts.size(), 10u);
  EXPECT_EQ(Own()->gun_value, 10);
  EXPECT_EQ(Own()->canno_id, 0);
  EXPECT_NE(outside_->profile->un_lock_gun, 500);
  EXPECT_EQ(outside_->profile->laser_gun_energy, 0);
  EXPECT_TRUE(ledger_.Take().empty());

  EventCount laser(msg_type::ROOM_TRY_USE_LASER_SUCCESS);
  controller_.ProcessGunValueChangeAck({.gun_value = 50});
  controller_.ProcessGunSwitchAck({}, 7);
  controller_.ProcessGunUnlockAck({.max_gun_value = 500, .diamond_delta = -5, .currency_delta = -500});
  controller_.ProcessEnergyStoreAck({.energy_delta = 30});
  EXPECT_EQ(Own()->gun_value, 50);
  EXPECT_EQ(Own()->canno_id, 7);
  EXPECT_EQ(Other()->gun_value, 10);
  EXPECT_EQ(outside_->profile->un_lock_gun, 500);
  EXPECT_EQ(ledger_.Take(), (std::vector<std::string>{"gold -500 shown", "diamonds -5 plain"}));
  EXPECT_EQ(outside_->profile->laser_gun_energy, 30);
  EXPECT_EQ(laser.count, 1);
}

// The own laser's catches: each fish still there is taken for the own seat with its win and no points, and the
// profile is credited every catch's gold and diamonds together, those of fish that have gone too.
TEST_F(RoomNotices, TheOwnLasersCatchesAreCreditedTogether) {
  BornFish(4);
  BornFish(5);
  log_.Take();
  kxproto::CLFREnergyShootAck shot{};
  shot.boom_array = {{.fish_id = 4, .currency_delta = 100, .diamond_delta = 1},
                     {.fish_id = 40, .currency_delta = 50, .diamond_delta = 2},
                     {.fish_id = 5, .currency_delta = 0, .diamond_delta = 0}};
  controller_.ProcessEnergyShootAck(shot);
  EXPECT_EQ(log_.Take(),
            (std::vector<std::string>{"fish 4 taken by 1000001 for 100", "fish 5 taken by 1000001 for 0"}));
  EXPECT_EQ(ledger_.Take(), (std::vector<std::string>{"gold 150 shown", "diamonds 3 plain"}));
  EXPECT_EQ(Own()->game_integral, 0);
  EXPECT_EQ(module_->OwedTo(*Own()).integral, 0);

  // Without the own seat there is nobody to credit.
  BornFish(6);
  module_->RemovePlayerBySeat(0);
  ledger_.Take();
  log_.Take();
  shot.boom_array = {{.fish_id = 6, .currency_delta = 100, .diamond_delta = 1}};
  controller_.ProcessEnergyShootAck(shot);
  EXPECT_TRUE(ledger_.Take().empty());
  EXPECT_TRUE(log_.Take().empty());
}

// Another seat's laser turns its cannon to the shot, unlocked, is shown, and takes the fish still there for that seat
// with no points; the seat gets every catch's diamonds at once.
TEST_F(RoomNotices, AnotherSeatsLaserTurnsItsCannonAndTakesItsFish) {
  BornFish(4);
  log_.Take();
  std::vector<std::string> seen;
  Object listener;
  Bus().AddListener<GunRotated>(listener, [&](const GunRotated& event) {
    seen.push_back(Format("turn {0}@{1}", event.Angle->front(), event.FishIdArray->front()));
  });
  Bus().AddListener<OtherUsedLaser>(listener, [&](const OtherUsedLaser& event) {
    seen.push_back(Format("laser of {0} at {1}", event.Player->user_id, event.Angle));
  });
  kxproto::CLFREnergyShootNtf shot{};
  shot.seat_id = 2;
  shot.angle = 75;
  shot.boom_array = {{.fish_id = 4, .currency_delta = 100, .diamond_delta = 1},
                     {.fish_id = 40, .currency_delta = 50, .diamond_delta = 2}};
  shot.boom_length = 2;
  const int64_t diamonds = Other()->diamond;
  Hear<kxproto::CLFREnergyShootNtf>(shot);
  EXPECT_EQ(seen, (std::vector<std::string>{"turn 75@0", "laser of 2000000 at 75"}));
  EXPECT_EQ(log_.Take(), std::vector<std::string>{"fish 4 taken by 2000000 for 100"});
  EXPECT_EQ(Other()->diamond, diamonds + 3);
  EXPECT_EQ(Other()->game_integral, 0);
  EXPECT_TRUE(ledger_.Take().empty());

  seen.clear();
  shot.seat_id = 3;
  Hear<kxproto::CLFREnergyShootNtf>(shot);
  EXPECT_TRUE(seen.empty());
  Bus().RemoveListeners(listener);
}

// A seat's notices of its gun, its balances and its items change that seat's player alone; an empty seat's change
// nothing.
TEST_F(RoomNotices, ASeatsNoticesChangeThatSeatsPlayer) {
  for (const int32_t seat : {2, 3}) {
    Hear<kxproto::CLFRGunValueChangeNtf>({.seat_id = seat, .gun_value = 40});
    Hear<kxproto::CLFRGunSwitchNtf>({.seat_id = seat, .gun_id = 6});
    Hear<kxproto::CLFRSeatResourceChangedNtf>({.seat_id = seat, .diamond_delta = 4, .currency_delta = -200});
    Hear<kxproto::CLFRSeatItemUsedNtf>({.seat_id = seat, .item = {.item_id = 3, .item_sub_id = 2, .item_count = 1}});
    Hear<kxproto::CLFRWarheadLockNtf>({.seat_id = seat, .item_id = 3, .item_sub_id = 2, .item_count = 1});
  }
  EXPECT_EQ(Other()->gun_value, 40);
  EXPECT_EQ(Other()->canno_id, 6);
  EXPECT_EQ(Other()->diamond, 4);
  EXPECT_EQ(Other()->currency, 800);
  EXPECT_EQ(Other()->item_using_queue.size(), 2u);
  EXPECT_EQ(Own()->gun_value, 10);
  EXPECT_EQ(Own()->currency, 10'000);
  EXPECT_TRUE(Own()->item_using_queue.empty());
  EXPECT_TRUE(ledger_.Take().empty());
}

// The server's word of who sits down and leaves, of a fish summoned, of a tide's sea and of the boss's coming and
// blood reaches the room as it is sent.
TEST_F(RoomNotices, TheSeatsTheSeaAndTheBossAreAsTheServerTellsThem) {
  kxproto::CLFRPlayerJoinNtf join{};
  join.player.user_id = 3'000'000;
  join.player.seat_id = 1;
  join.player.currency = 600;
  Hear(join);
  ASSERT_TRUE(module_->GetPlayerBySeatId(1));
  EXPECT_EQ(module_->GetPlayerBySeatId(1)->user_id, 3'000'000);
  Hear<kxproto::CLFRPlayerLeaveNtf>({.seat_id = 1});
  EXPECT_FALSE(module_->GetPlayerBySeatId(1));
  EXPECT_TRUE(module_->GetPlayerBySeatId(2)) << "another seat stays";

  Hear<kxproto::CLFRFishSummonNtf>({.seat_id = 0, .fish = Fish(9, 1, Now(), Now() + 100'000)});
  Step(0.001);
  EXPECT_TRUE(module_->GetFishById(9));
  Hear<kxproto::CLFRFishTideStartNtf>({.background_id = 3, .duration = 20});
  EXPECT_EQ(module_->FishBackgroudId(), 3);

  Hear<kxproto::CLFRBossAppearNtf>(
      {.boss_info = {.config_id = 1, .start_time = Now(), .stop_time = Now() + 100'000, .left_blood = 100}});
  ASSERT_TRUE(module_->GetBoss());
  Hear<kxproto::CLFRBossDefenceBloodChangedNtf>({.left_blood = 40});
  EXPECT_EQ(module_->GetBoss()->Blood(), 40);
}

// The boss's death is told with what it gave, and the boss goes.
TEST_F(RoomNotices, AKilledBossIsToldAndGoes) {
  BossAppears();
  log_.Take();
  Hear<kxproto::CLFRBossKilledNtf>({.rank = 1, .gain_currency = 9000});
  EXPECT_EQ(log_.Take(), (std::vector<std::string>{"boss 1 killed for 9000", "boss 1 gone (0)"}));
  EXPECT_FALSE(module_->GetBoss());
  Hear<kxproto::CLFRBossKilledNtf>({.rank = 1, .gain_currency = 9000});
  EXPECT_EQ(log_.Take(), std::vector<std::string>{"boss 1 killed for 9000"});
}

// Every wheel of the own seat credits its win to the profile as the room shows it; another seat's credits nothing.
TEST_F(RoomNotices, EveryWheelOfTheOwnSeatCreditsTheProfile) {
  for (const int32_t seat : {0, 2}) {
    Hear<kxproto::CLFRShowWheel1Ntf>({.seat_id = seat, .fish_config_id = 32, .delta = 100, .multiple = 10});
    Hear<kxproto::CLFRShowWheel2Ntf>({.seat_id = seat, .fish_config_id = 34, .delta = 200, .multiple = 20});
    Hear<kxproto::CLFRShowWheel3Ntf>({.seat_id = seat, .fish_config_id = 55, .delta = 300, .multiple = 30});
  }
  EXPECT_EQ(ledger_.Take(), (std::vector<std::string>{"gold 100 shown", "gold 200 shown", "gold 300 shown"}));
}

// What another seat's horn wheel paid is shown; the own seat's was shown when it turned, and an empty seat has none.
TEST_F(RoomNotices, AnotherSeatsHornWheelIsShown) {
  std::vector<std::string> shown;
  Object listener;
  Bus().AddListener<HornWheelResult>(listener, [&](const HornWheelResult& event) {
    std::string items;
    for (const ItemInfo& item : *event.Items)
      items += Format(" {0}/{1}x{2}", item.ItemID, item.ItemSubID, item.ItemCount);
    shown.push_back(Format("seat {0} x{1} +{2}{3}", event.SeatId, event.Multiple, event.CurrencyDelta, items));
  });
  for (const int32_t seat : {0, 2, 3}) {
    kxproto::CLFRHornWheelResultNtf notice{};
    notice.seat_id = seat;
    notice.multiple = 12;
    notice.currency_delta = 1200;
    notice.item_len = 1;
    notice.items = {{.item_id = 3, .item_sub_id = 2, .item_count = 4}};
    Hear<kxproto::CLFRHornWheelResultNtf>(notice);
  }
  EXPECT_EQ(shown, std::vector<std::string>{"seat 2 x12 +1200 3/2x4"});
  Bus().RemoveListeners(listener);
}

// The treasure game: the own seat enters with its objects; another seat's entry and balance are shown, the own
// seat's and an empty seat's are not.
TEST_F(RoomNotices, TheTreasureGameOfEachSeat) {
  std::vector<std::string> shown;
  Object listener;
  Bus().AddListener<OtherEnteredTreasure>(
      listener, [&](const OtherEnteredTreasure& event) { shown.push_back(Format("in {0}", event.Player->user_id)); });
  Bus().AddListener<OtherLeftTreasure>(listener, [&](const OtherLeftTreasure& event) {
    shown.push_back(Format("out {0} +{1} x{2}", event.Player->user_id, event.WinCurrency, event.Multiple));
  });
  for (const int32_t seat : {0, 2, 3}) {
    Hear<kxproto::CLFRTreasureGameAppearForOtherPlayerNtf>({.seat_id = seat});
    Hear<kxproto::CLFRTreasureGameBalanceNtf>({.seat_id = seat, .win_currency = 700, .multiple = 7});
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"in 2000000", "out 2000000 +700 x7"}));
  Bus().RemoveListeners(listener);

  Hear<kxproto::CLFRTreasureGameEnterNtf>({.object_length = 3, .object_array = {1, 0, 1}});
  ASSERT_TRUE(module_->GetTreasureObjectArr());
  EXPECT_EQ(*module_->GetTreasureObjectArr(), (std::vector<int8_t>{1, 0, 1}));
  controller_.InitRoomModule();
  Hear<kxproto::CLFRTreasureGameEnterNtf>({.object_length = 1, .object_array = {1}});
  EXPECT_FALSE(module_->GetTreasureObjectArr());
}

// A match's end: the room matches no more, keeps the notice and counts the match, and the result screen of the hall's
// kind of match opens; none opens for another kind or without the hall.
TEST_F(RoomNotices, AMatchsEndOpensTheResultOfItsKind) {
  auto hall = std::make_shared<FishingMainModule>();
  hall->Load();
  const struct {
    int32_t kind;
    bool hall;
    std::vector<UIType> opened;
  } cases[] = {
      {1, true, {enum_ui_type::FishingFreeMatchResultUI}},
      {2, true, {enum_ui_type::FishingRewardMatchResultUI}},
      {0, true, {}},
      {3, true, {}},
      {1, false, {}},
  };
  module_->match_finish_count = 5;
  int32_t count = 5;
  for (const auto& c : cases) {
    if (!c.hall && hall) {
      hall->Release();
      hall.reset();
    }
    if (hall) hall->match_type = c.kind;
    outside_->opened.clear();
    module_->SetIsMatching(1);
    Hear<kxproto::CLFRMatchOverNtf>({.integral = 100 + c.kind, .rank = 3});
    EXPECT_EQ(module_->IsMatching(), 0) << c.kind;
    EXPECT_EQ(module_->match_over_data->integral, 100 + c.kind) << c.kind;
    EXPECT_EQ(module_->match_finish_count, ++count) << c.kind;
    EXPECT_EQ(outside_->opened, c.opened) << c.kind;
  }
}

// The bonus pool's news reaches the hall.
TEST_F(RoomNotices, TheBonusPoolReachesTheHall) {
  Hear<kxproto::CLFRBonusPoolChangedNtf>({.bonus_pool = 5000, .bonus_count = 3});
  auto hall = std::make_shared<FishingMainModule>();
  hall->Load();
  EventCount changed(msg_type::ROOM_BONUS_POOL_CHANGED);
  Hear<kxproto::CLFRBonusPoolChangedNtf>({.bonus_pool = 5000, .bonus_count = 3});
  EXPECT_EQ(changed.count, 1);
  hall->Release();
}

}  // namespace
}  // namespace coral::test

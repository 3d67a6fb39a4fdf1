// The room module's own parts: what an entry forgets, the replies it hears once loaded, the seats and their debts,
// the boss's pay, the items in use, the cannons, the treasure game and the warhead.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "account/events/site_events.h"
#include "content/tables/item_table.h"
#include "framework/core/message_center.h"
#include "framework/core/ui_types/nuclear_bomb_ui.h"
#include "net/protocol/room/boss.h"
#include "net/protocol/room/entry.h"
#include "net/protocol/room/fish.h"
#include "net/protocol/room/seat.h"
#include "net/protocol/room/shooting.h"
#include "net/protocol/room/treasure.h"
#include "net/protocol/room/weapons.h"
#include "net/protocol/shared_message.h"
#include "room/model/fish_events.h"
#include "room/model/room_events.h"
#include "room/model/room_player_events.h"
#include "room/model/wheel_events.h"
#include "tests/room/model/room_fixture.h"
#include "tests/room/model/room_watchers.h"
#include "tests/support/test_log.h"

namespace coral::test {
namespace {

class RoomModule : public RoomTest {
 protected:
  RoomModule() { Seat(0, kOwnUser); }
  RoomPlayerPtr Own() { return module_->Playerself(); }
  template <class T>
  static void Deliver(std::string_view event, T reply) {
    Bus().SendMessage(event, {}, SharedMessage(std::move(reply)).ToValue());
  }
  // A reply lost with the connection: the message comes without its content.
  static void Lost(std::string_view event) { Bus().SendMessage(event, {}, Value()); }

  ProfileLedger ledger_;
  RoomLog log_;
};

// An entry forgets the last room whole: its seats, fish born and to come, bullets flying and waiting, catches still
// to run out and the gold they owe, the boss, the cannons, the treasure game and the sea; the bullets' limit is read
// again.
TEST_F(RoomModule, AnEntryForgetsEverythingOfTheLastRoom) {
  TPathNameHelper::LoadData({TPathName{.Id = 1, .name = "Line"}, TPathName{.Id = 3, .name = "Deep"}});
  TPathWayPointsHelper::LoadData({TPathWayPoints{.Id = 1, .key = "Line", .points = {{-1000, 0, 0}, {1000, 0, 0}}},
                                  TPathWayPoints{.Id = 3, .key = "Deep", .points = {{0, 0, -600}, {0, 0, 600}}}});
  Seat(2, kOtherUser);
  // The depth of a fish alone on its path, in a room that never had another.
  float alone = 0;
  {
    FishingRoomModule fresh;
    fresh.AddFish(Fish(30, 3, Now(), Now() + 100'000));
    fresh.Update(0.001f);
    ASSERT_TRUE(fresh.GetFishById(30));
    alone = fresh.GetFishById(30)->SnapshotInfo().z;
    // A room made new holds the bullets' limit of the room's settings.
    EXPECT_EQ(fresh.GetBulletPermit(), 40);
  }
  for (const int32_t id : {4, 6, 7, 8}) BornFish(id);
  BornFish(9, 1, 3);
  module_->AddFish(Fish(5, 1, Now() + 5000, Now() + 100'000));
  module_->AddFish(Fish(10, 1, Now() + 5000, Now() + 100'000));
  const auto waiting = controller_.CreateVirtualBulletForPlayerSelf(90, 0, false, 0);
  controller_.ProcessHitLogic(waiting->BulletId(), 4);
  ASSERT_TRUE(controller_.CreateVirtualBulletForPlayerSelf(90, 0, false, 0));
  kxproto::CLFRHitAck functional{};
  functional.is_boom = 1;
  functional.related_remove_reason = 1;
  controller_.ProcessHitAck(functional, 0, 6);
  controller_.ProcessHitAck({.is_boom = 1, .currency_delta = 200}, 0, 7);
  module_->AddBoss({.config_id = 1, .start_time = Now(), .stop_time = Now() + 100'000, .left_blood = 100});
  module_->SetCannoPosition(1, 5, 6);
  module_->EnterTreasureGame({1, 1});
  ASSERT_TRUE(module_->EnterOwnTreasure());
  module_->SetFishBackgroudId(6);
  TFishGlobalHelper::LoadData({TFishGlobal{.Id = 1, .BulletLimit = 30}});
  const int64_t gold = Own()->currency;

  module_->InitData();
  EXPECT_TRUE(module_->RoomPlayerList().empty());
  EXPECT_FALSE(module_->Playerself());
  EXPECT_TRUE(module_->AppearFishList().empty());
  EXPECT_TRUE(module_->RoomFishMap().Values().empty());
  EXPECT_TRUE(module_->RoomBulletMap().Values().empty());
  EXPECT_TRUE(module_->RoomBulletWaitingList().empty());
  EXPECT_EQ(module_->GetBulletPermit(), 30);
  EXPECT_FALSE(module_->GetBoss());
  EXPECT_EQ(module_->CannoPositionArray()[1].x, 0);
  EXPECT_EQ(module_->CannoPositionArray()[1].y, 0);
  EXPECT_FALSE(module_->GetTreasureObjectArr());
  EXPECT_FALSE(module_->is_enter_treasure);
  EXPECT_EQ(module_->FishBackgroudId(), -1);

  // The same players sit down again: the catch of the last room runs out and pays nobody, and a change of pace for
  // an id that the last room waited for reaches the new room's fish.
  Seat(0, kOwnUser, gold);
  log_.Take();
  module_->AddFish(Fish(5, 1, Now() + 1000, Now() + 100'000));
  module_->AddFish(Fish(31, 3, Now(), Now() + 100'000));
  Step(0.001);
  module_->AddTimeRateToNotBornFish(5, Now(), 2000, 0, 2);
  Step(1);
  EXPECT_TRUE(log_.Take().empty());
  module_->SettlePayouts();
  EXPECT_EQ(Own()->currency, gold);
  EXPECT_FALSE(module_->GetFishById(5));
  ASSERT_TRUE(module_->GetFishById(31));
  EXPECT_FLOAT_EQ(module_->GetFishById(31)->SnapshotInfo().z, alone);

  // A fish of an id that the last room waited for is a live one: the server's removal takes it.
  module_->AddFish(Fish(10, 1, Now(), Now() + 100'000));
  Step(0.001);
  ASSERT_TRUE(module_->GetFishById(10));
  kxproto::CLFRFishRemoveNtf removal{};
  removal.fish_ids = {10};
  module_->RemoveFish(removal, nullptr);
  EXPECT_FALSE(module_->GetFishById(10));
}

// Once loaded, the module answers the warhead's, the multiple hit's, the password's and the treasure game's replies;
// a refusal shows why, and a reply lost with the connection does nothing. Released, it hears none of them.
TEST_F(RoomModule, TheRepliesItHearsOnceLoaded) {
  TItemHelper::LoadData({TItem{.Id = 8, .SubId = 1, .Cd = 3}});
  module_->Load();
  EventCount balanced(msg_type::CLIENT_TREASURE_GAME_BALANCE_ACK);
  for (const auto event :
       {msg_type::NET_WARHEAD_LOCK_ACK, msg_type::NET_WARHEAD_BOOM_ACK, msg_type::NET_MUILTIPLE_HIT_CHANGE_ACK,
        msg_type::NET_ROOM_SET_PASSWORD_ACK, msg_type::NET_TREASURE_GAME_BALANCE_ACK}) {
    Lost(event);
  }
  EXPECT_TRUE(outside_->toasts.empty());

  // The warhead: the chosen target is asked for while a warhead is held; its lock uses the warhead.
  const auto choose = [&](int32_t result) {
    outside_->sent.clear();
    Bus().Send(BombTargetSelected{.result = result, .fish = 9});
    return outside_->sent;
  };
  EXPECT_TRUE(choose(1).empty());
  module_->try_use_bomb_info = ItemInfo{8, 1, 1};
  for (const int32_t result : {0, 2}) EXPECT_TRUE(choose(result).empty()) << result;
  EXPECT_EQ(choose(1), std::vector<std::string>{"warhead lock"});
  for (const int8_t error : std::initializer_list<int8_t>{4, -1}) {
    Deliver(msg_type::NET_WARHEAD_LOCK_ACK, kxproto::CLFRWarheadLockAck{.errcode = error});
    Deliver(msg_type::NET_WARHEAD_BOOM_ACK, kxproto::CLFRWarheadBoomAck{.errcode = error});
    Deliver(msg_type::NET_MUILTIPLE_HIT_CHANGE_ACK, kxproto::CLFRMultipleHitChangeAck{.errcode = error, .value = 3});
    Deliver(msg_type::NET_ROOM_SET_PASSWORD_ACK, kxproto::CLFRSetRoomPasswordAck{.errcode = error});
    Deliver(msg_type::NET_TREASURE_GAME_BALANCE_ACK,
            kxproto::CLFRTreasureGameBalanceAck{.errcode = error, .win_currency = 500, .multiple = 5});
  }
  EXPECT_EQ(outside_->toasts, std::vector<std::string>(10, "error"));
  EXPECT_TRUE(Own()->item_using_queue.empty());
  EXPECT_EQ(module_->bomb_boom_count, 0);
  EXPECT_EQ(outside_->profile->multiple_hit, 0);
  EXPECT_EQ(balanced.count, 0);
  EXPECT_TRUE(ledger_.Take().empty());

  outside_->toasts.clear();
  module_->bomb_boom_delay = 1.5f;
  Deliver(msg_type::NET_WARHEAD_LOCK_ACK, kxproto::CLFRWarheadLockAck{});
  Deliver(msg_type::NET_WARHEAD_BOOM_ACK, kxproto::CLFRWarheadBoomAck{});
  Deliver(msg_type::NET_MUILTIPLE_HIT_CHANGE_ACK, kxproto::CLFRMultipleHitChangeAck{.value = 3});
  Deliver(msg_type::NET_ROOM_SET_PASSWORD_ACK, kxproto::CLFRSetRoomPasswordAck{});
  Deliver(msg_type::NET_TREASURE_GAME_BALANCE_ACK,
          kxproto::CLFRTreasureGameBalanceAck{.win_currency = 500, .multiple = 5});
  ASSERT_EQ(Own()->item_using_queue.size(), 1u);
  EXPECT_EQ(Own()->item_using_queue.front().cooldown, 3);
  EXPECT_EQ(module_->bomb_boom_count, 1.5f);
  EXPECT_EQ(outside_->profile->multiple_hit, 3);
  EXPECT_EQ(outside_->toasts, std::vector<std::string>{"密码设置成功"});
  EXPECT_EQ(module_->win_currency, 500);
  EXPECT_EQ(module_->multiple, 5);
  EXPECT_EQ(ledger_.Take(), std::vector<std::string>{"gold 500 shown"});
  EXPECT_EQ(balanced.count, 1);

  // A lock without a warhead held uses none.
  module_->try_use_bomb_info.reset();
  Deliver(msg_type::NET_WARHEAD_LOCK_ACK, kxproto::CLFRWarheadLockAck{});
  EXPECT_EQ(Own()->item_using_queue.size(), 1u);

  module_->Release();
  outside_->toasts.clear();
  Deliver(msg_type::NET_ROOM_SET_PASSWORD_ACK, kxproto::CLFRSetRoomPasswordAck{});
  EXPECT_TRUE(outside_->toasts.empty());
}

// The matching state and the sea are told when they change and only then; a tide brings its sea and is told.
TEST_F(RoomModule, TheMatchAndTheSeaAreToldWhenTheyChange) {
  EventCount matching(msg_type::CLIENT_ISMATCHING_CHANGE);
  EventCount sea(msg_type::ROOM_SWITCHBACKGROUND_NTF);
  EventCount tide(msg_type::ROOM_FISHTIDE_NTF);
  for (const int8_t value : std::initializer_list<int8_t>{1, 1, 0, 0}) module_->SetIsMatching(value);
  EXPECT_EQ(module_->IsMatching(), 0);
  EXPECT_EQ(matching.count, 2);
  for (const int32_t id : {3, 3}) module_->SetFishBackgroudId(id);
  module_->FishTideStart({.background_id = 4});
  module_->FishTideStart({.background_id = 4});
  EXPECT_EQ(module_->FishBackgroudId(), 4);
  EXPECT_EQ(sea.count, 2);
  EXPECT_EQ(tide.count, 2);
}

// A seat that is left pays its player what the coins still owe them, is told, and takes its bullets along; the next
// player of the seat is owed nothing. The own player's leaving leaves the room without an own seat.
TEST_F(RoomModule, ALeavingPlayerTakesWhatIsOwedAndTheirBullets) {
  Seat(2, kOtherUser, 1000);
  BornFish(4);
  std::vector<std::string> seen;
  Object listener;
  Bus().AddListener<PlayerJoined>(listener,
                                  [&](const PlayerJoined& e) { seen.push_back(Format("in {0}", e.Player->user_id)); });
  Bus().AddListener<PlayerLeft>(listener,
                                [&](const PlayerLeft& e) { seen.push_back(Format("out {0}", e.Player->user_id)); });
  Hear<kxproto::CLFRShootNtf>({.seat_id = 2, .bullet_id = 70, .angle = 60});
  Hear<kxproto::CLFRHitNtf>({.seat_id = 2, .fish_id = 4, .is_boom = 1, .currency_delta = 300});
  const RoomPlayerPtr other = module_->GetPlayerBySeatId(2);
  EXPECT_EQ(module_->OwedTo(*other).gold, 300);

  module_->RemovePlayerBySeat(2);
  module_->RemovePlayerBySeat(3);
  EXPECT_EQ(other->currency, 1300);
  ASSERT_TRUE(module_->Playerself());
  EXPECT_EQ(module_->Playerself()->user_id, kOwnUser);
  EXPECT_FALSE(module_->GetPlayerBySeatId(2));
  EXPECT_FALSE(module_->GetPlayerByUserId(kOtherUser));
  EXPECT_FALSE(module_->GetBulletById(70));
  Seat(2, kOtherUser + 1, 1000);
  module_->SettlePayouts();
  EXPECT_EQ(module_->GetPlayerBySeatId(2)->currency, 1000);
  EXPECT_EQ(module_->GetPlayerByUserId(kOtherUser + 1), module_->GetPlayerBySeatId(2));

  module_->RemovePlayerBySeat(0);
  EXPECT_FALSE(module_->Playerself());
  EXPECT_EQ(seen, (std::vector<std::string>{"out 2000000", "in 2000001", "out 1000001"}));
  Bus().RemoveListeners(listener);
}

// The idle count starts again at each act of the own player and at the own player's join, and a kick that has gone
// out may go out again after the next act.
TEST_F(RoomModule, AnActOrAJoinStartsTheIdleCountAgain) {
  const auto idle = [&](uint64_t ms) {
    clock_.Advance(static_cast<double>(ms) / 1000);
    module_->Update(0.016f);
  };
  const auto act = [] { Bus().SendMessage(msg_type::ROOM_PLAYER_ACT); };
  const uint64_t limit = FishingRoomModule::kIdleLimitMs;
  idle(limit - 1000);
  act();
  idle(1000);
  EXPECT_TRUE(outside_->sent.empty());
  idle(limit - 1000);
  EXPECT_EQ(outside_->sent, std::vector<std::string>{"quit"});
  act();
  idle(limit);
  EXPECT_EQ(outside_->sent, (std::vector<std::string>{"quit", "quit"}));
  module_->RemovePlayerBySeat(0);
  Seat(0, kOwnUser);
  idle(limit - 1);
  EXPECT_EQ(outside_->sent.size(), 2u);
  idle(1);
  EXPECT_EQ(outside_->sent, (std::vector<std::string>{"quit", "quit", "quit"}));
}

// A debt is paid once, to its seat's player while they sit; one of a player who has gone pays nothing.
TEST_F(RoomModule, ADebtIsPaidOnceToThePlayerWhoSits) {
  Seat(2, kOtherUser, 1000);
  const RoomPlayerPtr other = module_->GetPlayerBySeatId(2);
  const PayoutLedger::Id debt = module_->OwePayout(other, {.gold = 40, .integral = 3});
  EXPECT_EQ(module_->SettlePayout(debt).gold, 40);
  EXPECT_EQ(module_->SettlePayout(debt).gold, 0);
  EXPECT_EQ(other->currency, 1040);
  EXPECT_EQ(other->game_integral, 3);
  EXPECT_EQ(module_->OwePayout(nullptr, {.gold = 40}), PayoutLedger::kNone);

  // Coins that fly on to a player who has left pay nobody.
  const PayoutLedger::Id kept = module_->OwePayout(Own(), {.gold = 60});
  module_->RemovePlayerBySeat(2);
  const PayoutLedger::Id gone = module_->OwePayout(other, {.gold = 50});
  EXPECT_EQ(module_->SettlePayout(gone).gold, 0);
  EXPECT_EQ(other->currency, 1040);
  module_->OwePayout(other, {.gold = 70});
  module_->SettlePayouts();
  EXPECT_EQ(other->currency, 1040);
  EXPECT_EQ(Own()->currency, 10'060);
  EXPECT_EQ(module_->SettlePayout(kept).gold, 0);
}

// The client that reports the robots' hits is that of the human at the lowest seat.
TEST_F(RoomModule, TheHumanAtTheLowestSeatSpeaksForTheRobots) {
  const struct {
    const char* name;
    std::vector<std::pair<int32_t, int32_t>> seats;  // seat and user, beside the own player's
    int32_t own_seat;
    bool proxy;
  } cases[] = {
      {"alone", {}, 0, true},
      {"robots below", {{0, kRobotUser}, {1, kRobotUser + 1}}, 2, true},
      {"a human below", {{0, kOtherUser}}, 1, false},
      {"a human above", {{3, kOtherUser}}, 2, true},
      {"a human below at seat 1", {{1, kOtherUser}}, 3, false},
      {"robots alone", {{1, kRobotUser}}, -1, false},
  };
  for (const auto& c : cases) {
    module_->InitData();
    for (const auto& [seat, user] : c.seats) Seat(seat, user);
    if (c.own_seat >= 0) Seat(c.own_seat, kOwnUser);
    EXPECT_EQ(module_->IsPlayerRobotProxy(), c.proxy) << c.name;
  }
}

// The boss: a row of 0 is no boss, whatever the table holds; its gold flies to a seat only for a win above 0.
TEST_F(RoomModule, NoBossOfRowZeroAndItsGoldOnlyForAWin) {
  TFishBossHelper::LoadData(
      {TFishBoss{.Id = 0, .Name = "零", .PathType = 1, .Behaviour = {1}, .BehaviourTime = {5000}},
       TFishBoss{.Id = 1, .Name = "赤焰龙王", .PathType = 1, .Behaviour = {1}, .BehaviourTime = {5000}}});
  module_->AddBoss({.config_id = 0, .start_time = Now(), .stop_time = Now() + 100'000});
  EXPECT_FALSE(module_->GetBoss());
  module_->AddBoss({.config_id = 1, .start_time = Now(), .stop_time = Now() + 100'000});
  ASSERT_TRUE(module_->GetBoss());
  // One that the scene shows is ended as out of its time by the next.
  Step(0.1);
  log_.Take();
  module_->AddBoss({.config_id = 1, .start_time = Now(), .stop_time = Now() + 100'000});
  EXPECT_EQ(log_.Take(), std::vector<std::string>{"boss 1 gone (1)"});
  for (const int64_t gold : {0, 1, -5, 2}) module_->BossHitResult(1, gold, Own());
  module_->BossHitResult(1, 9, nullptr);
  EXPECT_EQ(log_.Take(), (std::vector<std::string>{"boss gold 1 to 1000001", "boss gold 2 to 1000001"}));
}

// The items a seat had in use when the own player came in: those still running are queued for the seat, one each
// and without a cooldown; those that have ended, at this millisecond or before, and those of an empty seat are not.
TEST_F(RoomModule, ItemsInUseOnEntryAreQueuedWhileTheyRun) {
  for (const int64_t end : {1, 0, -1}) {
    module_->AddItemUsingInfo({.seat_id = 0, .item_id = 3, .item_sub_id = 2, .end_time = Now() + end});
  }
  module_->AddItemUsingInfo({.seat_id = 2, .item_id = 3, .item_sub_id = 2, .end_time = Now() + 1000});
  ASSERT_EQ(Own()->item_using_queue.size(), 1u);
  const ItemUsingInfo& used = Own()->item_using_queue.front();
  EXPECT_EQ(used.item_info.ItemCount, 1);
  EXPECT_EQ(used.cooldown, 0);
  EXPECT_EQ(used.end_time, Now() + 1);
  EXPECT_EQ(used.seat_id, 0);
}

// An item used lasts as long as its first effect parameter says when its kind is a timed one, and no time at all
// otherwise or without the parameter; it keeps its row's cooldown. One without a row, or without a player, is none.
TEST_F(RoomModule, AnItemUsedLastsAsItsKindSays) {
  const std::vector<int32_t> timed = {1, 2, 4, 5, 15};
  std::vector<TItem> rows;
  for (const int32_t sub : {0, 1, 2, 3, 4, 5, 6, 14, 15, 16})
    rows.push_back({.Id = 3, .SubId = sub, .Cd = 7, .EffectParam = {5000}});
  rows.push_back({.Id = 4, .SubId = 1, .Cd = 7});
  TItemHelper::LoadData(rows);
  for (const TItem& row : rows) {
    Own()->item_using_queue.clear();
    module_->UseItem({row.Id, row.SubId, 1}, Own());
    ASSERT_EQ(Own()->item_using_queue.size(), 1u) << row.Id << "/" << row.SubId;
    const ItemUsingInfo& used = Own()->item_using_queue.front();
    const bool lasts = row.Id == 3 && std::ranges::find(timed, row.SubId) != timed.end();
    EXPECT_EQ(used.end_time, Now() + (lasts ? 5000 : 0)) << row.Id << "/" << row.SubId;
    EXPECT_EQ(used.cooldown, 7) << row.Id << "/" << row.SubId;
    EXPECT_EQ(used.seat_id, 0);
  }
  Own()->item_using_queue.clear();
  ExpectError("道具 9/1 没有配置");
  module_->UseItem({9, 1, 1}, Own());
  module_->UseItem({3, 1, 1}, nullptr);
  EXPECT_TRUE(Own()->item_using_queue.empty());
}

// A cannon's place is kept for the four seats alone.
TEST_F(RoomModule, ACannonsPlaceIsKeptForTheFourSeats) {
  for (const int32_t index : {-1, 0, 3, 4}) module_->SetCannoPosition(index, 10.0f + static_cast<float>(index), 20);
  EXPECT_EQ(module_->CannoPositionArray()[0].x, 10);
  EXPECT_EQ(module_->CannoPositionArray()[3].x, 13);
  EXPECT_EQ(module_->CannoPositionArray()[1].x, 0);
  EXPECT_EQ(module_->CannoPositionArray()[2].x, 0);
}

// The own treasure game is entered once until it is left; another seat's is told under the own view of the seats,
// and the own results go out.
TEST_F(RoomModule, TheTreasureGameIsEnteredOnceAndItsSeatsAreTold) {
  EXPECT_TRUE(module_->EnterOwnTreasure());
  EXPECT_FALSE(module_->EnterOwnTreasure());
  EXPECT_TRUE(module_->is_enter_treasure);
  module_->LeaveOwnTreasure();
  EXPECT_TRUE(module_->EnterOwnTreasure());

  module_->InitData();
  Seat(2, kOwnUser);
  std::vector<int32_t> seats;
  Object listener;
  Bus().AddListener<TreasureSeatTaken>(listener, [&](const TreasureSeatTaken& e) { seats.push_back(e.SeatId); });
  module_->AddTreasureOtherPlayerSeadId(0);
  EXPECT_EQ(seats, std::vector<int32_t>{module_->Seats().ConvertServerSeatPositionToClient(0)});
  EXPECT_NE(seats.front(), 0);
  Bus().RemoveListeners(listener);
  module_->TreasureGameBalanceReq({1, 0});
  module_->SendBossRankReq();
  EXPECT_EQ(outside_->sent, (std::vector<std::string>{"treasure balance [1,0]", "boss rank"}));
}

// A warhead is aimed at a bonus fish: without one on the screen it is not, and says why.
TEST_F(RoomModule, AWarheadNeedsABonusFishOnTheScreen) {
  module_->UseBomb(8, 1, 1);
  EXPECT_EQ(outside_->toasts.size(), 1u);
  EXPECT_TRUE(outside_->opened.empty());
  EXPECT_FALSE(module_->try_use_bomb_info);
  scene_->bonus_fish = {4};
  module_->UseBomb(8, 1, 1);
  EXPECT_EQ(outside_->opened, std::vector<UIType>{enum_ui_type::NuclearBombUI});
  ASSERT_TRUE(module_->try_use_bomb_info);
  EXPECT_EQ(module_->try_use_bomb_info->ItemID, 8);
}

// Asking for the next boss forgets the last answer; a refused answer knows no boss, and no boss has no time.
TEST_F(RoomModule, TheNextBossIsForgottenWhenAskedAndUnknownWhenRefused) {
  module_->Load();
  Deliver(msg_type::NET_BOSS_NEXT_APPEAR_TIME_ACK,
          kxproto::CLFRBossNextAppearTimeAck{.boss_id = 2, .timestamp = 1'750'000'060});
  module_->SendBossNextAppearTimeReq();
  EXPECT_EQ(outside_->sent, std::vector<std::string>{"next boss"});
  EXPECT_EQ(module_->GetNextBossId(), 0);
  EXPECT_EQ(module_->next_boss_time_stamp, 0u);
  EXPECT_EQ(module_->GetNextBossTime(), 0);
  Deliver(msg_type::NET_BOSS_NEXT_APPEAR_TIME_ACK,
          kxproto::CLFRBossNextAppearTimeAck{.boss_id = 2, .timestamp = 1'750'000'060});
  Deliver(msg_type::NET_BOSS_NEXT_APPEAR_TIME_ACK,
          kxproto::CLFRBossNextAppearTimeAck{.errcode = 1, .boss_id = 2, .timestamp = 1'750'000'060});
  EXPECT_EQ(module_->GetNextBossId(), 0);
  EXPECT_EQ(module_->next_boss_time_stamp, 0u);
  EXPECT_EQ(module_->GetNextBossTime(), 0);
  module_->next_boss_time_stamp = 1'750'000'060;
  EXPECT_EQ(module_->GetNextBossTime(), 0);
  module_->Release();
}

}  // namespace
}  // namespace coral::test

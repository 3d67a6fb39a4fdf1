// A seat's player and its changes on the bus, a bullet made for a seat, and the catalogue of paths over reloads.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "framework/core/message_center.h"
#include "framework/core/module_manager.h"
#include "room/model/bullet_events.h"
#include "room/model/bullet_helper.h"
#include "room/model/path_catalog.h"
#include "room/model/room_bullet.h"
#include "room/model/room_player_events.h"
#include "tests/room/model/room_fixture.h"

namespace coral::test {
namespace {

// Records each value change of the four kinds as "name old new", in order.
struct ChangeLog : Object {
  ChangeLog() {
    Bus().AddListener<RoomCurrencyChanged>(*this, [this](const RoomCurrencyChanged& e) { Add("gold", e); });
    Bus().AddListener<RoomDiamondChanged>(*this, [this](const RoomDiamondChanged& e) { Add("diamond", e); });
    Bus().AddListener<GunValueChanged>(*this, [this](const GunValueChanged& e) { Add("gun", e); });
    Bus().AddListener<GameIntegralChanged>(*this, [this](const GameIntegralChanged& e) { Add("points", e); });
    Bus().AddListener<MatchBulletsLeft>(*this, [this](const MatchBulletsLeft& e) { Add("shots", e); });
  }
  ~ChangeLog() override { Bus().RemoveListeners(*this); }
  template <class E>
  void Add(const char* name, const E& e) {
    heard.push_back(std::string(name) + " " + std::to_string(e.OldValue) + " " + std::to_string(e.NewValue));
  }
  std::vector<std::string> heard;
};

// Each change raises one event with the value before and after, a change to the same value or by 0 none, and the sums
// stop at their counters' ends.
TEST_F(RoomTest, APlayersChangesAreToldOnceEachWithTheirOldAndNewValues) {
  constexpr int32_t kMax32 = std::numeric_limits<int32_t>::max();
  constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();
  RoomPlayer player;
  player.currency = 100;
  player.diamond = 5;
  player.gun_value = 10;
  player.bullets_left = 3;
  player.game_integral = kMax32 - 1;
  const struct {
    std::function<void(RoomPlayer&)> change;
    std::vector<std::string> heard;
  } cases[] = {
      {[](RoomPlayer& p) { p.SetCurrency(100); }, {}},
      {[](RoomPlayer& p) { p.SetCurrency(250); }, {"gold 100 250"}},
      {[](RoomPlayer& p) { p.DeltaCurrency(0); }, {}},
      {[](RoomPlayer& p) { p.DeltaCurrency(1); }, {"gold 250 251"}},
      {[](RoomPlayer& p) { p.DeltaCurrency(-1); }, {"gold 251 250"}},
      {[](RoomPlayer& p) { p.DeltaCurrency(kMax64); }, {"gold 250 " + std::to_string(kMax64)}},
      {[](RoomPlayer& p) { p.SetDiamond(5); }, {}},
      {[](RoomPlayer& p) { p.SetDiamond(7); }, {"diamond 5 7"}},
      {[](RoomPlayer& p) { p.DeltaDiamond(0); }, {}},
      {[](RoomPlayer& p) { p.DeltaDiamond(1); }, {"diamond 7 8"}},
      {[](RoomPlayer& p) { p.DeltaDiamond(-1); }, {"diamond 8 7"}},
      {[](RoomPlayer& p) { p.SetGunValue(10); }, {}},
      {[](RoomPlayer& p) { p.SetGunValue(50); }, {"gun 10 50"}},
      {[](RoomPlayer& p) { p.DeltaBulletsLeft(0); }, {}},
      {[](RoomPlayer& p) { p.DeltaBulletsLeft(1); }, {"shots 3 4"}},
      {[](RoomPlayer& p) { p.DeltaBulletsLeft(-1); }, {"shots 4 3"}},
      {[](RoomPlayer& p) { p.DeltaBulletsLeft(kMax32); }, {"shots 3 " + std::to_string(kMax32)}},
      {[](RoomPlayer& p) { p.DeltaGameIntegral(0); }, {}},
      {[](RoomPlayer& p) { p.DeltaGameIntegral(1); },
       {"points " + std::to_string(kMax32 - 1) + " " + std::to_string(kMax32)}},
      {[](RoomPlayer& p) { p.DeltaGameIntegral(-1); },
       {"points " + std::to_string(kMax32) + " " + std::to_string(kMax32 - 1)}},
      {[](RoomPlayer& p) { p.DeltaGameIntegral(int64_t{kMax32} * 4); },
       {"points " + std::to_string(kMax32 - 1) + " " + std::to_string(kMax32)}},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    ChangeLog log;
    cases[i].change(player);
    EXPECT_EQ(log.heard, cases[i].heard) << "case " << i;
  }
  EXPECT_EQ(player.currency, kMax64);
  EXPECT_EQ(player.diamond, 7);
  EXPECT_EQ(player.gun_value, 50);
  EXPECT_EQ(player.bullets_left, kMax32);
  EXPECT_EQ(player.game_integral, kMax32);
}

// A new gun is told with the server seat; the same gun again is not. The cannons turn with the seat as it is seen here.
TEST_F(RoomTest, APlayersGunIsToldByItsServerSeatAndItsCannonsTurnByItsClientSeat) {
  Seat(2, kOwnUser);
  Seat(0, 2'000'000);
  const RoomPlayerPtr other = module_->GetPlayerBySeatId(0);
  Object listener;
  std::vector<std::pair<int32_t, int32_t>> guns;
  std::vector<GunRotated> turns;
  Bus().AddListener<GunChanged>(listener, [&](const GunChanged& e) { guns.emplace_back(e.GunId, e.ClientSeat); });
  Bus().AddListener<GunRotated>(listener, [&](const GunRotated& e) { turns.push_back(e); });
  other->SwitchGun(other->canno_id);
  other->SwitchGun(4);
  other->SwitchGun(4);
  EXPECT_EQ(other->canno_id, 4);
  EXPECT_EQ(guns, (std::vector<std::pair<int32_t, int32_t>>{{4, 0}}));

  other->SetRotationAngle({30, 40}, {7, 0});
  ASSERT_EQ(turns.size(), 1u);
  EXPECT_EQ(turns[0].ClientSeat, other->GetClientSeat());
  EXPECT_NE(turns[0].ClientSeat, 0);
  EXPECT_EQ(*turns[0].Angle, (std::vector<int32_t>{30, 40}));
  EXPECT_EQ(*turns[0].FishIdArray, (std::vector<int32_t>{7, 0}));
  Bus().RemoveListeners(listener);

  EXPECT_TRUE(module_->GetPlayerBySeatId(2)->IsPlayerself());
  EXPECT_FALSE(other->IsPlayerself());
}

// The waiting item uses are told one a call, first come first, each with the player at the use's seat.
TEST_F(RoomTest, ItemUsesAreToldInTheirOrderWithTheirSeatsPlayer) {
  Seat(0, kOwnUser);
  Seat(1, 2'000'000);
  ModuleManager::Instance().Register(module_);
  RoomPlayer& own = *module_->GetPlayerBySeatId(0);
  Object listener;
  std::vector<std::pair<int32_t, RoomPlayerPtr>> used;
  Bus().AddListener<ItemUsed>(listener, [&](const ItemUsed& e) { used.emplace_back(e.ItemInfo->cooldown, e.Player); });
  own.ApplyItemUsingInfo();
  EXPECT_TRUE(used.empty());
  own.AddItemUsingInfo({.cooldown = 11, .seat_id = 1});
  own.AddItemUsingInfo({.cooldown = 22, .seat_id = 3});
  own.ApplyItemUsingInfo();
  own.ApplyItemUsingInfo();
  own.ApplyItemUsingInfo();
  ModuleManager::Instance().UnRegister(*module_);
  Bus().RemoveListeners(listener);
  ASSERT_EQ(used.size(), 2u);
  EXPECT_EQ(used[0], std::pair(11, module_->GetPlayerBySeatId(1)));
  EXPECT_EQ(used[1], std::pair(22, RoomPlayerPtr{}));
  EXPECT_TRUE(own.item_using_queue.empty());
}

// In an energy room every player holds the room's own cannon, whatever the join says.
TEST_F(RoomTest, AnEnergyRoomsPlayerHoldsItsCannon) {
  kxproto::CLFRRoomPlayerInfo info{};
  info.gun_id = 3;
  EXPECT_EQ(RoomPlayer(info).canno_id, 3);
  TFishRoomHelper::LoadData({TFishRoom{.Id = 1, .Type = EnumFishingRoomType::Energy, .ViewAngle = 1}});
  EXPECT_EQ(RoomPlayer(info).canno_id, 10);
}

// A shot on the wire is in its shooter's own view: it is turned half round when the shooter and the own seat sit on
// opposite sides of the table, whichever side the own seat is on. The bullet carries its player's cannon and stands
// at the muzzle, half across the screen, from the start.
TEST_F(RoomTest, ABulletIsTurnedByTheSidesOfItsShooterAndTheOwnSeat) {
  for (const int32_t own_seat : {0, 1, 2, 3}) {
    FishingRoomModule room;
    for (int32_t seat = 0; seat < 4; ++seat) {
      SeatPlayer(room, seat, seat == own_seat ? kOwnUser : 2'000'000 + seat, 100, 20 + seat);
    }
    const bool own_far = own_seat >= 2;
    for (int32_t seat = 0; seat < 4; ++seat) {
      const RoomBulletPtr bullet =
          BulletHelper::CreateBullet({.seat_id = seat, .bullet_id = 40 + seat, .angle = 10}, room);
      ASSERT_TRUE(bullet) << own_seat << " " << seat;
      const bool turned = (seat >= 2) != own_far;
      EXPECT_FLOAT_EQ(bullet->PathNodes().front().angle, turned ? 190 : 10) << own_seat << " " << seat;
      EXPECT_EQ(bullet->cannon_id, 20 + seat);
      EXPECT_EQ(bullet->SnapshotInfo().bullet_id, 40 + seat);
      EXPECT_FLOAT_EQ(bullet->SnapshotInfo().x, 0.5f);
    }
  }
}

// No bullet outside the fishing scene, without a scene, or without a muzzle to leave from.
TEST_F(RoomTest, NoBulletWithoutTheSceneOrItsMuzzle) {
  Seat(0, kOwnUser);
  const BulletInfo shot{.seat_id = 0, .bullet_id = 5, .angle = 90};
  ASSERT_TRUE(BulletHelper::CreateBullet(shot, *module_));
  scene_->fire_point.reset();
  EXPECT_FALSE(BulletHelper::CreateBullet(shot, *module_));
  scene_->fire_point = Vec2{960, 0};
  Sys().scene_type = EnumSceneType::MainScene;
  EXPECT_FALSE(BulletHelper::CreateBullet(shot, *module_));
  Sys().scene_type = EnumSceneType::FishScene;
  Service<RoomScene>::Connect(nullptr);
  EXPECT_FALSE(BulletHelper::CreateBullet(shot, *module_));
}

// A live fish's snapshot is found through the registered room, and none without a room.
TEST_F(RoomTest, AFishsSnapshotIsFoundThroughTheRoom) {
  module_->AddFish(Fish(9, 1, Now(), Now() + 10000));
  Step(0.1);
  EXPECT_EQ(BulletHelper::GetFishSnapshotInfo(9), nullptr);
  ModuleManager::Instance().Register(module_);
  EXPECT_EQ(BulletHelper::GetFishSnapshotInfo(9), &module_->GetFishById(9)->SnapshotInfo());
  EXPECT_EQ(BulletHelper::GetFishSnapshotInfo(10), nullptr);
  ModuleManager::Instance().UnRegister(*module_);
}

// The angle from one point to another, wherever the first stands, in [0, 360).
TEST(Bullets, VectorAngleIsMeasuredFromItsFirstPoint) {
  const struct {
    Vec2 to;
    float degrees;
  } cases[] = {{{105, 50}, 0}, {{100, 55}, 90}, {{95, 50}, 180}, {{100, 45}, 270}, {{105, 45}, 315}};
  for (const auto& c : cases) EXPECT_NEAR(BulletHelper::VectorAngle({100, 50}, c.to), c.degrees, 1e-3) << c.degrees;
  // Within a degree of the right on either side.
  EXPECT_NEAR(BulletHelper::VectorAngle({0, 0}, {100, 0.87f}), 0.5f, 0.01f);
  EXPECT_NEAR(BulletHelper::VectorAngle({0, 0}, {100, -0.87f}), 359.5f, 0.01f);
}

// The catalogue joins its tables again when either is reloaded and only then; of two way rows with one key the last
// holds, a name without way points or with none finds nothing, and the marked names are test paths.
TEST_F(RoomTest, ThePathCatalogueJoinsItsTablesAgainAfterEitherReload) {
  TPathNameHelper::LoadData({TPathName{.Id = 1, .name = "Line"}, TPathName{.Id = 2, .name = "CeShiLoop"},
                             TPathName{.Id = 3, .name = "Nowhere"}, TPathName{.Id = 4, .name = "Empty"}});
  TPathWayPointsHelper::LoadData({TPathWayPoints{.Id = 1, .key = "Line", .points = {{1, 2, 3}}},
                                  TPathWayPoints{.Id = 2, .key = "CeShiLoop", .points = {{4, 5, 6}, {7, 8, 9}}},
                                  TPathWayPoints{.Id = 3, .key = "Line", .points = {{-1, -2, -3}, {10, 20, 30}}},
                                  TPathWayPoints{.Id = 4, .key = "Empty", .points = {}}});
  PathCatalog paths;
  const PathCatalog::Path* line = paths.Find(1);
  ASSERT_TRUE(line);
  EXPECT_EQ(line->name, "Line");
  ASSERT_EQ(line->way_points.size(), 2u);
  EXPECT_FLOAT_EQ(line->way_points[0].x, -1);
  EXPECT_FLOAT_EQ(line->way_points[1].y, 20);
  EXPECT_FLOAT_EQ(line->way_points[1].z, 30);
  EXPECT_FALSE(line->is_test);
  ASSERT_TRUE(paths.Find(2));
  EXPECT_TRUE(paths.Find(2)->is_test);
  EXPECT_FALSE(paths.Find(3));
  EXPECT_FALSE(paths.Find(4));
  EXPECT_FALSE(paths.Find(99));
  ASSERT_TRUE(paths.Find(PathCatalog::kNoPath));
  EXPECT_EQ(paths.Find(PathCatalog::kNoPath)->way_points.size(), 2u);
  EXPECT_EQ(paths.Revision(), 1u);
  paths.Refresh();
  EXPECT_EQ(paths.Revision(), 1u);

  // The names alone, then the way points alone.
  TPathNameHelper::LoadData({TPathName{.Id = 5, .name = "Line"}});
  EXPECT_FALSE(paths.Find(1));
  ASSERT_TRUE(paths.Find(5));
  EXPECT_EQ(paths.Revision(), 2u);
  TPathWayPointsHelper::LoadData({TPathWayPoints{.Id = 1, .key = "Line", .points = {{6, 6, 6}}}});
  ASSERT_TRUE(paths.Find(5));
  EXPECT_EQ(paths.Find(5)->way_points.size(), 1u);
  EXPECT_EQ(paths.Revision(), 3u);
  EXPECT_FALSE(paths.Find(1));
}

}  // namespace
}  // namespace coral::test

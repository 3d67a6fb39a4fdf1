// Penetrating fire and the laser in the fishing room, by real touches against the sandbox: the own seat's penetrating
// shots, single and from the clone's cannons, another player's, and the laser from its charged button through the
// aim and the beam to its catches. Each flow ends, once the effects are over, with the seat's gold equal to the
// server's.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "content/tables/item_info.h"
#include "content/tables/room_tables.h"
#include "net/protocol/room/penetrating.h"
#include "net/protocol/room/shooting.h"
#include "net/protocol/room/weapons.h"
#include "room/model/room_bullet.h"
#include "room/scene/bullet_spawn.h"
#include "sandbox/features/fishing_room.h"
#include "tests/room/screens/room_flow.h"

namespace coral::test {
namespace {

using kxproto::CLFRAcrossHitReq;

class RoomPiercing : public RoomFlow {
 public:
  sandbox::FishingRoomFeature& Fishing() const { return Server().Get<sandbox::FishingRoomFeature>(); }

  // The seat that the bullet flies from.
  FishingSiteCtrl* SeatOf(const RoomBulletPtr& bullet) const {
    auto& players = Find("fishRoomPlayersProperty").Require<FishRoomPlayersProperty>();
    for (int32_t seat = 0; seat < sandbox::FishingRoomFeature::kSeats; ++seat) {
      if (const RoomPlayerPtr player = Room().GetPlayerBySeatId(seat); player && player->user_id == bullet->UserId())
        return players.GetSiteCtrlBySiteId(player->GetClientSeat());
    }
    return nullptr;
  }

  // How many fish each own penetrating bullet has been paid for, by its server id.
  std::map<int32_t, int> HitsByBullet() const {
    std::map<int32_t, int> hits;
    for (const CLFRAcrossHitReq& hit : Server().Received<CLFRAcrossHitReq>()) ++hits[hit.bullet_id];
    return hits;
  }
};

// The toggle turns the own cannon to penetrating fire: the shots go free, a bullet flies on through the fish it
// touches, and each of them is paid for.
TEST_F(RoomPiercing, PenetratingBulletsFlyOnThroughTheFishAndEachHitIsPaid) {
  Fishing().SetRobotsComing(false);
  EnterLobby();
  EnterRoom();
  EXPECT_FALSE(IsOn("togPenetrate"));
  Tap("togPenetrate");
  EXPECT_TRUE(IsOn("togPenetrate"));
  Await("fish in the sea", [&] { return !FishSpawn::Instance()->FishList().empty(); });
  Press(AFish());
  Await(
      "a penetrating bullet paid for two fish",
      [&] {
        MovePointer(AFish());
        for (const auto& [bullet, hits] : HitsByBullet()) {
          if (hits >= 2) return true;
        }
        return false;
      },
      60);
  Screenshot("FishingCommonUI_penetrating");
  Release();
  EXPECT_FALSE(Server().Received<kxproto::CLFRAcrossShootReq>().empty());
  EXPECT_TRUE(Server().Received<kxproto::CLFRShootReq>().empty()) << "no normal shots meanwhile";
  EXPECT_TRUE(Server().Received<kxproto::CLFRHitReq>().empty());
  // A second tap turns it off again, and the shots are normal ones.
  Tap("togPenetrate");
  EXPECT_FALSE(IsOn("togPenetrate"));
  Press(Vec2(screen::Size().x / 2, screen::Size().y * 0.7f));
  Await("a normal shot", [&] { return !Server().Received<kxproto::CLFRShootReq>().empty(); });
  Release();
  Pass(3);
  AwaitGoldSettled();
  // The paid hits and shots have charged the laser, as the server counts it.
  EXPECT_GT(Player().laser_gun_energy, 0);
  EXPECT_EQ(Player().laser_gun_energy, Server().Player().State<sandbox::LaserCharge>().energy);
}

// With the clone item on, each penetrating shot fires from every cannon at once.
TEST_F(RoomPiercing, PenetratingCloneFireShootsFromEveryCannon) {
  Server().Player().items[kCloneItem] = 2;
  Fishing().SetRobotsComing(false);
  EnterLobby();
  FishingSiteCtrl& seat = EnterRoom();
  Tap("togPenetrate");
  Tap("btnItem_1_5");
  Await("the clone cannons", [&] { return seat.CannonCount() > 1; });
  Press(Vec2(screen::Size().x / 2, screen::Size().y * 0.7f));
  Await("a penetrating clone shot", [&] { return !Server().Received<kxproto::CLFRAcrossMultiShootReq>().empty(); });
  Release();
  EXPECT_GE(Server().Received<kxproto::CLFRAcrossMultiShootReq>().front().shoot_array.size(), 2u);
  EXPECT_TRUE(Server().Received<kxproto::CLFRMultiShootReq>().empty());
  Await("its bullets", [&] {
    int penetrating = 0;
    for (const RoomBulletPtr& bullet : Room().RoomBulletMap().Values()) penetrating += bullet->IsPenetrate() ? 1 : 0;
    return penetrating >= 2;
  });
  Pass(3);
  AwaitGoldSettled();
}

// A robot's penetrating shot flies from its own seat's muzzle.
TEST_F(RoomPiercing, AnotherPlayersPenetratingShotShowsOnItsSeat) {
  EnterLobby();
  EnterRoom();
  const int32_t own = Room().Playerself()->user_id;
  RoomBulletPtr theirs;
  Await(
      "another player's penetrating shot",
      [&] {
        for (const RoomBulletPtr& bullet : Room().RoomBulletMap().Values()) {
          if (bullet->UserId() != own && bullet->IsPenetrate()) theirs = bullet;
        }
        return theirs != nullptr;
      },
      60);
  Step();
  const Ref<Bullet> object = BulletSpawn::Instance()->FindBulletById(theirs->BulletId());
  ASSERT_TRUE(object);
  EXPECT_TRUE(object->GetNode().ActiveInHierarchy());
  FishingSiteCtrl* seat = SeatOf(theirs);
  ASSERT_TRUE(seat && seat->GetCannoCtrl(0));
  const Vec2 muzzle = screen::FromWorld(Vec2(seat->GetCannoCtrl(0)->FireLocate()->Position()));
  EXPECT_NEAR(glm::distance(theirs->PathNodes().front().start_position, muzzle), 0, 40);
  Screenshot("FishingCommonUI_other_penetrating");
  AwaitGoldSettled();
}

// The charged button starts the laser; the seat aims it while the touch is held and fires it on release, and the
// beam's catches are paid. A second tap while the laser opens spends nothing more.
TEST_F(RoomPiercing, TheChargedLaserAimsFiresAndPaysItsCatches) {
  Fishing().SetRobotsComing(false);
  const int64_t stored = 100'000'000;
  Server().Player().State<sandbox::LaserCharge>().energy = stored;
  EnterLobby();
  EnterRoom();
  Await("the charge on the button", [&] { return Player().laser_gun_energy == stored && Shown("LaserGun/Can use"); });
  const int64_t gun = Room().Playerself()->gun_value;
  const int64_t price = gun * Server().Tables().Get<TFishGlobal>().GetRow(1)->EnergyCostDegreeForShoot;
  EXPECT_EQ(Text("LaserGun/Text"), std::to_string(stored / price));
  Await("fish in the sea", [&] { return FishSpawn::Instance()->FishList().size() >= 3; });

  Tap("LaserGun");
  Await("the shot stored", [&] { return Player().laser_gun_energy == stored - price; });
  // While the laser opens, a held touch still fires bullets, and a second tap on the button does nothing.
  const size_t shots = Server().Received<kxproto::CLFRShootReq>().size();
  Press(Vec2(screen::Size().x / 2, screen::Size().y * 0.7f));
  Pass(0.3);
  Release();
  EXPECT_GT(Server().Received<kxproto::CLFRShootReq>().size(), shots);
  Tap("LaserGun");
  Pass(1);
  EXPECT_EQ(Server().Received<kxproto::CLFREnergyStoreReq>().size(), 1u);
  EXPECT_EQ(Server().Player().State<sandbox::LaserCharge>().energy, stored - price);

  Press(AFish());
  for (int i = 0; i < 30; ++i) {
    MovePointer(AFish());
    Step();
  }
  Screenshot("FishingCommonUI_laser_aim");
  const int64_t gold_before = Server().Player().gold;
  Release();
  StepFrames(6);
  Screenshot("FishingCommonUI_laser_fired");
  Await("the beam", [&] { return !Server().Received<kxproto::CLFREnergyShootReq>().empty(); });
  Pass(0.1);
  Screenshot("FishingCommonUI_laser_beam");
  const kxproto::CLFREnergyShootReq beam = Server().Received<kxproto::CLFREnergyShootReq>().front();
  ASSERT_FALSE(beam.related_fish_array.empty()) << "the beam crossed the fish it was aimed at";
  Await("the fish it crossed gone", [&] {
    for (const int32_t fish : beam.related_fish_array) {
      if (Room().GetFishById(fish)) return false;
    }
    return true;
  });
  EXPECT_GT(Server().Player().gold, gold_before) << "the catches are paid";
  Pass(3);
  AwaitGoldSettled();
  EXPECT_EQ(Server().Received<kxproto::CLFREnergyStoreReq>().size(), 1u);
  EXPECT_EQ(Player().laser_gun_energy, Server().Player().State<sandbox::LaserCharge>().energy);
}

// Taps while the charge's reply is on its way ask for nothing more, and a refused charge leaves the button ready.
TEST_F(RoomPiercing, TheLaserIsChargedOnceWhileItsReplyIsOnItsWay) {
  Fishing().SetRobotsComing(false);
  const int64_t stored = 100'000'000;
  Server().Player().State<sandbox::LaserCharge>().energy = stored;
  EnterLobby();
  EnterRoom();
  Await("the charge on the button", [&] { return Shown("LaserGun/Can use"); });

  Server().Hold<kxproto::CLFREnergyStoreReq>();
  Tap("LaserGun");
  Tap("LaserGun");
  Pass(0.5);
  EXPECT_EQ(Server().Received<kxproto::CLFREnergyStoreReq>().size(), 1u);
  Server().Refuse<kxproto::CLFREnergyStoreReq>(1);
  Server().Release<kxproto::CLFREnergyStoreReq>();
  Pass(0.5);
  EXPECT_EQ(Player().laser_gun_energy, stored) << "a refusal takes nothing";

  Tap("LaserGun");
  Await("the shot stored", [&] { return Player().laser_gun_energy < stored; });
  EXPECT_EQ(Server().Received<kxproto::CLFREnergyStoreReq>().size(), 2u);
}

}  // namespace
}  // namespace coral::test

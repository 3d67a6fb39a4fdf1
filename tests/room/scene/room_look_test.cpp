/*
 * Runs shipped table rows through the whole fishing scene rather than the fixture's few hand-made
 * ones. Each test loads its tables, announces fish or a boss to the room module, lets time pass,
 * then reads the resulting objects back through the spawner. Both take a screenshot once their
 * checks on the scene are made.
 */
#include <gtest/gtest.h>

#include "net/protocol/room/room_records.h"
#include "room/scene/fish_world_boss.h"
#include "room/scene/scene_lookup.h"
#include "room/scene/seat_factory.h"
#include "tests/room/scene/scene_fixture.h"

namespace coral::test {
namespace {

// Seats 2 and 3 add 1 and 2 to this, so the three other players have different ids.
constexpr int32_t kOtherUser = 1'000'002;

// Every fish of the shipped table, a short way apart, swimming left and right, under four seats.
TEST_F(SceneTest, EveryFishOfTheTableSwimsInTheRoom) {
  const auto fish = TableOf<TFish>("Fish.json");
  TFishHelper::LoadData(fish);
  std::vector<TPathName> names;
  std::vector<TPathWayPoints> points;
  constexpr int kColumns = 9;
  for (size_t i = 0; i < fish.size(); ++i) {
    // Nine columns run from -820 to 820, and each further row is 165 lower. For i = 10 this gives
    // column 1, row 1: x = -615, y = 165, path 110, swimming right to (-575, 173).
    const int32_t x = -820 + static_cast<int32_t>(i % kColumns) * 205;
    const int32_t y = 330 - static_cast<int32_t>(i / kColumns) * 165;
    const int32_t way = i % 2 ? -40 : 40;
    const int32_t id = static_cast<int32_t>(100 + i);
    // The name here and the key of the way points must match, since the text is what ties a path
    // id to its points.
    names.push_back(TPathName{.Id = id, .name = Format("Show{0}", id)});
    points.push_back(
        TPathWayPoints{.Id = id, .key = Format("Show{0}", id), .points = {{x, y, 0}, {x + way, y + 8, 0}}});
  }
  TPathNameHelper::LoadData(names);
  TPathWayPointsHelper::LoadData(points);
  for (size_t i = 0; i < fish.size(); ++i) {
    kxproto::CLFRFishAppearInfo info{};
    // Fish ids start at 1 while path ids start at 100, so fish i + 1 swims path 100 + i.
    info.fish_id = static_cast<int32_t>(i + 1);
    info.config_id = fish[i].Id;
    info.path_id = static_cast<int32_t>(100 + i);
    info.start_time = time_helper::GetServerTimestamp();
    info.stop_time = info.start_time + 60'000;
    module_->AddFish(info);
  }
  seat_factory::CreateSeat(Seat(0, kOwnUser));
  seat_factory::CreateSeat(Seat(1, kOtherUser));
  seat_factory::CreateSeat(Seat(2, kOtherUser + 1));
  seat_factory::CreateSeat(Seat(3, kOtherUser + 2));
  Pass(1.3);
  // A kind's birth delay holds its object back, so every row's delay has to fit within the wait
  // above.
  for (size_t i = 0; i < fish.size(); ++i) {
    const Ref<FishBase> object = Spawner().FindFishById(static_cast<int32_t>(i + 1));
    EXPECT_TRUE(object && object->GetNode().ActiveInHierarchy()) << fish[i].Model;
  }
  Screenshot("room_scene_every_fish");
}

TEST_F(SceneTest, TheWorldBossHasPartsThatTheRoomAddressesAndATurnedTableSeesTheOtherRound) {
  TFishBossHelper::LoadData(TableOf<TFishBoss>("FishBoss.json"));
  kxproto::CLFRBossAppearInfo dragon{};
  dragon.config_id = 1;
  dragon.start_time = time_helper::GetServerTimestamp();
  dragon.stop_time = dragon.start_time + 60'000;
  dragon.left_blood = 100;
  module_->AddBoss(dragon);
  seat_factory::CreateSeat(Seat(0, kOwnUser));
  Pass(3);
  // The spawner lists a world boss under the id -1, whatever its config.
  const Ref<FishBase> boss = Spawner().FindFishById(-1);
  ASSERT_TRUE(boss);
  // The cast to a reference throws if the object is of another type, so a plain fish under this id
  // fails the test.
  const auto& world_boss = dynamic_cast<const FishWorldBoss&>(*boss);
  EXPECT_EQ(world_boss.Colliders().size(), 3u);
  for (int32_t part = 1; part <= 3; ++part) EXPECT_TRUE(world_boss.GetPart(part)) << part;
  EXPECT_FALSE(world_boss.GetPart(0));
  EXPECT_FALSE(world_boss.GetPart(4));
  SceneLookup lookup;
  ASSERT_TRUE(lookup.FindBossPart(2));
  EXPECT_FALSE(lookup.FindBossPart(7));
  EXPECT_FALSE(lookup.VisibleBossParts().empty());
  EXPECT_NEAR(lookup.FindBossPart(1)->world_position.x, world_boss.GetPart(1)->Position().x, 1e-4);
  Screenshot("room_scene_world_boss");
  // The next boss replaces it; seen from a turned table the kraken makes its round the other way.
  module_->RemovePlayerBySeat(0);
  // The own player now sits at seat 2, which turns the table; the boss must be added after this to
  // come as the turned model.
  Seat(2, kOwnUser);
  // The copy keeps the dragon's times and blood; only the config differs.
  kxproto::CLFRBossAppearInfo kraken = dragon;
  kraken.config_id = 2;
  module_->AddBoss(kraken);
  Pass(0.5);
  const Ref<FishBase> turned = Spawner().FindFishById(-1);
  ASSERT_TRUE(turned);
  EXPECT_EQ(turned->GetNode().Name(), "Boss_World_2_180(Clone)");
  EXPECT_EQ(dynamic_cast<const FishWorldBoss&>(*turned).Colliders().size(), 4u);
}

}  // namespace
}  // namespace coral::test

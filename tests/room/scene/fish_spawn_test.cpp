// The fish spawner as the scene's one keeper of fish objects: its own lifetime, when an object comes and where it
// stands, the world boss's object, and the lookups by distance.
#include "room/scene/fish_spawn.h"

#include <gtest/gtest.h>

#include "engine/screen.h"
#include "framework/core/message_center.h"
#include "room/model/fish_events.h"
#include "room/scene/fish_collider_binder.h"
#include "room/scene/fish_world_boss.h"
#include "tests/room/scene/scene_fixture.h"

namespace coral::test {
namespace {

class Spawning : public SceneTest {
 protected:
  void AddBoss(int32_t config) {
    kxproto::CLFRBossAppearInfo boss{.config_id = config, .left_blood = 100};
    boss.start_time = time_helper::GetServerTimestamp();
    boss.stop_time = boss.start_time + 60'000;
    module_->AddBoss(boss);
    Step();
  }
  std::vector<int32_t> Listed() {
    std::vector<int32_t> ids;
    for (const Ref<FishBase>& fish : Spawner().FishList()) ids.push_back(fish ? fish->fish_id : 0);
    return ids;
  }
};

// A second spawner in the scene goes at once and the first stays the scene's; once that one has gone, the scene has
// none, and the room's fish reach no object.
TEST_F(Spawning, TheSceneKeepsOneSpawnerAndNoneOnceItHasGone) {
  FishSpawn& first = Spawner();
  const Ref<Node> second = &Node::Create("SecondSpawn", first.GetNode().Parent().Get());
  second->Add<FishSpawn>();
  Step();
  EXPECT_EQ(FishSpawn::Instance(), &first);
  EXPECT_TRUE(!second || second->IsDoomed());
  AddFish(1, kClown, kLine);
  EXPECT_EQ(Spawner().FishList().size(), 1u) << "one object for the fish";
  first.GetNode().Destroy();
  Step();
  EXPECT_EQ(FishSpawn::Instance(), nullptr);
  EXPECT_EQ(FishSpawn::WorldBoss(), nullptr);
}

// Before the room's screen is up the spawner tells the room nothing: the game is not asked for.
TEST_F(Spawning, TheGameIsNotAskedForBeforeTheRoomsScreenIsUp) {
  StepFrames(20);
  EXPECT_EQ(requests_->ready, 0);
}

// A fish's object comes in the room's step that gives it its fish; one whose kind delays it by a millisecond comes a
// frame later, and one delayed by 0 at once.
TEST_F(Spawning, AnObjectComesAfterItsKindsDelay) {
  constexpr int32_t kNoDelay = 52;
  constexpr int32_t kOneMs = 53;
  TFishHelper::LoadData({TFish{.Id = kNoDelay, .Model = "Fry", .BirthDelay = {0, 0}, .ViewFloor = 1, .Radius = 1},
                         TFish{.Id = kOneMs, .Model = "Fry", .BirthDelay = {0, 1}, .ViewFloor = 1, .Radius = 1}});
  Announce(3, kNoDelay, kLine);
  Step();
  EXPECT_TRUE(Spawner().FindFishById(3));
  Announce(4, kOneMs, kLine);
  Step();
  EXPECT_FALSE(Spawner().FindFishById(4));
  Step();
  EXPECT_TRUE(Spawner().FindFishById(4));
}

// A caught fish dies without a fire or a bolt, and so does one that swam out.
TEST_F(Spawning, ACaughtFishOrOneThatSwamOutDiesWithoutASpecialEffect) {
  TFishHelper::LoadData(
      {TFish{.Id = kClown, .FishType = EnumFishType::Small, .Model = "Clownfish", .ViewFloor = 1, .Radius = 1}});
  const RoomFishPtr caught = AddFish(1, kClown, kLine);
  const RoomFishPtr gone = AddFish(2, kClown, kBack);
  const Ref<FishBase> caught_object = Spawner().FindFishById(1);
  const Ref<FishBase> gone_object = Spawner().FindFishById(2);
  ASSERT_TRUE(caught_object && gone_object);
  const size_t caught_parts = caught_object->GetNode().Children().size();
  const size_t gone_parts = gone_object->GetNode().Children().size();
  module_->RemoveFish({.Fish = caught, .DeltaGold = 20, .Player = Seat(0, kOwnUser)}, FishRemoveReason::Expired);
  module_->RemoveFish(gone, FishRemoveReason::Expired);
  EXPECT_EQ(gone_object->GetNode().Children().size(), gone_parts);
  Pass(0.6);
  EXPECT_EQ(caught_object->GetNode().Children().size(), caught_parts);
  EXPECT_EQ(caught_object->GetNode().Child("body").Require<ui::Sprite>().GetFloat(ui::Sprite::kDissolve),
            ui::Sprite::kWhole);
}

// The world boss comes as its own object, found under the boss's id: a boss that swims its round by its clip stands
// behind the fish, and only the kraken at a turned table is the turned model. It joins the
// fish's list at its end and takes its kind's place once the next fish is born; its end takes its object at once.
TEST_F(Spawning, TheWorldBossComesAsItsOwnObjectAndGoesAtItsEnd) {
  TFishBossHelper::LoadData(TableOf<TFishBoss>("FishBoss.json"));
  AddFish(1, kClown, kLine);
  Seat(0, kOwnUser);
  AddBoss(2);
  const FishWorldBoss* kraken = FishSpawn::WorldBoss();
  ASSERT_TRUE(kraken);
  EXPECT_EQ(kraken->GetNode().Name(), "Boss_World_2(Clone)");
  EXPECT_EQ(kraken->config_id, 2);
  EXPECT_EQ(kraken->fish_script_type, EnumFishScriptType::WorldBoss);
  EXPECT_EQ(Spawner().FindFishById(-1).Get(), kraken);
  EXPECT_EQ(kraken->GetNode().LocalPosition().z, -50);
  // Each of its parts answers for the boss under its number, as bullets and locks name them.
  ASSERT_EQ(kraken->Colliders().size(), 4u);
  for (int32_t part = 1; part <= 4; ++part) {
    const Ref<FishColliderBinder> binder = kraken->GetPart(part)->Get<FishColliderBinder>();
    ASSERT_TRUE(binder) << part;
    EXPECT_EQ(binder->GetTarget().Get(), kraken) << part;
    EXPECT_EQ(kraken->GetPartIndex(*binder), part);
  }
  // No part answers outside its numbers, nor does the boss own another object's part.
  EXPECT_FALSE(kraken->GetPart(0));
  EXPECT_FALSE(kraken->GetPart(5));
  const Ref<FishBase> clown = Spawner().FindFishById(1);
  ASSERT_TRUE(clown && !clown->Colliders().empty());
  EXPECT_EQ(kraken->GetPartIndex(*clown->Colliders()[0]->GetNode().Get<FishColliderBinder>()), 0);
  // The parts on screen are listed by their numbers, each once and in order; moved off the screen, none is.
  const auto on_screen = [&] {
    std::vector<int32_t> parts;
    for (int32_t part = 1; part <= 4; ++part) {
      const Vec3 world = kraken->GetPart(part)->Position();
      if (screen::InSafeArea(screen::FromWorld({world.x, world.y}))) parts.push_back(part);
    }
    return parts;
  };
  Node& moved = const_cast<Node&>(kraken->GetNode());
  const Vec3 stands = moved.LocalPosition();
  for (const float share : {0.0f, 0.3f, 0.45f, 0.6f, 100.0f}) {
    SCOPED_TRACE(share);
    moved.SetLocalPosition(stands + Vec3(share * screen::Size().x, 0, 0));
    EXPECT_EQ(kraken->GetVisibleParts(), on_screen());
  }
  EXPECT_TRUE(kraken->GetVisibleParts().empty());
  moved.SetLocalPosition(stands);
  EXPECT_GE(kraken->GetVisibleParts().size(), 2u);
  EXPECT_EQ(Listed(), (std::vector<int32_t>{1, -1}));
  AddFish(2, kClown, kLine);
  EXPECT_EQ(Listed(), (std::vector<int32_t>{-1, 1, 2}));
  StepFrames(3);
  EXPECT_EQ(kraken->GetNode().LocalPosition().z, -50) << "its clip swims it round, at the depth it came at";

  Node& kraken_node = const_cast<Node&>(kraken->GetNode());
  module_->RemoveBoss({});
  EXPECT_FALSE(FishSpawn::WorldBoss());
  Step();
  EXPECT_FALSE(kraken_node.ActiveSelf());
  EXPECT_EQ(Listed(), (std::vector<int32_t>{1, 2}));

  // At a turned table the dragon is its own model all the same.
  module_->RemovePlayerBySeat(0);
  Seat(2, kOwnUser);
  AddBoss(1);
  ASSERT_TRUE(FishSpawn::WorldBoss());
  EXPECT_EQ(FishSpawn::WorldBoss()->GetNode().Name(), "Boss_World_1(Clone)");
}

// The lookup by distance counts a fish at the radius itself and gives at most thirty; the order by distance goes on
// from each fish to the nearest left.
TEST_F(Spawning, TheLookupsByDistance) {
  for (int32_t id = 1; id <= 31; ++id) AddFish(id, kClown, kStand);
  EXPECT_EQ(Spawner().FindFishByRadius(1, 0).size(), FishSpawn::kMostNearby);
  AddFish(40, kClown, kLine);
  AddFish(41, kClown, kRise);
  Pass(5);
  std::vector<Ref<FishBase>> list;
  for (const int32_t id : {40, 1, 41}) list.push_back(Spawner().FindFishById(id));
  // The line crosses the middle, the rise stands in it, and the standing fish is low on the right.
  std::vector<int32_t> sorted;
  for (const Ref<FishBase>& fish : FishSpawn::SortByDistance(list)) sorted.push_back(fish->fish_id);
  const float line_to_rise = glm::distance(Vec2(list[0]->GetNode().Position()), Vec2(list[2]->GetNode().Position()));
  const float line_to_stand = glm::distance(Vec2(list[0]->GetNode().Position()), Vec2(list[1]->GetNode().Position()));
  ASSERT_LT(line_to_rise, line_to_stand);
  EXPECT_EQ(sorted, (std::vector<int32_t>{40, 41, 1}));
}

}  // namespace
}  // namespace coral::test

#include "room/scene/bullet_spawn.h"

#include <gtest/gtest.h>

#include "base/format.h"
#include "framework/core/message_center.h"
#include "room/model/bullet_events.h"
#include "room/model/room_bullet.h"
#include "room/scene/seat_factory.h"
#include "tests/room/scene/scene_fixture.h"

namespace coral::test {
namespace {

class BulletObjects : public SceneTest {
 protected:
  void SetUp() override {
    Seat(0, kOwnUser);
    if (!seat_factory::CreateSeat(module_->Playerself())) throw Stuck("no seat");
    Step();
  }

  // Presses at the point until the seat has fired once more, and answers the shot.
  RoomBulletPtr FireAt(Vec2 point) {
    const size_t before = requests_->bullets.size();
    Press(point);
    Await(
        "a shot", [&] { return requests_->bullets.size() > before; }, 2);
    Release();
    return requests_->bullets.back();
  }

  BulletSpawn& Spawn() { return *BulletSpawn::Instance(); }

  // The nets of that kind standing under the spawner.
  std::vector<Ref<Node>> Nets(std::string_view name) { return ShownUnder(Spawn().GetNode(), name); }
};

// A bullet that ends with its net leaves a level one where it stood; a penetrating hit leaves one turned as the bullet
// flew, and the bullet flies on. Neither shows when the room says no net.
TEST_F(BulletObjects, ANetStandsWhereTheBulletWasLevelAtItsEndAndTurnedAtAPenetratingHit) {
  const RoomBulletPtr shot = FireAt({1800, 300});
  StepFrames(3);
  const Ref<Bullet> object = Spawn().FindBulletById(shot->BulletId());
  ASSERT_TRUE(object);
  const std::string suffix = Format("_0{0}", shot->cannon_id - 1);
  const Vec3 at = object->GetNode().LocalPosition();
  const float heading = object->GetNode().LocalEuler().z;
  ASSERT_GT(std::abs(heading), 1);

  Bus().Send(PenetratingWeb{.Bullet = shot, .IsShowNet = false});
  EXPECT_TRUE(Nets("CT_Web").empty());
  Bus().Send(PenetratingWeb{.Bullet = shot, .IsShowNet = true});
  std::vector<Ref<Node>> nets = Nets("CT_Web" + suffix);
  ASSERT_EQ(nets.size(), 1u);
  EXPECT_EQ(nets[0]->LocalPosition(), Vec3(at.x, at.y, BulletSpawn::kNetDepth));
  EXPECT_FLOAT_EQ(nets[0]->LocalEuler().z, heading);
  EXPECT_TRUE(Spawn().FindBulletById(shot->BulletId()));
  EXPECT_TRUE(Nets("Web_").empty());

  ASSERT_TRUE(module_->RemoveBullet(shot->BulletId(), true));
  nets = Nets("Web" + suffix);
  ASSERT_EQ(nets.size(), 1u);
  EXPECT_EQ(nets[0]->LocalPosition(), Vec3(at.x, at.y, BulletSpawn::kNetDepth));
  EXPECT_FLOAT_EQ(nets[0]->LocalEuler().z, 0);
  EXPECT_FALSE(Spawn().FindBulletById(shot->BulletId()));
  EXPECT_FALSE(object->GetNode().ActiveSelf());

  Pass(3);
  const RoomBulletPtr quiet = FireAt({200, 300});
  ASSERT_TRUE(Nets("Web").empty()) << "the nets went back to their pool";
  ASSERT_TRUE(module_->RemoveBullet(quiet->BulletId(), false));
  EXPECT_TRUE(Nets("Web").empty());
}

// What a hit leaves on the screen goes again: the bullet at once, its nets once they have played (a penetrating hit's
// flash in half a second, the net at its end in 0.7 s), and the next hit shows its own nets alone, not the last
// ones again.
TEST_F(BulletObjects, NothingOfAHitIsLeftOnTheScreenOnceItsNetsHavePlayed) {
  for (const Vec2 point : {Vec2(1800, 300), Vec2(200, 300)}) {
    SCOPED_TRACE(point.x);
    const RoomBulletPtr shot = FireAt(point);
    StepFrames(3);
    const std::string bullet = Format("Bullet_0{0}", shot->cannon_id - 1);
    ASSERT_EQ(SeenAnywhere(bullet).size(), 1u);
    Bus().Send(PenetratingWeb{.Bullet = shot, .IsShowNet = true});
    ASSERT_TRUE(module_->RemoveBullet(shot->BulletId(), true));
    EXPECT_TRUE(SeenAnywhere(bullet).empty());
    EXPECT_EQ(SeenAnywhere("CT_Web").size(), 1u);
    EXPECT_EQ(SeenAnywhere("Web").size(), 1u);
    Pass(0.45);
    EXPECT_EQ(SeenAnywhere("CT_Web").size(), 1u);
    Pass(0.1);
    EXPECT_TRUE(SeenAnywhere("CT_Web").empty());
    EXPECT_EQ(SeenAnywhere("Web").size(), 1u);
    Pass(0.2);
    EXPECT_TRUE(SeenAnywhere("Web").empty());
    EXPECT_TRUE(SeenAnywhere("CT_Web").empty());
    Pass(0.5);
  }
}

// The live bullets, the oldest first, and the one spawner: a second one goes at once, and a spawner that has gone is
// no one's instance. A bullet made without its player is refused.
TEST_F(BulletObjects, TheSpawnerListsItsBulletsAndIsTheOnlyOne) {
  const RoomBulletPtr first = FireAt({1800, 300});
  Pass(0.3);
  const RoomBulletPtr second = FireAt({200, 300});
  const std::vector<Ref<Bullet>> live = Spawn().BulletList();
  ASSERT_EQ(live.size(), 2u);
  EXPECT_EQ(live[0]->BulletId(), first->BulletId());
  EXPECT_EQ(live[1]->BulletId(), second->BulletId());

  EXPECT_THROW(Bus().Send(BulletCreated{.Bullet = first, .Player = nullptr}), std::invalid_argument);
  EXPECT_THROW(Bus().Send(BulletCreated{.Bullet = nullptr, .Player = module_->Playerself()}), std::invalid_argument);

  BulletSpawn* spawner = &Spawn();
  Node& again = Node::Create("SecondBulletSpawn", spawner->GetNode().Parent().Get());
  const Ref<Node> second_node = &again;
  again.Add<BulletSpawn>();
  Step();
  EXPECT_FALSE(second_node);
  EXPECT_EQ(BulletSpawn::Instance(), spawner);

  spawner->GetNode().Destroy();
  Step();
  EXPECT_EQ(BulletSpawn::Instance(), nullptr);
  // A spawner that has gone hears the room no more.
  Bus().Send(BulletCreated{.Bullet = first, .Player = nullptr});
  Bus().Send(BulletDestroyed{.Bullet = second, .IsShowNet = true});
}

}  // namespace
}  // namespace coral::test

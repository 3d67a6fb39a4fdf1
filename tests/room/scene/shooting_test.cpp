#include "net/protocol/room/shooting.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/screen.h"
#include "engine/widgets/sprite.h"
#include "room/model/fish_events.h"
#include "room/model/room_bullet.h"
#include "room/scene/bullet_spawn.h"
#include "room/scene/fishing_site_self.h"
#include "room/scene/scene_lookup.h"
#include "tests/room/scene/scene_fixture.h"

namespace coral::test {
namespace {

constexpr int32_t kShooterUser = 1'000'002;

class Shooting : public SceneTest {
 protected:
  // Presses at the point until the seat has fired once, and answers the bullet object.
  Node& FireAt(Vec2 point) {
    const size_t before = requests_->shots.size();
    Press(point);
    Await(
        "a shot", [&] { return requests_->shots.size() > before; }, 2);
    Release();
    const Ref<Bullet> bullet = BulletSpawn::Instance()->FindBulletById(requests_->bullets.back()->BulletId());
    if (!bullet) throw Stuck("the shot has no bullet object");
    return bullet->GetNode();
  }

  // The own seat, with fish 7 and 8 in one place before it.
  FishingSiteCtrl& SeatBeforeTwoFish() {
    Seat(0, kOwnUser);
    FishingSiteCtrl& seat = SeatFor(module_->Playerself());
    AddFish(7, kClown, kStand);
    AddFish(8, kClown, kStand);
    Pass(0.1);
    return seat;
  }

  // A shot of the seat locked on that fish.
  RoomBulletPtr ShootLockedOn(FishingSiteCtrl& seat, int32_t lock) {
    RoomBulletPtr shot = controller_->CreateVirtualBulletForPlayerSelf(
        static_cast<int32_t>(seat.GetCannoCtrl(0)->shoot_angle), lock, false, 0);
    if (!shot || shot->LockFishId() != lock) throw Stuck("no shot locked on the fish");
    return shot;
  }

  void AwaitHit(const RoomBulletPtr& shot) {
    Await(
        "the hit", [&] { return !shot->waiting_hit_fish_list.empty(); }, 3);
  }

  // The barrel's muzzle lies on its axis, and the bullet leaves from the muzzle towards the press.
  void ExpectShotFromTheMuzzle(FishingSiteCtrl& seat, const Node& bullet, Vec2 pressed) {
    CannonCtrl& cannon = *seat.GetCannoCtrl(0);
    const Vec2 foot = ScreenOf(*cannon.Model());
    const Vec2 muzzle = ScreenOf(*cannon.FireLocate());
    EXPECT_NEAR(std::remainder(DirectionOf(foot, muzzle) - (cannon.Model()->Angle() + 90), 360.0), 0, 0.01);
    EXPECT_NEAR(std::remainder(DirectionOf(foot, muzzle) - DirectionOf(foot, pressed), 360.0), 0, 0.6);
    const RoomBulletPtr model = requests_->bullets.back();
    EXPECT_NEAR(model->PathNodes().front().start_position.x, muzzle.x, 0.5);
    EXPECT_NEAR(model->PathNodes().front().start_position.y, muzzle.y, 0.5);
    EXPECT_NEAR(glm::distance(ScreenOf(bullet), muzzle), 0, 30);
  }
};

TEST_F(Shooting, APressFiresFromTheNearSeatsMuzzleAndTheBulletReboundsOffTheWall) {
  FishingSiteCtrl& seat = SeatFor(Seat(0, kOwnUser));
  const Vec2 pressed(1800, 400);
  Node& bullet = FireAt(pressed);
  ExpectShotFromTheMuzzle(seat, bullet, pressed);
  EXPECT_EQ(requests_->shots.back(), static_cast<int32_t>(seat.GetCannoCtrl(0)->shoot_angle));
  // Out to the right wall, and back.
  float furthest = 0;
  bool came_back = false;
  for (int frame = 0; frame < 240 && !came_back; ++frame) {
    Step();
    const float x = ScreenOf(bullet).x;
    furthest = std::max(furthest, x);
    came_back = furthest > 1850 && x < furthest - 100;
  }
  EXPECT_TRUE(came_back) << furthest;
  Screenshot("room_scene_near_seat_shot");
}

// A tap quicker than a frame is over before the seat's update looks at the pointer: it still fires once, towards
// where it was.
TEST_F(Shooting, ATapWithinOneFrameFiresOnce) {
  FishingSiteCtrl& seat = SeatFor(Seat(0, kOwnUser));
  const Vec2 tapped(1500, 300);
  Press(tapped);
  Release();
  StepFrames(20);
  ASSERT_EQ(requests_->shots.size(), 1u);
  const Ref<Bullet> bullet = BulletSpawn::Instance()->FindBulletById(requests_->bullets.back()->BulletId());
  ASSERT_TRUE(bullet);
  CannonCtrl& cannon = *seat.GetCannoCtrl(0);
  EXPECT_NEAR(std::remainder(DirectionOf(ScreenOf(*cannon.Model()), ScreenOf(*cannon.FireLocate())) -
                                 DirectionOf(ScreenOf(*cannon.Model()), tapped),
                             360.0),
              0, 0.6);
}

TEST_F(Shooting, FromAFarServerSeatTheOwnSeatStillFiresTowardsThePress) {
  // The own player at server seat 2 sees the table turned: the seat is drawn at the bottom all the same.
  FishingSiteCtrl& seat = SeatFor(Seat(2, kOwnUser));
  ASSERT_TRUE(module_->Seats().IsServerSeatNegative());
  const Vec2 pressed(300, 700);
  Node& bullet = FireAt(pressed);
  ExpectShotFromTheMuzzle(seat, bullet, pressed);
  const Vec2 start = ScreenOf(bullet);
  StepFrames(10);
  EXPECT_NEAR(std::remainder(DirectionOf(start, ScreenOf(bullet)) - DirectionOf(start, pressed), 360.0), 0, 1.5);
}

TEST_F(Shooting, AnotherPlayersShotLeavesTheMuzzleOfTheTurnedSeatAcrossTheTable) {
  Seat(2, kOwnUser);
  // Server seat 0 is across the table from server seat 2: client seat 2, whose template is turned.
  FishingSiteCtrl& far = SeatFor(Seat(0, kShooterUser));
  EXPECT_EQ(far.room_player->GetClientSeat(), 2);
  kxproto::CLFRShootNtf notice{};
  notice.seat_id = 0;
  notice.bullet_id = 501;
  notice.angle = 60;
  controller_->ProcessShootNtf(notice);
  const Ref<Bullet> bullet = BulletSpawn::Instance()->FindBulletById(501);
  ASSERT_TRUE(bullet);
  CannonCtrl& cannon = *far.GetCannoCtrl(0);
  const Vec2 foot = ScreenOf(*cannon.Model());
  const Vec2 muzzle = ScreenOf(*cannon.FireLocate());
  // Its own 60 degrees, seen turned: down and to the left.
  EXPECT_NEAR(std::remainder(DirectionOf(foot, muzzle) - 240, 360.0), 0, 0.01);
  const Vec2 start = ScreenOf(bullet->GetNode());
  EXPECT_NEAR(glm::distance(start, muzzle), 0, 30);
  StepFrames(10);
  EXPECT_NEAR(std::remainder(DirectionOf(start, ScreenOf(bullet->GetNode())) - 240, 360.0), 0, 1.5);
  Screenshot("room_scene_far_seat_shot");
}

TEST_F(Shooting, ABulletEnteringAFishReportsTheHitThroughTheRoom) {
  Seat(0, kOwnUser);
  FishingSiteCtrl& seat = SeatFor(module_->Playerself());
  AddFish(7, kClown, kStand);
  Pass(0.1);
  const Ref<FishBase> fish = Spawner().FindFishById(7);
  ASSERT_TRUE(fish);
  FireAt(ScreenOf(fish->GetNode()));
  const RoomBulletPtr shot = requests_->bullets.back();
  Await(
      "the hit", [&] { return !shot->waiting_hit_fish_list.empty(); }, 3);
  EXPECT_EQ(shot->waiting_hit_fish_list.front().first, 7);
  // The shoot reply gives the bullet its id and sends the hit that waited for it.
  kxproto::CLFRShootAck ack{};
  ack.bullet_id = 42;
  controller_->ProcessShootAck(ack, static_cast<int32_t>(seat.GetCannoCtrl(0)->shoot_angle), shot);
  EXPECT_EQ(outside_->sent, (std::vector<std::string>{"hit 42 7"}));
  EXPECT_FALSE(BulletSpawn::Instance()->FindBulletById(42));
}

// An unlocked bullet hits whichever live fish it enters, not only fish 1, the lowest number, which swims elsewhere; the
// own player's hit flashes the fish. A fish that is caught and plays its death is no target: a bullet flies through.
TEST_F(Shooting, AnUnlockedBulletHitsTheLiveFishItEntersAndPassesThroughADyingOne) {
  Seat(0, kOwnUser);
  SeatFor(module_->Playerself());
  AddFish(1, kClown, kLine);
  const RoomFishPtr target = AddFish(2, kClown, kStand);
  Pass(0.1);
  const Ref<FishBase> fish = Spawner().FindFishById(2);
  ASSERT_TRUE(fish);
  const ui::Sprite& body = fish->GetNode().FindDeep("body")->Require<ui::Sprite>();
  ASSERT_EQ(body.GetFloat(ui::Sprite::kHit), 0);
  const Vec2 at = ScreenOf(fish->GetNode());
  FireAt(at);
  const RoomBulletPtr shot = requests_->bullets.back();
  AwaitHit(shot);
  EXPECT_EQ(shot->waiting_hit_fish_list.front().first, 2);
  EXPECT_EQ(body.GetFloat(ui::Sprite::kHit), 1);

  Pass(0.3);
  module_->RemoveFish({.Fish = target, .DeltaGold = 20, .Player = module_->Playerself()}, FishRemoveReason::Expired);
  Step();
  ASSERT_TRUE(fish->GetNode().ActiveSelf()) << "the death plays";
  FireAt(at);
  const RoomBulletPtr through = requests_->bullets.back();
  const Ref<Bullet> object = BulletSpawn::Instance()->FindBulletById(through->BulletId());
  ASSERT_TRUE(object);
  Await(
      "the bullet at the dying fish", [&] { return glm::distance(ScreenOf(object->GetNode()), at) < 20; }, 1.5);
  EXPECT_TRUE(fish->GetNode().ActiveSelf()) << "the death still plays";
  StepFrames(3);
  EXPECT_EQ(body.GetFloat(ui::Sprite::kHit), 0) << "nor does it flash";
  EXPECT_TRUE(through->waiting_hit_fish_list.empty());
}

// A bullet's picture points the way it flies, and a penetrating bullet flies on while it is on the screen.
TEST_F(Shooting, ABulletPointsTheWayItFliesAndAPenetratingOneFliesOn) {
  FishingSiteCtrl& seat = SeatFor(Seat(0, kOwnUser));
  for (const bool penetrating : {false, true}) {
    SCOPED_TRACE(penetrating);
    const RoomBulletPtr shot = controller_->CreateVirtualBulletForPlayerSelf(
        static_cast<int32_t>(seat.GetCannoCtrl(0)->shoot_angle) - 30, 0, penetrating, 0);
    ASSERT_TRUE(shot);
    const Ref<Bullet> object = BulletSpawn::Instance()->FindBulletById(shot->BulletId());
    ASSERT_TRUE(object);
    StepFrames(2);
    const Vec2 from = ScreenOf(object->GetNode());
    StepFrames(3);
    const Vec2 to = ScreenOf(object->GetNode());
    ASSERT_GT(glm::distance(from, to), 5);
    EXPECT_NEAR(std::remainder(DirectionOf(from, to) - (object->GetNode().Angle() + Bullet::kRestAngle), 360.0), 0, 1);
    Pass(0.5);
    EXPECT_TRUE(BulletSpawn::Instance()->FindBulletById(shot->BulletId()));
    EXPECT_TRUE(SceneLookup().IsBulletOnScreen(shot->BulletId()));
    EXPECT_FALSE(SceneLookup().IsBulletOnScreen(shot->BulletId() + 1000));
    module_->RemoveBullet(shot->BulletId(), false);
  }
}

// Two fish in one place, so that a bullet enters both in one step: a locked bullet hits its own alone, whichever of
// the two it meets first.
TEST_F(Shooting, ALockedBulletPassesTheOtherFishAndHitsItsOwn) {
  FishingSiteCtrl& seat = SeatBeforeTwoFish();
  for (const int32_t lock : {7, 8}) {
    const RoomBulletPtr shot = ShootLockedOn(seat, lock);
    AwaitHit(shot);
    ASSERT_EQ(shot->waiting_hit_fish_list.size(), 1u) << lock;
    EXPECT_EQ(shot->waiting_hit_fish_list.front().first, lock);
  }
}

// A bullet whose fish goes in mid-flight flies on as it was launched, and hits the next fish it enters: here the other
// of the two, which stands where the barrel aimed.
TEST_F(Shooting, ABulletWhoseLockedFishGoesHitsTheNextFishItEnters) {
  FishingSiteCtrl& seat = SeatBeforeTwoFish();
  FireAt(ScreenOf(Spawner().FindFishById(7)->GetNode()));
  AwaitHit(requests_->bullets.back());
  Pass(0.3);
  const RoomBulletPtr shot = ShootLockedOn(seat, 7);
  StepFrames(2);
  ASSERT_TRUE(shot->waiting_hit_fish_list.empty());
  module_->RemoveFish(module_->GetFishById(7), FishRemoveReason::Expired);
  AwaitHit(shot);
  EXPECT_EQ(shot->waiting_hit_fish_list.front().first, 8);
}

// A bullet object goes back to its pool after its hit and comes out again for the next shot: the fish that its last
// lock let it hear are not all that the next one hears.
TEST_F(Shooting, ABulletTakenAgainFromThePoolHearsWhatItsNewShotMayHit) {
  FishingSiteCtrl& seat = SeatBeforeTwoFish();
  const RoomBulletPtr locked = ShootLockedOn(seat, 7);
  const Ref<Bullet> first = BulletSpawn::Instance()->FindBulletById(locked->BulletId());
  ASSERT_TRUE(first);
  AwaitHit(locked);
  ASSERT_EQ(locked->waiting_hit_fish_list.front().first, 7);
  module_->RemoveFish(module_->GetFishById(7), FishRemoveReason::Expired);
  Pass(0.1);
  ASSERT_FALSE(Spawner().FindFishById(7));
  Node& bullet = FireAt(ScreenOf(Spawner().FindFishById(8)->GetNode()));
  EXPECT_EQ(&bullet, &first->GetNode()) << "the pool gave out another object";
  const RoomBulletPtr shot = requests_->bullets.back();
  ASSERT_EQ(shot->LockFishId(), 0);
  AwaitHit(shot);
  EXPECT_EQ(shot->waiting_hit_fish_list.front().first, 8);
}

// The shoot reply renumbers a bullet in flight: its object goes by the new id from then on, and is gone with it.
TEST_F(Shooting, ARenumberedBulletIsFoundByItsNewIdAlone) {
  FishingSiteCtrl& seat = SeatFor(Seat(0, kOwnUser));
  Node& bullet = FireAt({1800, 400});
  const RoomBulletPtr shot = requests_->bullets.back();
  const int32_t first_id = shot->BulletId();
  kxproto::CLFRShootAck ack{};
  ack.bullet_id = 43;
  controller_->ProcessShootAck(ack, static_cast<int32_t>(seat.GetCannoCtrl(0)->shoot_angle), shot);
  ASSERT_EQ(shot->BulletId(), 43);
  const Ref<Bullet> object = BulletSpawn::Instance()->FindBulletById(43);
  ASSERT_TRUE(object);
  EXPECT_EQ(&object->GetNode(), &bullet);
  EXPECT_EQ(object->BulletId(), 43);
  EXPECT_FALSE(BulletSpawn::Instance()->FindBulletById(first_id));
  EXPECT_TRUE(module_->RemoveBullet(43, false));
  EXPECT_FALSE(BulletSpawn::Instance()->FindBulletById(43));
  EXPECT_FALSE(bullet.ActiveSelf()) << "the renumbered bullet went back to its pool";
}

TEST_F(Shooting, AWidgetTakesThePressAndNothingIsFired) {
  SeatFor(Seat(0, kOwnUser));
  Tap("btnAdd");
  StepFrames(20);
  EXPECT_TRUE(requests_->shots.empty());
  // The shot interval holds while the press does.
  Press({960, 800});
  Pass(1);
  Release();
  EXPECT_GE(requests_->shots.size(), 4u);
  EXPECT_LE(requests_->shots.size(), 6u);
}

// The barrel's kick moves it back along its mount and squashes it; cleaning the cannon, or changing the gun, in the
// middle of it leaves a barrel where its template stands it.
TEST_F(Shooting, AGunChangeOrACleanMidFireLeavesTheBarrelInItsRestPose) {
  const RoomPlayerPtr player = Seat(0, kOwnUser);
  FishingSiteCtrl& seat = SeatFor(player);
  // Where the barrel's pivot and a corner of its picture stand in the world, which its clips' moves and scales change.
  const auto pose_of = [](const Node& model) {
    const Node& barrel = model.Child("barrel");
    return std::pair(barrel.LocalToWorld({0, 0}), barrel.LocalToWorld({50, 80}));
  };
  const auto pose = [&] { return pose_of(*seat.GetCannoCtrl(0)->Model()); };
  // A barrel of the seat's gun that has never played a frame, placed alike.
  const auto rest = [&] {
    const Node& model = *seat.GetCannoCtrl(0)->Model();
    const std::string name = model.Name().substr(0, model.Name().find('('));
    const Ref<Node> unfired = Resources().LoadInstance("Canno/" + name, model.Parent().Get());
    if (!unfired) throw Stuck("no barrel " + name);
    unfired->SetLocalScale(model.LocalScale());
    unfired->SetLocalPosition(model.LocalPosition());
    unfired->SetLocalEuler(model.LocalEuler());
    const auto standing = pose_of(*unfired);
    unfired->Destroy();
    return standing;
  };
  const auto expect_near = [](std::pair<Vec2, Vec2> actual, std::pair<Vec2, Vec2> expected) {
    EXPECT_LT(glm::distance(actual.first, expected.first), 1e-4f);
    EXPECT_LT(glm::distance(actual.second, expected.second), 1e-4f);
  };

  seat.Fire();
  Step(0.05f);
  ASSERT_GT(glm::distance(pose().first, rest().first), 0.01f);
  seat.GetCannoCtrl(0)->CleanAnimation();
  expect_near(pose(), rest());
  Step(1);
  expect_near(pose(), rest());

  // A shot in the middle of another kicks again from the rest pose.
  seat.Fire();
  Step(0.05f);
  const auto kicked = pose();
  seat.Fire();
  Step(0.05f);
  expect_near(pose(), kicked);

  const Ref<Node> old_model = seat.GetCannoCtrl(0)->Model();
  player->SwitchGun(2);
  Step();
  EXPECT_FALSE(old_model);
  ASSERT_NE(seat.GetCannoCtrl(0), nullptr);
  const Node& model = *seat.GetCannoCtrl(0)->Model();
  EXPECT_EQ(model.Name(), "Canno_01(Clone)");
  EXPECT_EQ(model.ChildAt(0).Require<ClipPlayer>().CurrentClip(), "paotai_idle");
  EXPECT_LT(glm::distance(pose().first, rest().first), 1e-4f);
}

TEST_F(Shooting, PartsBarrelsAndRatesThatAreNotThereAreIgnored) {
  FishingSiteCtrl& seat = SeatFor(Seat(0, kOwnUser));
  EXPECT_EQ(seat.GetCannoCtrl(1), nullptr);
  EXPECT_EQ(seat.GetCannoCtrl(-1), nullptr);
  // A rage factor of 0 in the table leaves the shot interval finite.
  TItem rage{};
  rage.Effect = EnumItemEffectType::Rage;
  seat.UseItem(rage, 1000);
  Step();
  EXPECT_EQ(seat.bullet_shoot_cd, FishingSiteCtrl::kToSecond);
  // A gun value of 0 divides nothing: the shot is judged by the money alone.
  seat.room_player->gun_value = 0;
  int32_t count = 0;
  EXPECT_TRUE(static_cast<FishingSiteSelf&>(seat).OnAutoReduceMult(1, count));
  EXPECT_EQ(count, 1);
}

}  // namespace
}  // namespace coral::test

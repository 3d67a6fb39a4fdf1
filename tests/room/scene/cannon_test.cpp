#include <gtest/gtest.h>

#include <cmath>

#include "engine/screen.h"
#include "room/model/fish_events.h"
#include "room/model/room_player.h"
#include "room/scene/cannon_ctrl.h"
#include "room/scene/fishing_site_self.h"
#include "tests/room/scene/scene_fixture.h"

namespace coral::test {
namespace {

constexpr int32_t kNeighbourUser = 1'000'003;

// How far the barrel's axis, from its foot out through its muzzle, turns from the line from its foot to the point.
double OffAim(const CannonCtrl& cannon, Vec2 point) {
  const Vec2 foot = ScreenOf(*cannon.Model());
  return std::remainder(DirectionOf(foot, ScreenOf(*cannon.FireLocate())) - DirectionOf(foot, point), 360.0);
}

class Cannons : public SceneTest {
 protected:
  static TItem ItemOf(EnumItemEffectType effect) {
    TItem item{};
    item.Effect = effect;
    return item;
  }
  Vec2 FishOnScreen(int32_t id) {
    const Ref<FishBase> fish = Spawner().FindFishById(id);
    if (!fish) throw Stuck("no fish object");
    return ScreenOf(fish->GetNode());
  }
};

// Another player's lock turns the barrel of that player's seat to the fish, whatever angle came with it, on a seat
// beside the own one and on a seat across the table, which is drawn turned.
TEST_F(Cannons, AnotherSeatsBarrelTurnsToTheFishItsPlayerLocksOn) {
  struct Case {
    int32_t own_seat;
    int32_t other_seat;
  };
  for (const Case c : {Case{0, 1}, Case{2, 0}}) {
    SCOPED_TRACE(c.other_seat);
    Seat(c.own_seat, kOwnUser);
    const RoomPlayerPtr other = Seat(c.other_seat, kNeighbourUser);
    FishingSiteCtrl& seat = SeatFor(other);
    AddFish(7, kClown, kStand);
    Pass(0.1);
    CannonCtrl& cannon = *seat.GetCannoCtrl(0);
    EXPECT_EQ(cannon.Model()->LocalPosition(), Vec3(0, CannonCtrl::kRaise, 0));
    other->SetRotationAngle({30}, {7});
    EXPECT_NEAR(OffAim(cannon, FishOnScreen(7)), 0, 0.6);
    // A fish that is not there leaves the barrel at the angle its player sent.
    other->SetRotationAngle({150}, {99});
    EXPECT_EQ(cannon.shoot_angle, 150);
    module_->RemoveFish(module_->GetFishById(7), FishRemoveReason::Expired);
    module_->RemovePlayerBySeat(c.other_seat);
    module_->RemovePlayerBySeat(c.own_seat);
    Pass(0.2);
  }
}

// The own seat's lock: the marker stands on the locked fish with the fish mark, the barrel fires at it, and once the
// fish has gone the marker goes and the barrel fires on along where it pointed. A clone hides the main barrel, and
// its marker with it.
TEST_F(Cannons, TheLockMarkerFollowsItsFishAndGoesWhenTheFishOrItsBarrelDoes) {
  FishingSiteCtrl& seat = SeatFor(Seat(0, kOwnUser));
  CannonCtrl& main = *seat.GetCannoCtrl(0);
  // With nothing to lock on, the barrel fires straight on, up the screen.
  seat.UseItem(ItemOf(EnumItemEffectType::Lock), 30'000);
  Pass(0.3);
  ASSERT_FALSE(requests_->shots.empty());
  EXPECT_EQ(main.lock_fish_id, 0);
  for (const int32_t shot : requests_->shots) EXPECT_EQ(shot, 90);
  EXPECT_FALSE(main.LockMarker()->ActiveSelf());
  // Fish 1, the lowest id a fish may have.
  AddFish(1, kClown, kStand);
  Pass(0.5);
  ASSERT_EQ(main.lock_fish_id, 1);
  const Ref<Node> marker = main.LockMarker();
  ASSERT_TRUE(marker && marker->ActiveInHierarchy());
  EXPECT_NEAR(glm::distance(Vec2(marker->Position()), Vec2(Spawner().FindFishById(1)->GetNode().Position())), 0, 0.05);
  EXPECT_TRUE(marker->Child("lockFish").ActiveSelf());
  EXPECT_FALSE(marker->Child("lockBoss").ActiveSelf());
  ASSERT_FALSE(requests_->shots.empty());
  EXPECT_NEAR(OffAim(main, FishOnScreen(1)), 0, 0.6);
  EXPECT_EQ(requests_->shots.back(), static_cast<int32_t>(main.CalculateAngleDirection(FishOnScreen(1))));
  const int32_t at_fish = requests_->shots.back();

  module_->RemoveFish(module_->GetFishById(1), FishRemoveReason::Expired);
  Pass(0.1);
  EXPECT_FALSE(marker->ActiveSelf());
  requests_->shots.clear();
  Pass(0.5);
  ASSERT_FALSE(requests_->shots.empty());
  for (const int32_t shot : requests_->shots) EXPECT_EQ(shot, at_fish);

  AddFish(2, kClown, kStand);
  Pass(0.2);
  ASSERT_TRUE(marker->ActiveSelf());
  seat.UseItem(ItemOf(EnumItemEffectType::Cloned), 30'000);
  StepFrames(2);
  ASSERT_FALSE(main.Model()->ActiveSelf());
  EXPECT_FALSE(marker->ActiveSelf());
}

// A clone used while the lock runs takes the lock's place for good: once the clone ends, the main barrel fires
// unlocked, though the lock's own time has not run out.
TEST_F(Cannons, ACloneEndsTheLockItFindsRunning) {
  FishingSiteCtrl& seat = SeatFor(Seat(0, kOwnUser));
  AddFish(7, kClown, kStand);
  Pass(0.1);
  seat.UseItem(ItemOf(EnumItemEffectType::Lock), 30'000);
  Pass(0.2);
  ASSERT_EQ(requests_->bullets.back()->LockFishId(), 7);
  seat.UseItem(ItemOf(EnumItemEffectType::Cloned), 1'000);
  Pass(0.5);
  ASSERT_TRUE(seat.is_clone);
  Pass(1);
  ASSERT_FALSE(seat.is_clone);
  CannonCtrl& main = *seat.GetCannoCtrl(0);
  ASSERT_TRUE(main.Model()->ActiveSelf());
  EXPECT_FALSE(main.is_lock);
  const size_t before = requests_->bullets.size();
  Press({300, 700});
  Pass(0.5);
  Release();
  ASSERT_GT(requests_->bullets.size(), before);
  EXPECT_EQ(requests_->bullets.back()->LockFishId(), 0);
  EXPECT_FALSE(main.LockMarker()->ActiveSelf());
}

// A barrel may fire again from the millisecond its seat's interval ends, and not one before.
TEST_F(Cannons, ABarrelMayFireAgainAtTheMillisecondItsIntervalEnds) {
  FishingSiteCtrl& seat = SeatFor(Seat(0, kOwnUser));
  CannonCtrl& cannon = *seat.GetCannoCtrl(0);
  cannon.is_auto = true;
  const uint64_t now = time_helper::GetServerTimestamp();
  for (const auto& [since, fires] :
       {std::pair{seat.bullet_shoot_cd, true}, std::pair{seat.bullet_shoot_cd - 1, false}}) {
    seat.last_fire_timestamp = now - since;
    cannon.OnUpdate();
    EXPECT_EQ(cannon.is_fire, fires) << since;
  }
}

// The fire clip plays once, the rage plays it twice as fast, and the rage's end brings its pace back.
TEST_F(Cannons, TheFireClipPlaysOnceAtTheRagesPace) {
  FishingSiteCtrl& seat = SeatFor(Seat(0, kOwnUser));
  ClipPlayer& clip = seat.GetCannoCtrl(0)->Model()->ChildAt(0).Require<ClipPlayer>();
  const float length = clip.Length("paotai_act");
  ASSERT_GT(length, 0);
  seat.Fire();
  EXPECT_EQ(clip.CurrentClip(), "paotai_act");
  Pass(length * 2 + 0.1);
  EXPECT_FALSE(clip.CurrentClip() == "paotai_act" && clip.IsPlaying());
  TVIPHelper::LoadData({TVIP{.Level = 0, .VIPDivide = 2, .VIPRage = 2}});
  seat.UseItem(ItemOf(EnumItemEffectType::Rage), 1000);
  Step();
  EXPECT_EQ(clip.Speed(), 2);
  Pass(1.2);
  EXPECT_EQ(clip.Speed(), 1);
}

}  // namespace
}  // namespace coral::test

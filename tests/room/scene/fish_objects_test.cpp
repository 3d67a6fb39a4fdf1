#include <gtest/gtest.h>

#include "base/format.h"
#include "content/assets/object_pool_manager.h"
#include "engine/clip_player.h"
#include "engine/screen.h"
#include "engine/template.h"
#include "engine/widgets/sprite.h"
#include "framework/core/message_center.h"
#include "framework/core/time_helper.h"
#include "net/protocol/room/room_records.h"
#include "room/model/fish_events.h"
#include "room/model/functional_fish.h"
#include "room/scene/fish.h"
#include "room/scene/fish_normal.h"
#include "room/scene/fish_path_simulator.h"
#include "room/scene/fish_pose.h"
#include "room/scene/lightning_chain.h"
#include "room/scene/scene_lookup.h"
#include "room/scene/special_death.h"
#include "room/scene/special_deaths.h"
#include "tests/room/scene/scene_fixture.h"

namespace coral::test {
namespace {

// A kind of fish whose step counts its calls and may do something else meanwhile, once.
class CountedFish final : public FishBase {
 public:
  void RefreshPosition() override {}
  void Hit(bool /*is_player*/) override {}
  void OnUpdate() override {
    ++steps;
    if (then) std::exchange(then, {})();
  }

  int steps = 0;
  std::function<void()> then;
};

Quat Heading(Vec3 direction) {
  const float yaw = std::atan2(direction.x, direction.z);
  const float pitch = -std::atan2(direction.y, std::hypot(direction.x, direction.z));
  return glm::angleAxis(yaw, Vec3(0, 1, 0)) * glm::angleAxis(pitch, Vec3(1, 0, 0));
}

TEST(FlatPose, TheNoseDecidesThePicture) {
  struct Case {
    const char* what;
    Quat body;
    FishView view;
    bool mirrored;
    float angle;
  };
  const Case cases[] = {
      {"side, right", Heading({1, 0, 0}), FishView::Side, false, 0},
      {"side, left", Heading({-1, 0, 0}), FishView::Side, true, 0},
      {"side, up and right", Heading({1, 1, 0}), FishView::Side, false, 45},
      // Mirrored first, so the turn that lifts its nose is the other way.
      {"side, up and left", Heading({-1, 1, 0}), FishView::Side, true, -45},
      {"top, up", Heading({0, 1, 0}), FishView::Top, false, 90},
      {"top, down and left", Heading({-1, -1, 0}), FishView::Top, false, -135},
      {"upright, left", Heading({-1, 1, 0}), FishView::Upright, true, 0},
      {"upright, right", Heading({1, -1, 0}), FishView::Upright, false, 0},
      // Turned side-on by its row: yaw 150 shows the side facing right.
      {"side-on row, right", FishBodyRotation(1, 1, true, kNoRotation), FishView::Side, false, 0},
      {"side-on row, left", FishBodyRotation(1, 1, false, kNoRotation), FishView::Side, true, 0},
      {"facing the player", FishBodyRotation(2, 1, true, kNoRotation), FishView::Side, false, 0},
      // A room of the tilted view tips a side-on body 40 degrees about the screen's x: the side-on row, whose nose
      // points half right and 0.87 away, then dives atan2(-0.87 sin 40, 0.5) = 48.07 degrees; a row turned by its
      // path is tipped 20 degrees the other way, so that one swimming right and away dives
      // atan2(-0.71 sin 20, 0.71) = 18.88 degrees.
      {"side-on row, tilted room, right", FishBodyRotation(1, 2, true, kNoRotation), FishView::Side, false, -48.07f},
      {"side-on row, tilted room, left", FishBodyRotation(1, 2, false, kNoRotation), FishView::Side, true, 48.07f},
      {"path row, tilted room", FishBodyRotation(4, 2, true, Heading({1, 0, 1})), FishView::Side, false, -18.88f},
      {"path row, flat room", FishBodyRotation(4, 1, true, Heading({1, 0, 1})), FishView::Side, false, 0},
  };
  for (const Case& c : cases) {
    const FlatPose pose = FlatPoseOf(c.body, c.view);
    EXPECT_EQ(pose.mirrored, c.mirrored) << c.what;
    EXPECT_NEAR(pose.angle, c.angle, 0.01) << c.what;
  }
}

TEST_F(SceneTest, AFishFollowsItsModelFishAndIsDrawnFlat) {
  struct Case {
    int32_t config;
    int32_t path;
    bool mirrored;
    float angle;
  };
  // A ray seen from above turns to where it swims; a clownfish seen from the side mirrors; a jellyfish stays upright.
  const Case cases[] = {{kClown, kLine, false, 0},
                        {kClown, kBack, true, 0},
                        {kRay, kRise, false, 90},
                        {kRay, kBack, false, 180},
                        {kJelly, kBack, false, 0}};
  int32_t id = 0;
  for (const Case& c : cases) {
    const RoomFishPtr fish = AddFish(++id, c.config, c.path);
    ASSERT_TRUE(fish) << id;
    Pass(0.5);
    const Ref<FishBase> object = Spawner().FindFishById(id);
    ASSERT_TRUE(object) << id;
    const FishSnapshotInfo& snapshot = fish->SnapshotInfo();
    EXPECT_NEAR(object->GetNode().LocalPosition().x, snapshot.x, 0.01) << id;
    EXPECT_NEAR(object->GetNode().LocalPosition().y, snapshot.y, 0.01) << id;
    EXPECT_FLOAT_EQ(object->GetNode().LocalScale().x, snapshot.scale) << id;
    EXPECT_EQ(object->GetNode().Child("rotate").LocalScale().x < 0, c.mirrored) << id;
    const float turned = object->GetNode().LocalEuler().z;
    EXPECT_NEAR(std::remainder(turned - c.angle, 360.0f), 0, 0.5) << id;
  }
  Screenshot("room_scene_fish_poses");
}

TEST_F(SceneTest, AHitFlashesTheFishUntilAFifthOfASecondAfterTheLastOne) {
  AddFish(1, kClown, kLine);
  FishNormal& fish = Find("FishSpawn/Clownfish").Require<FishNormal>();
  const ui::Sprite& body = Find("FishSpawn/Clownfish/body").Require<ui::Sprite>();
  fish.Hit(true);
  EXPECT_EQ(body.GetFloat(ui::Sprite::kHit), 1);
  Pass(0.15);
  fish.Hit(true);
  Pass(0.15);
  EXPECT_EQ(body.GetFloat(ui::Sprite::kHit), 1);
  Pass(0.1);
  EXPECT_EQ(body.GetFloat(ui::Sprite::kHit), 0);
  // Another player's bullets shake it but do not light it.
  fish.Hit(false);
  EXPECT_EQ(body.GetFloat(ui::Sprite::kHit), 0);
}

TEST_F(SceneTest, AFrozenFishIsIcedAndStillUntilItsTimeRunsAgain) {
  const RoomFishPtr fish = AddFish(1, kClown, kLine);
  Pass(0.5);
  const Node& node = Find("FishSpawn/Clownfish");
  const ui::Sprite& body = node.Child("body").Require<ui::Sprite>();
  const ClipPlayer& clips = node.Require<ClipPlayer>();
  fish->AddTimeRate(time_helper::GetServerTimestamp(), 1000, 0, 1);
  Step();
  const float held_at = node.LocalPosition().x;
  EXPECT_EQ(body.GetFloat(ui::Sprite::kIce), 1);
  EXPECT_EQ(body.GetFloat(ui::Sprite::kFrost), 1);
  EXPECT_EQ(clips.Speed(), 0);
  Pass(0.5);
  EXPECT_NEAR(node.LocalPosition().x, held_at, 0.01);
  Pass(0.6);
  EXPECT_EQ(body.GetFloat(ui::Sprite::kIce), 0);
  EXPECT_EQ(clips.Speed(), 1);
  EXPECT_GT(node.LocalPosition().x, held_at);
}

TEST_F(SceneTest, ACaughtFishDiesForAWhileAndOneThatSwamOutGoesAtOnce) {
  const RoomFishPtr caught = AddFish(1, kClown, kLine);
  const RoomFishPtr gone = AddFish(2, kClown, kBack);
  const Ref<FishBase> caught_object = Spawner().FindFishById(1);
  const Ref<FishBase> gone_object = Spawner().FindFishById(2);
  ASSERT_TRUE(caught_object && gone_object);
  module_->RemoveFish(
      {.Fish = caught, .DeltaGold = 20, .Player = module_->Playerself() ? module_->Playerself() : Seat(0, kOwnUser)},
      FishRemoveReason::Expired);
  module_->RemoveFish(gone, FishRemoveReason::Expired);
  EXPECT_FALSE(Spawner().FindFishById(1));
  EXPECT_FALSE(Spawner().FindFishById(2));
  EXPECT_FALSE(caught_object->IsValid());
  Step();
  Step();
  EXPECT_FALSE(gone_object->GetNode().ActiveSelf());
  EXPECT_TRUE(caught_object->GetNode().ActiveSelf());
  // Its death plays: it shakes and, towards the end, fades.
  Pass(1.0);
  EXPECT_TRUE(caught_object->GetNode().ActiveSelf());
  EXPECT_LT(caught_object->GetNode().Alpha(), 1);
  Pass(0.25);
  EXPECT_FALSE(caught_object->GetNode().ActiveSelf()) << caught_object->IsListed();
  // The pool hands the object to the next fish, which starts alive and whole.
  AddFish(3, kClown, kLine);
  const Ref<FishBase> next = Spawner().FindFishById(3);
  ASSERT_TRUE(next);
  EXPECT_TRUE(next.Get() == caught_object.Get() || next.Get() == gone_object.Get());
  EXPECT_TRUE(next->IsValid());
  EXPECT_EQ(next->GetNode().Alpha(), 1);
}

TEST_F(SceneTest, ASpeciallyKilledFishKeepsItsObjectUntilTheRoomLetsItGo) {
  const RoomFishPtr fire = AddFish(1, kClown, kLine);
  const RoomFishPtr burnt = AddFish(2, kClown, kBack);
  const Ref<FishBase> burnt_object = Spawner().FindFishById(2);
  auto kill = std::make_shared<FunctionalFish>();
  kill->func_fish = fire;
  kill->related_fish = {burnt};
  kill->reason = special_deaths::kFire;
  kill->delay_time = 0.5f;
  Bus().SendMessage(msg_type::ROOM_FUNCTIONAL_REMOVE_FISH, {}, Value(kill));
  EXPECT_FALSE(Find("FishSpawn/Clownfish(Clone)").Name().empty());
  EXPECT_FALSE(burnt_object->IsValid());
  EXPECT_TRUE(Shown("EffectRoot/Eff_FireFish_die"));
  // Its removal has run out, but the room has not yet destroyed the fish: the object must serve no one else.
  Pass(1);
  EXPECT_TRUE(Spawner().FindFishById(2));
  EXPECT_TRUE(burnt_object->GetNode().ActiveSelf());
  AddFish(3, kClown, kLine);
  EXPECT_NE(Spawner().FindFishById(3).Get(), burnt_object.Get());
  // The room's destroy lets it go at once.
  module_->RemoveFish(burnt, FishRemoveReason::Expired);
  EXPECT_FALSE(burnt_object->GetNode().ActiveSelf());
  EXPECT_FALSE(Spawner().FindFishById(2));
}

TEST_F(SceneTest, ALightningKillGrowsABoltToEachStruckFishThatIsGoneAFrameAfterItArrives) {
  const RoomFishPtr lightning = AddFish(1, kClown, kStand);
  const RoomFishPtr first = AddFish(2, kClown, kLine);
  const RoomFishPtr second = AddFish(3, kClown, kRise);
  Pass(0.5);
  const Vec3 from = Spawner().FindFishById(1)->GetNode().Position();
  const Vec3 to_first = Spawner().FindFishById(2)->GetNode().Position();
  auto kill = std::make_shared<FunctionalFish>();
  kill->func_fish = lightning;
  kill->related_fish = {first, second};
  kill->reason = special_deaths::kLightning;
  kill->delay_time = 0.5f;
  Bus().SendMessage(msg_type::ROOM_FUNCTIONAL_REMOVE_FISH, {}, Value(kill));
  std::vector<Ref<LightningChain>> bolts = Spawner().EffectRoot().GetInChildren<LightningChain>();
  ASSERT_EQ(bolts.size(), 2u);
  Step();
  // Halfway, each bolt starts at the lightning fish and has not reached its fish.
  Pass(0.25);
  for (const Ref<LightningChain>& bolt : bolts) {
    ASSERT_TRUE(bolt && bolt->IsActive());
    EXPECT_NEAR(glm::distance(bolt->Drawn().front(), from), 0, 1e-3);
  }
  EXPECT_GT(glm::distance(bolts[0]->Drawn().back(), to_first), 1);
  Screenshot("room_scene_lightning");
  // Each reaches its fish as the kill ends, is whole for a frame and then goes back to the pool.
  for (int frame = 0; frame < 60 && bolts[0]->IsActive(); ++frame) Step();
  EXPECT_FALSE(bolts[0]->IsActive());
  EXPECT_NEAR(glm::distance(bolts[0]->Drawn().back(), to_first), 0, 1e-3);
  EXPECT_TRUE(bolts[0]->GetNode().ActiveSelf());
  StepFrames(2);
  EXPECT_FALSE(bolts[0]->GetNode().ActiveSelf());
}

// A bolt of three points crosses the first segment, then the second, each drawn from its start to where the bolt's
// head is with a kink at its middle that moves every frame; whole at the last point, it stays a frame and goes back to
// the pool. A bolt that takes no time, or less, is whole at once, and one of a single point goes at once.
TEST_F(SceneTest, ABoltCrossesItsSegmentsInTurnWithAFlickeringKinkInEach) {
  const auto near = [](Vec3 a, Vec3 b, float within) {
    return std::abs(a.x - b.x) <= within && std::abs(a.y - b.y) <= within;
  };
  const Vec3 p0(0, 0, 0);
  const Vec3 p1(100, 0, 0);
  const Vec3 p2(100, 100, 0);
  const Ref<Node> node = Pools().Spawn("Effect/Eff_Lightning", Spawner().EffectRoot());
  ASSERT_TRUE(node);
  LightningChain& bolt = node->GetOrAdd<LightningChain>();
  bolt.Play({p0, p1, p2}, 1);
  // How far the kinks have strayed from their middles along each axis.
  Vec2 reach(0);
  const auto look = [&](const std::vector<Vec3>& corners, float head_within) {
    const std::vector<Vec3>& drawn = bolt.Drawn();
    // Each segment is its start twice over and its kink; the head ends the line.
    ASSERT_EQ(drawn.size(), 1 + 3 * (corners.size() - 1));
    for (size_t corner = 0; corner < corners.size(); ++corner) {
      EXPECT_TRUE(near(drawn[corner * 3], corners[corner], corner + 1 < corners.size() ? 1e-3f : head_within))
          << corner;
    }
    for (size_t segment = 1; segment < corners.size(); ++segment) {
      const Vec3 middle = (drawn[segment * 3 - 3] + drawn[segment * 3]) * 0.5f;
      const Vec3 kink = drawn[segment * 3 - 1];
      EXPECT_TRUE(near(kink, middle, LightningChain::kDisplacement / 2)) << segment;
      reach = glm::max(reach, glm::abs(Vec2(kink - middle)));
    }
  };
  // The head moves a sixtieth of a segment a frame, so it is placed to within two units.
  Pass(0.5);
  look({p0, {50, 0, 0}}, 2);
  EXPECT_TRUE(bolt.IsActive());
  // The first segment's kink is drawn anew each frame: over half a second it strays near as far as it may on each
  // axis.
  for (int frame = 0; frame < 30; ++frame) {
    Step();
    const std::vector<Vec3>& drawn = bolt.Drawn();
    ASSERT_GE(drawn.size(), 4u);
    reach = glm::max(reach, glm::abs(Vec2(drawn[2] - (drawn[0] + drawn[3]) * 0.5f)));
  }
  Pass(0.25);
  look({p0, p1, {100, 25, 0}}, 2);
  EXPECT_TRUE(bolt.IsActive());
  for (int frame = 0; frame < 60 && bolt.IsActive(); ++frame) Step();
  EXPECT_FALSE(bolt.IsActive());
  look({p0, p1, p2}, 1e-3f);
  EXPECT_GT(reach.x, LightningChain::kDisplacement / 4);
  EXPECT_GT(reach.y, LightningChain::kDisplacement / 4);
  EXPECT_TRUE(node->ActiveSelf());
  StepFrames(2);
  EXPECT_FALSE(node->ActiveSelf());

  // Taken again from the pool, it starts its new flight from its first point.
  const Ref<Node> again = Pools().Spawn("Effect/Eff_Lightning", Spawner().EffectRoot());
  ASSERT_EQ(again.Get(), node.Get());
  bolt.Play({p0, p1, p2}, 1);
  Pass(0.5);
  look({p0, {50, 0, 0}}, 2);
  StepFrames(70);

  for (const float each : {0.0f, -1.0f}) {
    SCOPED_TRACE(each);
    const Ref<Node> at_once = Pools().Spawn("Effect/Eff_Lightning", Spawner().EffectRoot());
    LightningChain& whole = at_once->GetOrAdd<LightningChain>();
    whole.Play({p0, p1}, each);
    Step();
    ASSERT_FALSE(whole.Drawn().empty());
    EXPECT_TRUE(near(whole.Drawn().back(), p1, 1e-3f));
    EXPECT_FALSE(whole.IsActive());
  }

  const Ref<Node> lone = Pools().Spawn("Effect/Eff_Lightning", Spawner().EffectRoot());
  LightningChain& point = lone->GetOrAdd<LightningChain>();
  point.Play({p0}, 1);
  EXPECT_FALSE(point.IsActive());
  Step();
  EXPECT_TRUE(point.Drawn().empty()) << "nothing of the pooled bolt's last line, nor past its one point";
  Step();
  EXPECT_FALSE(lone->ActiveSelf());
}

TEST_F(SceneTest, AGroupFishShowsItsKindsGroupWithOneBoxAroundIt) {
  TFishHelper::LoadData({TFish{.Id = kClown, .FishType = EnumFishType::Small, .Model = "Clownfish", .Radius = 1}});
  const uint64_t now = time_helper::GetServerTimestamp();
  kxproto::CLFRFishAppearInfo info{};
  info.fish_id = 5;
  info.config_id = kClown;
  info.path_id = kStand;
  info.start_time = now;
  info.stop_time = now + 20'000;
  info.is_multiple_group = 1;
  module_->AddFish(info);
  Step();
  const Ref<FishBase> group = Spawner().FindFishById(5);
  ASSERT_TRUE(group);
  EXPECT_EQ(group->GetNode().Name(), "Clownfish_Multiple(Clone)");
  // Each box entered is a paid hit for a penetrating bullet: the group is one fish and has one.
  EXPECT_EQ(group->Colliders().size(), 1u);
  const Ref<FishBase> single = Spawner().FindFishById(AddFish(6, kClown, kLine)->fish_id);
  ASSERT_TRUE(single);
  EXPECT_EQ(group->GetNode().GetInChildren<ui::Sprite>().size(),
            3 * single->GetNode().GetInChildren<ui::Sprite>().size());
  Screenshot("room_scene_fish_group");
}

TEST_F(SceneTest, AFishThatLeftDuringItsCreationDelayGetsNoObject) {
  const RoomFishPtr late = AddFish(1, kLate, kLine);
  const RoomFishPtr stays = AddFish(2, kLate, kLine);
  ASSERT_TRUE(late && stays);
  EXPECT_FALSE(Spawner().FindFishById(1));
  module_->RemoveFish(late, FishRemoveReason::Expired);
  Pass(0.6);
  EXPECT_FALSE(Spawner().FindFishById(1));
  EXPECT_TRUE(Spawner().FindFishById(2));
  // A delay list of one element names only the notice's delay: the object comes at once.
  AddFish(3, kOneDelay, kLine);
  EXPECT_TRUE(Spawner().FindFishById(3));
}

TEST_F(SceneTest, LookupsByRadiusAndForAFishThatIsNotThere) {
  AddFish(1, kClown, kStand);
  AddFish(2, kClown, kStand);
  AddFish(3, kClown, kLine);
  EXPECT_EQ(Spawner().FindFishByRadius(1, 1), (std::vector<int32_t>{1, 2}));
  EXPECT_TRUE(Spawner().FindFishByRadius(99, 10).empty());
  EXPECT_FALSE(Spawner().FindFishById(-1));
  // A fish of no row has no template: nothing is shown, and nothing breaks.
  kxproto::CLFRFishAppearInfo info{};
  info.fish_id = 4;
  info.config_id = 777;
  info.path_id = kLine;
  info.start_time = time_helper::GetServerTimestamp();
  info.stop_time = info.start_time + 5000;
  ExpectError("777");
  module_->AddFish(info);
  Step();
  EXPECT_FALSE(Spawner().FindFishById(4));
}

TEST_F(SceneTest, AFishUnderTheWindowsInsetsIsOffScreenForEveryTargetChoice) {
  AddFish(1, kClown, kStand);
  Step();
  const Ref<FishBase> fish = Spawner().FindFishById(1);
  ASSERT_TRUE(fish);
  SceneLookup lookup;
  struct Case {
    int width;
    int height;
    screen::Insets insets;
    bool on_screen;
  };
  // The fish stands 600 units right of the stage's middle and 100 below it: on the canvas, 787.5 right of the middle at
  // 21:9 and 450 at 4:3.
  const Case cases[] = {
      {1920, 1080, {}, true},
      {1920, 1080, {.right = 300}, true},
      {1920, 1080, {.right = 400}, false},  // a notch on the right covers it
      {1920, 1080, {.bottom = 450}, false},
      {2520, 1080, {.right = 400}, true},  // the wider canvas keeps it clear of the same notch
      {2520, 1080, {.right = 700}, false},
      {1024, 768, {.right = 180}, true},  // 1440 wide: 270 units to the edge, 192 pixels
      {1024, 768, {.right = 200}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Format("{0}x{1} right {2} bottom {3}", c.width, c.height, c.insets.right, c.insets.bottom));
    ResizeWindow(c.width, c.height);
    screen::SetSafeArea(c.insets);
    EXPECT_EQ(fish->CheckOutOfScreen(), c.on_screen);
    ASSERT_TRUE(lookup.FindFishById(1));
    EXPECT_EQ(lookup.FindFishById(1)->on_screen, c.on_screen) << "the room's own target choice agrees";
  }
}

// The sea is stretched over the canvas as the window shapes it, the world boss's round with it: a fish is born and
// dies beyond the real edges, it is on screen for every target choice exactly while it is within the stage's edges,
// it faces the way it swims, and at 16:9 it swims where the stage puts it.
TEST_F(SceneTest, AFishSwimsFromBeyondOneRealEdgeToBeyondTheOtherAtEveryShape) {
  constexpr int32_t kSideOn = 60;  // a bonus fish, turned side-on by its row, by the way it swims
  constexpr int32_t kPlain = 61;   // the same but of a kind that is no bonus
  TFishHelper::LoadData({TFish{.Id = kSideOn,
                               .FishType = EnumFishType::Gold,
                               .Model = "Clownfish",
                               .Rotate = 1,
                               .ViewFloor = 1,
                               .Radius = 1},
                         TFish{.Id = kPlain,
                               .FishType = EnumFishType::Small,
                               .Model = "Clownfish",
                               .Rotate = 1,
                               .ViewFloor = 1,
                               .Radius = 1}});
  TFishBossHelper::LoadData(TableOf<TFishBoss>("FishBoss.json"));
  kxproto::CLFRBossAppearInfo dragon{.config_id = 1, .left_blood = 100};
  dragon.start_time = time_helper::GetServerTimestamp();
  dragon.stop_time = dragon.start_time + 600'000;
  module_->AddBoss(dragon);
  struct Case {
    int width;
    int height;
    float stretch;  // canvas units per stage unit across; up and down it is 1 at every landscape shape
  };
  const Case cases[] = {
      {1024, 768, 0.75f}, {1280, 720, 1}, {1920, 1080, 1}, {2400, 1080, 1.25f}, {2520, 1080, 1.3125f}};
  SceneLookup lookup;
  int32_t id = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(Format("{0}x{1}", c.width, c.height));
    ResizeWindow(c.width, c.height);
    ASSERT_FLOAT_EQ(screen::Size().x, 1920 * c.stretch);
    // From 1000 left of the stage's middle to 1000 right of it, 40 beyond each of its edges, in 10 s.
    const RoomFishPtr fish = AddFish(++id, kSideOn, kLine, 10);
    // Beside it all the while, a fish that is no bonus fish, which the bonus fish's lookup passes over.
    const RoomFishPtr plain = AddFish(100 + id, kPlain, kLine, 10);
    const Ref<FishBase> object = Spawner().FindFishById(id);
    ASSERT_TRUE(object);
    const Node& node = object->GetNode();
    // Stage x of the fish at each moment looked at, 0.1 s to 9.9 s into its life: on screen from -960 to 960.
    for (const double at : {0.1, 0.3, 5.0, 9.7, 9.9}) {
      Pass(at - static_cast<double>(fish->GetLifePercent(time_helper::GetServerTimestamp())) * 10);
      const FishSnapshotInfo& snapshot = fish->SnapshotInfo();
      SCOPED_TRACE(Format("{0} s, stage x {1}", at, snapshot.x));
      EXPECT_NEAR(node.LocalPosition().x, snapshot.x * c.stretch, 0.01);
      const bool within = std::abs(snapshot.x) < 960;
      EXPECT_EQ(screen::Contains(screen::FromWorld(Vec2(node.Position()))), within);
      EXPECT_EQ(object->CheckOutOfScreen(), within);
      ASSERT_TRUE(lookup.FindFishById(id));
      EXPECT_EQ(lookup.FindFishById(id)->on_screen, within) << "the room's own target choice agrees";
      EXPECT_EQ(lookup.BonusFishOnScreen(), within ? std::vector<int32_t>{id} : std::vector<int32_t>{});
      EXPECT_GT(node.Child("rotate").LocalScale().x, 0) << "it faces right, the way it swims";
      if (at == 0.3) Screenshot(Format("room_scene_fish_entering_{0}x{1}", c.width, c.height));
    }
    const Ref<FishBase> boss = Spawner().FindFishById(-1);
    ASSERT_TRUE(boss);
    EXPECT_NEAR(boss->GetNode().LocalPosition().x, module_->GetBoss()->SnapshotInfo().x * c.stretch, 0.01);
    module_->RemoveFish(fish, FishRemoveReason::Expired);
    module_->RemoveFish(plain, FishRemoveReason::Expired);
    Step();
  }
}

TEST_F(SceneTest, AnObjectIsFoundByItsIdWhateverOrderTheIdsCameInUntilItsFishGoes) {
  for (const int32_t id : {5, 2, 9, 7}) AddFish(id, kClown, kLine);
  module_->RemoveFish(module_->GetFishById(2), FishRemoveReason::Expired);
  module_->RemoveFish(module_->GetFishById(9), FishRemoveReason::Expired);
  Step();
  for (const int32_t id : {5, 7}) {
    const Ref<FishBase> object = Spawner().FindFishById(id);
    ASSERT_TRUE(object) << id;
    EXPECT_EQ(object->fish_id, id);
  }
  for (const int32_t id : {1, 2, 6, 9, 10}) EXPECT_FALSE(Spawner().FindFishById(id)) << id;
}

TEST_F(SceneTest, TheFishListHoldsTheKindsInTurnAndEachKindInTheOrderItCame) {
  const auto listed = [&] {
    std::vector<int32_t> ids;
    for (const Ref<FishBase>& fish : Spawner().FishList()) ids.push_back(fish ? fish->fish_id : 0);
    return ids;
  };
  const int32_t kinds[] = {kRay, kClown, kJelly, kClown, kRay, kJelly, kClown};
  int32_t id = 0;
  for (const int32_t kind : kinds) AddFish(++id, kind, kLine);
  EXPECT_EQ(listed(), (std::vector<int32_t>{2, 4, 7, 3, 6, 1, 5}));
  // A fish that leaves takes its place with it; one born later goes after the last of its kind.
  module_->RemoveFish(module_->GetFishById(4), FishRemoveReason::Expired);
  Step();
  AddFish(++id, kClown, kLine);
  EXPECT_EQ(listed(), (std::vector<int32_t>{2, 7, 8, 3, 6, 1, 5}));
  // An object destroyed while listed leaves a gone handle, which sorts ahead of every kind once a fish is born.
  Spawner().FindFishById(3)->GetNode().Destroy();
  Step();
  AddFish(++id, kClown, kLine);
  EXPECT_EQ(listed(), (std::vector<int32_t>{0, 2, 7, 8, 9, 6, 1, 5}));
}

// A second object listed under a fish's id stands behind the first: it is found once the first has gone, and it
// keeps its own place in the list.
TEST_F(SceneTest, AnObjectListedUnderTheSameIdIsFoundOnceTheFirstHasGone) {
  AddFish(1, kClown, kLine);
  AddFish(2, kRay, kLine);
  const Ref<FishBase> first = Spawner().FindFishById(1);
  ASSERT_TRUE(first);
  const TemplatePtr source = Template::Load((SourceFolder() / "assets/hall/Fish/Clownfish.qml").string());
  ASSERT_TRUE(source);
  FishNormal& second = Pools().Spawn(source, Spawner().GetNode())->GetOrAdd<FishNormal>();
  second.fish_id = 1;
  second.config_id = kClown;
  second.InitFish();
  Spawner().AddFish(&second);
  EXPECT_EQ(Spawner().FindFishById(1), first);

  module_->RemoveFish(module_->GetFishById(1), FishRemoveReason::Expired);
  Step();
  EXPECT_EQ(Spawner().FindFishById(1), Ref<FishBase>(second));
  ASSERT_EQ(Spawner().FishList().size(), 2u);
  EXPECT_EQ(Spawner().FishList()[0], Ref<FishBase>(second));
  EXPECT_EQ(Spawner().FishList()[1]->fish_id, 2);
  EXPECT_FALSE(first->IsListed());
}

// An object keeps the room's fish that it follows, and follows the fish the room has under its id now: after its id
// is changed, and after the room lets its fish go without a word and takes another under that id.
TEST_F(SceneTest, AnObjectFollowsTheFishThatTheRoomHasUnderItsIdNow) {
  AddFish(1, kClown, kLine);
  AddFish(2, kClown, kBack);
  Pass(0.5);
  const Ref<FishBase> object = Spawner().FindFishById(1);
  ASSERT_TRUE(object);
  const auto followed = [&](int32_t id) {
    return std::abs(object->GetNode().LocalPosition().x - module_->GetFishById(id)->SnapshotInfo().x) < 0.01f;
  };
  EXPECT_TRUE(followed(1));

  object->fish_id = 2;
  Pass(0.1);
  EXPECT_TRUE(followed(2));
  EXPECT_FALSE(Spawner().FindFishById(1)) << "nothing is found under the id it left";

  module_->InitData();
  AddFish(2, kClown, kLine);
  Pass(0.1);
  EXPECT_TRUE(followed(2));
}

// The spawner's step walks its list as it stood when the step began, though a fish's step lists or unlists another
// object: each object listed then is stepped once, and one listed meanwhile waits for the next frame.
TEST_F(SceneTest, AStepThatChangesTheFishListLeavesTheWalkAsTheListStoodWhenItBegan) {
  const auto counted = [&](int32_t id, int32_t config) -> CountedFish& {
    CountedFish& fish = Node::Create("counted", &Spawner().GetNode()).Add<CountedFish>();
    fish.fish_id = id;
    fish.config_id = config;
    return fish;
  };
  // The walker lies between the fish of ids 1 and 2, of its kind.
  const RoomFishPtr first = AddFish(1, kClown, kLine);
  CountedFish& walker = counted(100, kClown);
  Spawner().AddFish(&walker);
  const RoomFishPtr second = AddFish(2, kClown, kBack);
  const Ref<FishBase> after = Spawner().FindFishById(2);
  ASSERT_TRUE(after);

  // Listing a kind that sorts first moves the walker one place on.
  CountedFish& newcomer = counted(101, kClown - 1);
  walker.steps = 0;
  walker.then = [&] { Spawner().AddFish(&newcomer); };
  Step();
  EXPECT_EQ(walker.steps, 1);
  EXPECT_EQ(newcomer.steps, 0);
  Step();
  EXPECT_EQ(newcomer.steps, 1);

  // Unlisting the fish before it moves the walker one place back, over the fish after it.
  walker.then = [&] { module_->RemoveFish(first, FishRemoveReason::Expired); };
  Step();
  EXPECT_NEAR(after->GetNode().LocalPosition().x, second->SnapshotInfo().x, 0.01);
}

// The older form is driven by no one: its step is not the engine's per-frame hook, so frames leave its object where
// it was placed until its step is called, which puts it on its fish.
TEST_F(SceneTest, TheOlderFishObjectFollowsItsFishAndGoesWithOrWithoutItsDeath) {
  const TemplatePtr source = Template::Load((SourceFolder() / "assets/hall/Fish/Clownfish.qml").string());
  ASSERT_TRUE(source);
  const RoomFishPtr fish = AddFish(5, kClown, kBack);
  const auto make = [&](int32_t id) -> Fish& {
    const Ref<Node> node = Pools().Spawn(source, Spawner().GetNode());
    Fish& older = node->GetOrAdd<FishCombine>();
    older.fish_id = id;
    older.config_id = kClown;
    older.InitFish();
    return older;
  };
  Fish& caught = make(5);
  const Vec3 placed = caught.GetNode().LocalPosition();
  Pass(0.3);
  EXPECT_EQ(caught.GetNode().LocalPosition(), placed);
  ASSERT_GT(std::abs(placed.x - fish->SnapshotInfo().x), 1);
  caught.OnUpdate();
  EXPECT_NEAR(caught.GetNode().LocalPosition().x, fish->SnapshotInfo().x, 0.01);
  EXPECT_LT(caught.GetNode().Child("rotate").LocalScale().x, 0);
  caught.Hit(true);
  EXPECT_EQ(caught.GetNode().Child("body").Require<ui::Sprite>().GetFloat(ui::Sprite::kHit), 1);
  caught.RemoveFish(true);
  Pass(1);
  EXPECT_TRUE(caught.GetNode().ActiveSelf());
  Pass(0.3);
  EXPECT_FALSE(caught.GetNode().ActiveSelf());
  Fish& burnt = make(5);
  burnt.FunctionalRemove(1, 0.5f, true);
  EXPECT_TRUE(Shown("Eff_Littlefishfire"));
  Pass(0.3);
  EXPECT_LT(burnt.GetNode().Child("body").Require<ui::Sprite>().GetFloat(ui::Sprite::kDissolve), ui::Sprite::kWhole);
  Pass(0.4);
  EXPECT_FALSE(burnt.GetNode().ActiveSelf());
  EXPECT_FALSE(Shown("Eff_Littlefishfire"));
  // The pool gives the object out again without the last life's flames.
  Fish& next = make(5);
  EXPECT_EQ(&next.GetNode(), &burnt.GetNode());
  EXPECT_TRUE(SeenAnywhere("Eff_").empty());
}

// The older form on a small template of its own, standing under the spawner: a body under "rotate", and a clip of
// each name that it plays.
class OlderFish : public SceneTest {
 protected:
  Fish& Older(int32_t id, bool combine, int32_t config = kClown) {
    Node& node = Make(R"(Item {
        Item { objectName: "rotate"; Sprite { id: body; objectName: "body"; width: 20; height: 10 } }
        Clips {
          initial: "Swim"
          Clip { name: "Swim"; length: 0.5; loop: true; Track { target: body; property: "scale"; keys: [1, 1.1, 1] } }
          Clip { name: "hit"; length: 0.3; next: "Swim"; Track { target: body; property: "scale"; keys: [1, 1.2, 1] } }
          Clip { name: "idle"; length: 0.3; next: "Swim"; Track { target: body; property: "scale"; keys: [1, 0.9, 1] } }
          Clip { name: "die"; length: 0.3; Track { target: body; property: "scale"; keys: [1, 1.3, 1] } }
        }
    })");
    node.SetParent(Spawner().GetNode(), false);
    Fish& fish = combine ? static_cast<Fish&>(node.Add<FishCombine>()) : node.Add<Fish>();
    fish.fish_id = id;
    fish.config_id = config;
    fish.InitFish();
    return fish;
  }
  static const ClipPlayer& Clips(const Fish& fish) { return fish.GetNode().Require<ClipPlayer>(); }
  static float Float(const Fish& fish, std::string_view name) {
    return fish.GetNode().FindDeep("body")->Require<ui::Sprite>().GetFloat(name);
  }
};

// Either form stands where the spawner's own object of its fish stands, turned and mirrored as it is: a fish going
// right is drawn as it was made, one going left mirrored about its "rotate" part alone.
TEST_F(OlderFish, ItStandsAndFacesAsTheSpawnersObjectOfItsFish) {
  int32_t id = 0;
  for (const bool combine : {false, true}) {
    for (const int32_t path : {kLine, kBack, kRise}) {
      SCOPED_TRACE(Format("{0} {1}", combine ? "combined" : "single", path));
      AddFish(++id, kClown, path);
      Fish& older = Older(id, combine);
      Pass(0.5);
      older.OnUpdate();
      const Node& shown = Spawner().FindFishById(id)->GetNode();
      EXPECT_NEAR(glm::distance(older.GetNode().LocalPosition(), shown.LocalPosition()), 0, 0.01);
      EXPECT_NEAR(std::remainder(older.GetNode().LocalEuler().z - shown.LocalEuler().z, 360.0), 0, 0.01);
      EXPECT_EQ(older.GetNode().Child("rotate").LocalScale(), Vec3(path == kBack ? -1 : 1, 1, 1));
      older.GetNode().SetLocalScale(3);
      older.OnUpdate();
      EXPECT_EQ(older.GetNode().LocalScale(), Vec3(1)) << "the room's scale";
      EXPECT_EQ(older.CheckOutOfScreen(), path != kRise) << "the rising fish starts below the screen";
      older.GetNode().SetLocalPosition(Vec3(5000, 0, 0));
      EXPECT_FALSE(older.CheckOutOfScreen());
    }
  }
}

// The own player's hit flashes the fish for a fifth of a second, another's does not; a hit plays the hit clip once in
// two seconds unless the row forbids it (mode 2 of its controls; the others do not).
TEST_F(OlderFish, AHitFlashesForTheOwnPlayerAndPlaysItsClipAsTheRowAllows) {
  struct Case {
    std::vector<int32_t> controls;
    bool clip;
  };
  const Case cases[] = {{{}, true}, {{2}, false}, {{0, 1, 3}, true}};
  int32_t id = 0;
  for (const bool combine : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(Format("{0} {1}", combine ? "combined" : "single", c.controls.size()));
      TFishHelper::LoadData({TFish{.Id = kClown, .Model = "Clownfish", .ViewFloor = 1, .AnimControl = c.controls}});
      AddFish(++id, kClown, kStand);
      Fish& older = Older(id, combine);
      older.Hit(false);
      EXPECT_EQ(Float(older, ui::Sprite::kHit), 0);
      EXPECT_EQ(Clips(older).CurrentClip() == "hit", c.clip);
      Pass(0.5);
      older.Hit(true);
      EXPECT_EQ(Float(older, ui::Sprite::kHit), 1);
      EXPECT_NE(Clips(older).CurrentClip(), "hit") << "within two seconds";
      Pass(0.15);
      older.Hit(true);
      Pass(0.1);
      EXPECT_EQ(Float(older, ui::Sprite::kHit), 1) << "a second hit flashes for its own fifth";
      Pass(0.15);
      EXPECT_EQ(Float(older, ui::Sprite::kHit), 0);
      Pass(1.3);
      older.Hit(false);
      EXPECT_EQ(Clips(older).CurrentClip() == "hit", c.clip);
    }
  }
}

// A freeze of the room ices the fish and stops its clips until it thaws; a slowdown for another reason does neither.
// It idles once, at the share of its life drawn at its showing.
TEST_F(OlderFish, ItIcesUnderAFreezeAndIdlesOnce) {
  for (const bool combine : {false, true}) {
    SCOPED_TRACE(combine);
    const RoomFishPtr fish = AddFish(combine ? 2 : 1, kClown, kLine, 10);
    Fish& older = Older(fish->fish_id, combine);
    fish->AddTimeRate(time_helper::GetServerTimestamp(), 1000, 0, 2);
    Step();
    older.OnUpdate();
    EXPECT_EQ(Float(older, ui::Sprite::kIce), 0);
    EXPECT_EQ(Clips(older).Speed(), 1);
    Pass(1.1);
    fish->AddTimeRate(time_helper::GetServerTimestamp(), 1000, 0, 1);
    Step();
    older.OnUpdate();
    EXPECT_EQ(Float(older, ui::Sprite::kIce), 1);
    EXPECT_EQ(Float(older, ui::Sprite::kFrost), 1);
    EXPECT_EQ(Clips(older).Speed(), 0);
    Pass(1.1);
    older.OnUpdate();
    EXPECT_EQ(Float(older, ui::Sprite::kIce), 0);
    EXPECT_EQ(Float(older, ui::Sprite::kFrost), 0);
    EXPECT_EQ(Clips(older).Speed(), 1);

    // Before any share that it may draw, then past the last.
    const RoomFishPtr idler = AddFish(3 + fish->fish_id, kClown, kLine, 10);
    Fish& idling = Older(idler->fish_id, combine);
    Pass(0.1);
    idling.OnUpdate();
    EXPECT_NE(Clips(idling).CurrentClip(), "idle");
    Pass(8.4);
    idling.OnUpdate();
    EXPECT_EQ(Clips(idling).CurrentClip(), "idle");
    Pass(0.4);
    ASSERT_NE(Clips(idling).CurrentClip(), "idle");
    idling.OnUpdate();
    EXPECT_NE(Clips(idling).CurrentClip(), "idle") << "once";
  }
}

// A side-on row's fish faces the way it swims, and a frozen one keeps facing the way it swam.
TEST_F(OlderFish, AFrozenSideOnFishKeepsFacingTheWayItSwam) {
  TFishHelper::LoadData({TFish{.Id = kClown, .Model = "Clownfish", .Rotate = 1, .ViewFloor = 1}});
  int32_t id = 0;
  for (const int32_t path : {kLine, kBack}) {
    SCOPED_TRACE(path);
    const RoomFishPtr fish = AddFish(++id, kClown, path);
    Fish& older = Older(id, true);
    const float facing = path == kLine ? 1 : -1;
    Pass(0.2);
    older.OnUpdate();
    Pass(0.2);
    older.OnUpdate();
    ASSERT_EQ(older.GetNode().Child("rotate").LocalScale().x, facing);
    fish->AddTimeRate(time_helper::GetServerTimestamp(), 1000, 0, 1);
    for (int frame = 0; frame < 3; ++frame) {
      Step();
      older.OnUpdate();
      EXPECT_EQ(older.GetNode().Child("rotate").LocalScale().x, facing) << frame;
    }
  }
}

// A player's catch plays its death once and goes after it; any other removal goes at once. A special kill plays the
// death over and over, holds off any other removal, dissolves a burnt fish to nothing and takes its flames with it.
// Shown again, as a pool gives it out, the object starts whole: its scale, its clips' pace, its flash and its dissolve
// as made, alive, and idling again. (Made outside a pool, each goes by being destroyed.)
TEST_F(OlderFish, ItsRemovalsAndItsNextShowing) {
  for (const bool combine : {false, true}) {
    SCOPED_TRACE(combine);
    AddFish(1, kClown, kStand);
    Fish& caught = Older(1, combine);
    const Ref<Node> caught_node = &caught.GetNode();
    caught.RemoveFish(true);
    EXPECT_FALSE(caught.IsValid());
    EXPECT_EQ(Clips(caught).CurrentClip(), "die");
    Pass(0.5);
    EXPECT_FALSE(Clips(caught).IsPlaying()) << "once";
    Pass(0.6);
    EXPECT_TRUE(caught_node);
    Pass(0.2);
    EXPECT_FALSE(caught_node);
    const Ref<Node> gone = &Older(1, combine).GetNode();
    gone->Get<Fish>()->RemoveFish(false);
    Step();
    EXPECT_FALSE(gone);

    Fish& burnt = Older(1, combine);
    const Ref<Node> burnt_node = &burnt.GetNode();
    burnt.FunctionalRemove(special_death::kBurnt, 1, true);
    EXPECT_FALSE(burnt.IsValid());
    burnt.RemoveFish(false);
    Step();
    ASSERT_TRUE(burnt_node) << "held by the kill";
    ASSERT_EQ(SeenAnywhere("Eff_").size(), 1u);
    Pass(0.6);
    EXPECT_EQ(Clips(burnt).CurrentClip(), "die");
    EXPECT_TRUE(Clips(burnt).IsPlaying()) << "over and over";
    EXPECT_LT(Float(burnt, ui::Sprite::kDissolve), ui::Sprite::kWhole * 0.5f);
    Pass(0.33);
    ASSERT_TRUE(burnt_node);
    EXPECT_GE(Float(burnt, ui::Sprite::kDissolve), 0);
    EXPECT_LT(Float(burnt, ui::Sprite::kDissolve), 0.5f);
    Pass(0.1);
    EXPECT_FALSE(burnt_node);
    EXPECT_TRUE(SeenAnywhere("Eff_").empty());

    const RoomFishPtr late = AddFish(2, kClown, kLine, 4);
    Fish& again = Older(2, combine);
    Pass(3.5);
    again.OnUpdate();
    ASSERT_EQ(Clips(again).CurrentClip(), "idle");
    again.CastFrozenEffect(true);
    again.GetNode().SetLocalScale(3);
    again.FunctionalRemove(special_death::kBurnt, 5, true);
    Pass(0.4);
    again.Hit(true);
    again.GetNode().SetActive(false);
    again.GetNode().SetActive(true);
    EXPECT_TRUE(again.IsValid());
    EXPECT_EQ(again.GetNode().LocalScale(), Vec3(1));
    EXPECT_EQ(Clips(again).Speed(), 1);
    EXPECT_EQ(Float(again, ui::Sprite::kHit), 0);
    EXPECT_EQ(Float(again, ui::Sprite::kDissolve), ui::Sprite::kWhole);
    again.OnUpdate();
    EXPECT_EQ(Clips(again).CurrentClip(), "idle") << "it idles again in its new showing";
    module_->RemoveFish(late, FishRemoveReason::Expired);
    again.GetNode().Destroy();
    module_->RemoveFish(module_->GetFishById(1), FishRemoveReason::Expired);
    Pass(2);
  }
}

// The preview swims its path at its speed, a lap in 1 / speed seconds, nose first, drawn larger as it goes deeper,
// at its own depth; the path's numbers are read three at a time, and a path given again starts a lap of its own.
TEST_F(SceneTest, ThePathPreviewSwimsItsLapAndDrawsNearerPointsLarger) {
  Node& preview = Make(R"(Item {
      Behaviour {
        type: "FishPathSimulator"
        property var path: [0, 0, 0, 100, 50, -2, 200, 0, -2, 7, 7]
        property real speed: 0.2
        property real scaleWhenZChanges: 0.05
      }
      Item { objectName: "rotate" }
  })");
  auto& simulator = preview.Require<FishPathSimulator>();
  constexpr float kScalePerUnit = 0.05f;
  const auto depth = [&] { return -(preview.LocalScale().x - 1) / kScalePerUnit; };
  Pass(1.25);
  // A quarter of the lap: it swims right, up and down, and its nose points the way it goes.
  const Vec3 before(Vec2(preview.LocalPosition()), depth());
  Step();
  const Vec3 after(Vec2(preview.LocalPosition()), depth());
  const Vec3 nose = preview.Child("rotate").LocalRotation() * Vec3(0, 0, 1);
  EXPECT_GT(glm::dot(nose, glm::normalize(after - before)), 0.999f);
  EXPECT_GT(after.y, before.y);
  Pass(1.25 - kFrame);
  EXPECT_NEAR(simulator.Time(), 0.5, 0.02);
  EXPECT_NEAR(preview.LocalPosition().x, 100, 3);
  EXPECT_NEAR(preview.LocalPosition().y, 50, 3);
  EXPECT_EQ(preview.LocalPosition().z, 0);
  EXPECT_NEAR(preview.LocalScale().x, 1.1, 0.01);
  // The frame that would pass the end starts the lap again.
  Pass(2.55);
  EXPECT_GE(simulator.Time(), 0);
  EXPECT_LT(simulator.Time(), 0.02);

  // A path given again mid-lap starts its own lap at the preview's own depth.
  Pass(1);
  preview.SetLocalPosition(Vec3(0, 0, 3));
  simulator.CreateCurvePath({{0, 0, 1}, {100, 0, 1}, {200, 0, 1}});
  EXPECT_EQ(simulator.Time(), 0);
  Pass(0.5);
  EXPECT_EQ(preview.LocalPosition().z, 4);
  EXPECT_THROW(simulator.CreateCurvePath({}), std::out_of_range);
}

}  // namespace
}  // namespace coral::test

#include "room/scene/special_deaths.h"

#include <gtest/gtest.h>

#include "base/format.h"
#include "content/assets/audio_manager.h"
#include "engine/clip_player.h"
#include "framework/core/message_center.h"
#include "framework/core/sys_defines.h"
#include "room/model/fish_events.h"
#include "room/model/functional_fish.h"
#include "room/scene/black_hole_move.h"
#include "room/scene/lightning_chain.h"
#include "tests/room/scene/scene_fixture.h"

namespace coral::test {
namespace {

class SpecialDeaths : public SceneTest {
 protected:
  static constexpr int32_t kSource = 1;
  static constexpr int32_t kStruck = 2;

  void Kill(int32_t reason, float delay) {
    auto kill = std::make_shared<FunctionalFish>();
    kill->func_fish = module_->GetFishById(kSource);
    kill->related_fish = {module_->GetFishById(kStruck)};
    kill->reason = reason;
    kill->delay_time = delay;
    Bus().SendMessage(msg_type::ROOM_FUNCTIONAL_REMOVE_FISH, {}, Value(kill));
  }

  // The effects of that name standing shown under the effect root.
  std::vector<Ref<Node>> Effects(std::string_view name) { return ShownUnder(Spawner().EffectRoot(), name); }
};

// Each kind of kill: which fish die swelling, which vanish at once, the effect it leaves where the kill began and how
// long that stays, and its sound.
TEST_F(SpecialDeaths, EachKindOfKillTakesItsFishAndShowsItsEffectForItsTime) {
  struct Case {
    const char* name;
    int32_t reason;
    float delay;
    bool source_swells;  // and stays shown while it dies
    bool source_hidden;
    bool struck_swells;
    const char* effect;  // at the source, or "" for none of this kind
    float effect_seconds;
    const char* sound;
  };
  const Case cases[] = {
      {"black hole, a short kill", special_deaths::kBlackHole, 0.5f, false, true, false, "Eff_heidong", 2,
       "Eff_heidong"},
      {"black hole, a long kill", special_deaths::kBlackHole, 3, false, true, false, "Eff_heidong", 3, "Eff_heidong"},
      {"fire", special_deaths::kFire, 0.5f, true, true, true, "Eff_FireFish_die", 2, "firefish"},
      {"lightning", special_deaths::kLightning, 0.5f, false, false, false, "", 0, ""},
      {"fish king", special_deaths::kFishKing, 0.5f, true, false, true, "Eff_FishKing", 0.5f, ""},
  };
  // The kills' fish go back to their pool, and the next kill's fish come out of it as any fish is born.
  std::optional<float> born_scale;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Audio().StopAllSoudEff();
    const RoomFishPtr source = AddFish(kSource, kClown, kStand);
    const RoomFishPtr struck = AddFish(kStruck, kClown, kRise);
    Pass(0.5);
    const Ref<FishBase> source_object = Spawner().FindFishById(kSource);
    const Ref<FishBase> struck_object = Spawner().FindFishById(kStruck);
    ASSERT_TRUE(source_object && struck_object);
    const Vec3 source_at = source_object->GetNode().LocalPosition();
    const Vec3 struck_at = struck_object->GetNode().LocalPosition();
    const float source_scale = source_object->GetNode().LocalScale().x;
    const float struck_scale = struck_object->GetNode().LocalScale().x;
    if (!born_scale) born_scale = source_scale;
    EXPECT_FLOAT_EQ(source_scale, *born_scale);
    EXPECT_FLOAT_EQ(struck_scale, *born_scale);
    ASSERT_GT(glm::distance(Vec2(source_at), Vec2(struck_at)), 100);

    Kill(c.reason, c.delay);
    EXPECT_FALSE(source_object->IsValid());
    EXPECT_FALSE(struck_object->IsValid());
    EXPECT_EQ(source_object->GetNode().ActiveSelf(), !c.source_hidden);
    if (*c.sound) {
      EXPECT_TRUE(Audio().IsPlaySoundEff(c.sound));
    }
    std::vector<Ref<Node>> effects = *c.effect ? Effects(c.effect) : std::vector<Ref<Node>>{};
    if (*c.effect) {
      ASSERT_EQ(effects.size(), 1u);
      EXPECT_EQ(effects[0]->LocalPosition(), Vec3(Vec2(source_at), 0));
    }
    // Halfway through the swelling, before the fade.
    Pass(c.delay * 0.4f);
    EXPECT_EQ(source_object->GetNode().LocalScale().x > source_scale * 1.01f, c.source_swells);
    const float struck_now = struck_object->GetNode().LocalScale().x;
    EXPECT_EQ(struck_now > struck_scale * 1.01f, c.struck_swells) << struck_now;
    // The fish king's spark flies from the source to the struck fish, reaching it as the kill ends.
    if (c.reason == special_deaths::kFishKing) {
      Pass(c.delay * 0.6f - 0.05f);
      ASSERT_TRUE(effects[0]->ActiveSelf());
      EXPECT_NEAR(glm::distance(Vec2(effects[0]->LocalPosition()), Vec2(struck_at)), 0, 25);
      Pass(0.05f + 0.1f);
      EXPECT_FALSE(effects[0]->ActiveSelf());
    } else if (*c.effect) {
      Pass(c.effect_seconds - c.delay * 0.4f - 0.1f);
      EXPECT_TRUE(effects[0]->ActiveSelf());
      Pass(0.2f);
      EXPECT_FALSE(effects[0]->ActiveSelf());
    }
    // The black hole pulls the struck fish round into the hole, shrinking it to nothing.
    if (c.reason == special_deaths::kBlackHole) {
      ASSERT_TRUE(struck_object->GetNode().Get<BlackHoleMove>());
      EXPECT_EQ(struck_object->GetNode().Require<ClipPlayer>().Speed(), BlackHoleMove::kAnimSpeed) << "it flails";
      Pass(BlackHoleMove::kDurationMax);
      EXPECT_NEAR(glm::distance(Vec2(struck_object->GetNode().LocalPosition()), Vec2(source_at)), 0, 0.5);
      EXPECT_NEAR(struck_object->GetNode().LocalScale().x, 0, 1e-3);
    } else {
      // Nothing else moves it, though its object may be one that a black hole pulled before.
      EXPECT_NEAR(glm::distance(Vec2(struck_object->GetNode().LocalPosition()), Vec2(struck_at)), 0, 1e-3);
    }
    module_->RemoveFish(source, FishRemoveReason::Expired);
    module_->RemoveFish(struck, FishRemoveReason::Expired);
    Pass(std::max(c.delay, 2.f) + 0.5f);
    ASSERT_FALSE(Spawner().FindFishById(kSource));
  }
}

// Once a kill is over, nothing of it is left on the screen: not its effect, nor the fire's burst, nor the bolts, nor
// the fish king's sparks, one for each fish it strikes.
TEST_F(SpecialDeaths, NothingOfAKillIsLeftOnTheScreenOnceItIsOver) {
  struct Case {
    int32_t reason;
    float delay;
    const char* effect;
    size_t shown;  // of that effect while the kill runs
    float over;    // seconds until the last of them goes
  };
  const Case cases[] = {
      {special_deaths::kBlackHole, 0.5f, "Eff_heidong", 1, 2},
      {special_deaths::kBlackHole, 3, "Eff_heidong", 1, 3},
      {special_deaths::kFire, 0.5f, "Eff_FireFish_die", 1, 2},
      {special_deaths::kLightning, 0.5f, "Eff_Lightning", 2, 0.5f},
      {special_deaths::kFishKing, 0.5f, "Eff_FishKing", 2, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.effect);
    ASSERT_TRUE(SeenAnywhere("Eff_").empty());
    const RoomFishPtr source = AddFish(kSource, kClown, kStand);
    const RoomFishPtr struck = AddFish(kStruck, kClown, kRise);
    const RoomFishPtr other = AddFish(kStruck + 1, kClown, kLine);
    Pass(0.5);
    auto kill = std::make_shared<FunctionalFish>();
    kill->func_fish = source;
    kill->related_fish = {struck, other};
    kill->reason = c.reason;
    kill->delay_time = c.delay;
    Bus().SendMessage(msg_type::ROOM_FUNCTIONAL_REMOVE_FISH, {}, Value(kill));
    Step();
    EXPECT_EQ(SeenAnywhere(c.effect).size(), c.shown);
    Pass(c.over - 0.1f);
    EXPECT_EQ(SeenAnywhere(c.effect).size(), c.shown);
    Pass(0.2f);
    EXPECT_TRUE(SeenAnywhere("Eff_").empty());
    for (const RoomFishPtr& fish : {source, struck, other}) module_->RemoveFish(fish, FishRemoveReason::Expired);
    Pass(3);
  }
}

// The black hole's pull spirals a thing into the hole from wherever it stands: it starts where it was, its distance
// to the hole shrinks evenly with its scale, it goes round the hole anticlockwise at one even pace, 600 to 1,200
// degrees in all, and it faces 30 degrees short of its bearing from the hole.
TEST_F(SpecialDeaths, TheBlackHolePullsInASpiralFromWhereverItStarts) {
  const Vec2 hole(100, 50);
  for (const Vec2 offset :
       {Vec2(300, 0), Vec2(0, 300), Vec2(-300, 0), Vec2(0, -300), Vec2(-200, -200), Vec2(200, -1)}) {
    SCOPED_TRACE(Format("{0} {1}", offset.x, offset.y));
    Node& thing = Make("Item {}");
    thing.SetLocalPosition(Vec3(hole + offset, 7));
    auto& pull = thing.Add<BlackHoleMove>();
    pull.target_pos = Vec3(hole, 0);
    pull.Begin();
    const float start = glm::degrees(std::atan2(offset.y, offset.x));
    const float radius = glm::length(offset);
    // How far round the hole it has gone, and the share of the way in.
    const auto bearing = [&] {
      const Vec2 at = Vec2(thing.LocalPosition()) - hole;
      return glm::degrees(std::atan2(at.y, at.x));
    };
    const auto share = [&] { return 1 - glm::distance(Vec2(thing.LocalPosition()), hole) / radius; };
    Step();
    EXPECT_LT(glm::distance(Vec2(thing.LocalPosition()), hole + offset), 25) << "it starts where it stood";
    const float first = share();
    ASSERT_GT(first, 0);
    const float total = static_cast<float>(std::remainder(bearing() - start, 360.0)) / first;
    EXPECT_GE(total, BlackHoleMove::kDegreeMin * 0.97f);
    EXPECT_LE(total, BlackHoleMove::kDegreeMax * 1.03f);
    for (int second = 0; second < 3; ++second) {
      Pass(1);
      SCOPED_TRACE(second);
      const float now = share();
      EXPECT_NEAR(std::remainder(bearing() - (start + now * total), 360.0), 0, 3);
      EXPECT_NEAR(thing.LocalScale().x, 1 - now, 1e-3);
      EXPECT_NEAR(std::remainder(thing.LocalEuler().z - (bearing() - 30), 360.0), 0, 0.01);
      EXPECT_EQ(thing.LocalPosition().z, 7);
    }
    thing.Destroy();
  }
}

// A kill whose source has no object, or none yet, works from the middle of the sea: the fish king's spark flies
// from there, the bolt grows from there, and the black hole pulls there. A struck fish that has no record is passed.
TEST_F(SpecialDeaths, AKillWithoutItsSourceWorksFromTheMiddleOfTheSea) {
  for (const int32_t reason : {special_deaths::kFishKing, special_deaths::kLightning, special_deaths::kBlackHole}) {
    SCOPED_TRACE(reason);
    const RoomFishPtr struck = AddFish(kStruck, kClown, kStand);
    Pass(0.2);
    const Ref<FishBase> object = Spawner().FindFishById(kStruck);
    ASSERT_TRUE(object);
    const Vec3 at = object->GetNode().LocalPosition();
    auto kill = std::make_shared<FunctionalFish>();
    kill->related_fish = {struck, nullptr};
    kill->reason = reason;
    kill->delay_time = 0.5f;
    Bus().SendMessage(msg_type::ROOM_FUNCTIONAL_REMOVE_FISH, {}, Value(kill));
    EXPECT_FALSE(object->IsValid());
    if (reason == special_deaths::kFishKing) {
      const std::vector<Ref<Node>> sparks = Effects("Eff_FishKing");
      ASSERT_EQ(sparks.size(), 1u);
      EXPECT_NEAR(glm::length(Vec2(sparks[0]->LocalPosition())), 0, 1e-3);
      Pass(0.45);
      EXPECT_NEAR(glm::distance(Vec2(sparks[0]->LocalPosition()), Vec2(at)), 0, 25);
    } else if (reason == special_deaths::kLightning) {
      const std::vector<Ref<LightningChain>> bolts = Spawner().EffectRoot().GetInChildren<LightningChain>();
      ASSERT_EQ(bolts.size(), 1u);
      Pass(0.25);
      EXPECT_NEAR(glm::length(bolts[0]->Drawn().front()), 0, 1e-3);
    } else {
      Pass(BlackHoleMove::kDurationMax);
      EXPECT_NEAR(glm::length(Vec2(object->GetNode().LocalPosition())), 0, 0.5);
    }
    module_->RemoveFish(struck, FishRemoveReason::Expired);
    Pass(2.5);
  }
}

}  // namespace
}  // namespace coral::test

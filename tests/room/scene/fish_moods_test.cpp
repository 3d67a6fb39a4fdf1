// What an ordinary fish does beside swimming: its lines when hit and when idle, its hit and idle clips as its row
// allows them, and the sounds of the horned boss fish.
#include <gtest/gtest.h>

#include <cmath>

#include "content/assets/audio_manager.h"
#include "framework/core/message_center.h"
#include "room/model/fish_events.h"
#include "room/model/room_events.h"
#include "room/scene/fish_normal.h"
#include "room/scene/special_death.h"
#include "tests/room/scene/scene_fixture.h"

namespace coral::test {
namespace {

constexpr int32_t kTalker = 70;
constexpr int32_t kHornBoss = 55;

class FishMoods : public SceneTest {
 protected:
  FishMoods() {
    Bus().AddListener(msg_type::ROOM_FISH_TALK, listener_,
                      [this](const Message& message) { talks_.push_back(message["Time"].AsDouble()); });
  }
  // A fish of one row, its object, and its clip player.
  FishNormal& FishOf(const TFish& row, int32_t path = kStand) {
    TFishHelper::LoadData({row});
    AddFish(++id_, row.Id, path);
    const Ref<FishBase> object = Spawner().FindFishById(id_);
    if (!object) throw Stuck("no fish object");
    return static_cast<FishNormal&>(*object);
  }
  static const ClipPlayer& Clips(const FishNormal& fish) { return fish.GetNode().Require<ClipPlayer>(); }

  std::vector<double> talks_;  // each line's seconds

 private:
  Object listener_;
  int32_t id_ = 0;
};

// A hit's line comes at a hit once its interval has passed since the last one and the last line is over: never while
// a line shows, never before the interval, and again after both.
TEST_F(FishMoods, AHitFishTalksAgainOnceItsLineIsOverAndItsIntervalHasPassed) {
  FishNormal& fish = FishOf(TFish{.Id = kTalker,
                                  .Model = "Clownfish",
                                  .ViewFloor = 1,
                                  .Radius = 1,
                                  .Hit = {.probability = 1, .min_interval = 3, .seconds = 1, .talk_ids = {1}}});
  Pass(0.5);
  struct Case {
    double after;  // seconds since the case before
    size_t said;
  };
  const Case cases[] = {
      {0, 1},    // the first hit talks: its interval counts from the fish's start of time
      {0.5, 1},  // its line still shows
      {0.6, 1},  // the line is over, the interval is not
      {1.5, 1},  // 2.6 s after the line
      {0.6, 2},  // 3.2 s after it
      {0, 2},    // and the new line shows
  };
  for (const Case& c : cases) {
    Pass(c.after);
    fish.Hit(false);
    EXPECT_EQ(talks_.size(), c.said) << c.after;
  }
  EXPECT_EQ(talks_.back(), 1);
  // With an interval shorter than its line, the line's end is what it waits for.
  FishNormal& quick = FishOf(TFish{.Id = kTalker + 1,
                                   .Model = "Clownfish",
                                   .ViewFloor = 1,
                                   .Radius = 1,
                                   .Hit = {.probability = 1, .min_interval = 0.2, .seconds = 2, .talk_ids = {1}}});
  talks_.clear();
  quick.Hit(false);
  Pass(1);
  quick.Hit(false);
  EXPECT_EQ(talks_.size(), 1u) << "its line still shows";
  Pass(1.1);
  quick.Hit(false);
  EXPECT_EQ(talks_.size(), 2u);
}

// A fish of no hit line, or a chance of 0, says nothing when hit.
TEST_F(FishMoods, AFishWithoutAHitLineSaysNothing) {
  const TFish rows[] = {
      TFish{.Id = kTalker, .Model = "Clownfish", .Hit = {.probability = 1, .min_interval = 0, .seconds = 1}},
      TFish{.Id = kTalker,
            .Model = "Clownfish",
            .Hit = {.probability = 0, .min_interval = 0, .seconds = 1, .talk_ids = {1}}},
  };
  for (const TFish& row : rows) {
    FishNormal& fish = FishOf(row);
    Pass(0.5);
    fish.Hit(true);
  }
  EXPECT_TRUE(talks_.empty());
}

// A fish idles once: at once, or after a random part of its life, its line said and its idle clip played unless its
// row forbids the clip; a chance of 0 never idles.
TEST_F(FishMoods, AFishIdlesOnceAtItsMoment) {
  struct Case {
    const char* what;
    FishIdleTalk idle;
    std::vector<int32_t> anim_control;
    double life_looked_at;  // the part of its 10 s life
    bool idles;
    bool clip;
  };
  const Case cases[] = {
      {"at once", {.probability = 1, .mode = 0, .seconds = 2, .talk_ids = {1}}, {}, 0.05, true, true},
      {"later, not yet", {.probability = 1, .mode = 1, .seconds = 2, .talk_ids = {1}}, {}, 0.15, false, false},
      {"later, by then", {.probability = 1, .mode = 1, .seconds = 2, .talk_ids = {1}}, {}, 0.85, true, true},
      {"its clip forbidden", {.probability = 1, .mode = 0, .seconds = 2, .talk_ids = {1}}, {4}, 0.05, true, false},
      {"a clip without a line", {.probability = 1, .mode = 0, .seconds = 2}, {}, 0.05, false, true},
      {"never", {.probability = 0, .mode = 0, .seconds = 2, .talk_ids = {1}}, {}, 0.85, false, false},
  };
  int32_t id = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    talks_.clear();
    TFishHelper::LoadData(
        {TFish{.Id = kTalker, .Model = "Clownfish", .ViewFloor = 1, .AnimControl = c.anim_control, .Idle = c.idle}});
    AddFish(++id + 100, kTalker, kLine, 10);
    const Ref<FishBase> object = Spawner().FindFishById(id + 100);
    ASSERT_TRUE(object);
    const ClipPlayer& clips = object->GetNode().Require<ClipPlayer>();
    bool played = false;
    for (int frame = 0; frame < c.life_looked_at * 10 * 60; ++frame) {
      Step();
      played = played || clips.CurrentClip() == "idle";
    }
    EXPECT_EQ(talks_, c.idles ? std::vector<double>{2} : std::vector<double>{});
    EXPECT_EQ(played, c.clip);
    module_->RemoveFish(module_->GetFishById(id + 100), FishRemoveReason::Expired);
    Step();
  }
}

// A hit plays the hit clip, once in two seconds, unless the row forbids it.
TEST_F(FishMoods, AHitPlaysItsClipOnceInTwoSecondsUnlessItsRowForbidsIt) {
  for (const bool forbidden : {false, true}) {
    SCOPED_TRACE(forbidden);
    FishNormal& fish = FishOf(TFish{.Id = kTalker,
                                    .Model = "Clownfish",
                                    .ViewFloor = 1,
                                    .AnimControl = forbidden ? std::vector<int32_t>{2} : std::vector<int32_t>{}});
    Pass(0.5);
    const auto hit_shows = [&] {
      fish.Hit(true);
      return Clips(fish).CurrentClip() == "hit";
    };
    EXPECT_EQ(hit_shows(), !forbidden);
    Pass(0.5);
    EXPECT_FALSE(hit_shows()) << "within two seconds";
    Pass(1.6);
    EXPECT_EQ(hit_shows(), !forbidden);
  }
}

// A frozen fish that is hit flashes and is iced again when the flash is over.
TEST_F(FishMoods, AFrozenFishStaysIcedThroughAHitsFlash) {
  FishNormal& fish = FishOf(TFish{.Id = kTalker, .Model = "Clownfish", .ViewFloor = 1});
  const RoomFishPtr room_fish = module_->GetFishById(1);
  room_fish->AddTimeRate(time_helper::GetServerTimestamp(), 2000, 0, 1);
  Step();
  const ui::Sprite& body = fish.GetNode().FindDeep("body")->Require<ui::Sprite>();
  fish.Hit(true);
  EXPECT_EQ(body.GetFloat(ui::Sprite::kHit), 1);
  Pass(0.3);
  EXPECT_EQ(body.GetFloat(ui::Sprite::kHit), 0);
  EXPECT_EQ(body.GetFloat(ui::Sprite::kIce), 1);
  EXPECT_EQ(body.GetFloat(ui::Sprite::kFrost), 1);
  // Thawed, a hit's flash leaves it as it was.
  Pass(2);
  ASSERT_EQ(body.GetFloat(ui::Sprite::kIce), 0);
  fish.Hit(true);
  Pass(0.3);
  EXPECT_EQ(body.GetFloat(ui::Sprite::kIce), 0);
  EXPECT_EQ(body.GetFloat(ui::Sprite::kFrost), 0);
  EXPECT_EQ(body.GetFloat(ui::Sprite::kDissolve), ui::Sprite::kWhole);
}

// The horned boss fish sounds its birth and its death; no other fish does.
TEST_F(FishMoods, TheHornedBossFishSoundsItsBirthAndItsDeath) {
  for (const int32_t kind : {kTalker, kHornBoss}) {
    SCOPED_TRACE(kind);
    Audio().StopAllSoudEff();
    FishNormal& fish = FishOf(TFish{.Id = kind, .Model = "Clownfish", .ViewFloor = 1});
    EXPECT_EQ(Audio().IsPlaySoundEff("HornBossBirth"), kind == kHornBoss);
    fish.RemoveFish(false, 0, 0);
    EXPECT_EQ(Audio().IsPlaySoundEff("HornBossDead"), kind == kHornBoss);
  }
}

// A removal by a special kill: a burnt fish dissolves to nothing over the kill's time, a fire burns within it and a
// bolt crackles in front of it, each until the kill ends; a row that forbids the death clip dies without swelling.
TEST_F(FishMoods, ASpeciallyRemovedFishShowsWhatKilledItForTheKillsTime) {
  struct Case {
    int32_t reason;
    std::vector<int32_t> anim_control;
    const char* effect;  // or ""
    float depth;
    bool dissolves;
    bool swells;
  };
  const Case cases[] = {{special_death::kBurnt, {}, "Eff_Littlefishfire", 0, true, true},
                        {special_death::kShocked, {}, "Eff_Littlefishshandian", -1, false, true},
                        {special_death::kShocked, {3}, "Eff_Littlefishshandian", -1, false, false},
                        {0, {}, "", 0, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    FishNormal& fish = FishOf(TFish{.Id = kTalker,
                                    .FishType = EnumFishType::Small,
                                    .Model = "Clownfish",
                                    .ViewFloor = 1,
                                    .AnimControl = c.anim_control});
    Pass(0.2);
    const float scale = fish.GetNode().LocalScale().x;
    const ui::Sprite& body = fish.GetNode().FindDeep("body")->Require<ui::Sprite>();
    fish.Hit(true);
    fish.RemoveFish(true, 1, c.reason);
    const Ref<Node> effect = *c.effect ? fish.GetNode().Find(std::string(c.effect) + "(Clone)") : Ref<Node>();
    if (*c.effect) {
      ASSERT_TRUE(effect);
      EXPECT_EQ(effect->LocalPosition(), Vec3(0, 0, c.depth));
    }
    EXPECT_FALSE(fish.CheckOutOfScreen()) << "a dying fish is no target on the screen";
    // It shakes about its middle, a little either way, while it swells.
    float shaken = 0;
    for (int frame = 0; frame < 24; ++frame) {
      Step();
      const Vec3 turned = fish.GetNode().Child("rotate").LocalEuler();
      shaken = std::max(shaken, std::abs(std::remainder(turned.z, 360.0f)));
      ASSERT_NEAR(std::remainder(turned.x, 360.0f), 0, 1e-3);
      ASSERT_NEAR(std::remainder(turned.y, 360.0f), 0, 1e-3);
    }
    EXPECT_EQ(shaken > 0, c.swells);
    if (c.swells) {
      EXPECT_NEAR(shaken, 22, 0.5);
    }
    EXPECT_EQ(body.GetFloat(ui::Sprite::kHit), 1) << "a hit's flash ends with the fish, not before";
    EXPECT_EQ(body.GetFloat(ui::Sprite::kDissolve) < ui::Sprite::kWhole * 0.8f, c.dissolves);
    EXPECT_EQ(fish.GetNode().LocalScale().x > scale * 1.01f, c.swells);
    Pass(0.5);
    if (c.swells) {
      EXPECT_LT(fish.GetNode().LocalScale().x, scale * 0.9f) << "shrinking at its end";
      EXPECT_LT(fish.GetNode().Alpha(), 0.5f) << "and fading";
    }
    Pass(0.05);
    if (c.dissolves) {
      EXPECT_LT(body.GetFloat(ui::Sprite::kDissolve), ui::Sprite::kWhole * 0.1f);
    }
    if (effect) {
      EXPECT_TRUE(effect->ActiveSelf());
    }
    Pass(0.1);
    if (effect) {
      EXPECT_FALSE(effect->ActiveSelf()) << "it goes as the kill ends";
    }
    module_->RemoveFish(module_->GetFishById(fish.fish_id), FishRemoveReason::Expired);
    Pass(0.2);
  }
}

// An object taken again from the pool starts its new life whole, whatever the last one ended in: not shrunk, faded,
// iced, dissolved, shaken or still, turned as its new path turns it, idling and talking again.
TEST_F(FishMoods, AnObjectTakenAgainFromThePoolStartsWhole) {
  const TFish row{.Id = kTalker,
                  .FishType = EnumFishType::Small,
                  .Model = "Clownfish",
                  .ViewFloor = 1,
                  .Idle = {.probability = 1, .mode = 0, .seconds = 0.5, .talk_ids = {1}},
                  .Hit = {.probability = 1, .min_interval = 100, .seconds = 30, .talk_ids = {1}}};
  FishNormal& first = FishOf(row, kRise);
  const RoomFishPtr first_fish = module_->GetFishById(1);
  Pass(0.5);
  ASSERT_GT(std::abs(first.GetNode().LocalEuler().z), 45) << "it swims up, seen from the side";
  first.Hit(true);
  ASSERT_EQ(talks_.size(), 2u) << "its idle line and its hit's";
  first_fish->AddTimeRate(time_helper::GetServerTimestamp(), 5000, 0, 1);
  Step();
  // Burnt while frozen, and let go by the room halfway through its death.
  first.RemoveFish(true, 1, special_death::kBurnt);
  Pass(0.8);
  const Node& node = first.GetNode();
  ASSERT_LT(node.Alpha(), 1);
  module_->RemoveFish(first_fish, FishRemoveReason::Expired);
  Pass(0.5);
  ASSERT_FALSE(node.ActiveSelf());

  talks_.clear();
  FishNormal& again = FishOf(row, kLine);
  ASSERT_EQ(&again, &first) << "the pool hands the object out again";
  const ui::Sprite& body = node.FindDeep("body")->Require<ui::Sprite>();
  EXPECT_EQ(node.Alpha(), 1);
  EXPECT_FLOAT_EQ(node.LocalScale().x, module_->GetFishById(2)->SnapshotInfo().scale);
  EXPECT_NEAR(node.Child("rotate").LocalEuler().z, 0, 1e-3);
  EXPECT_EQ(body.GetFloat(ui::Sprite::kIce), 0);
  EXPECT_EQ(body.GetFloat(ui::Sprite::kFrost), 0);
  EXPECT_EQ(body.GetFloat(ui::Sprite::kDissolve), ui::Sprite::kWhole);
  EXPECT_EQ(body.GetFloat(ui::Sprite::kHit), 0);
  EXPECT_EQ(node.Require<ClipPlayer>().Speed(), 1);
  EXPECT_EQ(talks_.size(), 1u) << "it idles again";
  Pass(0.3);
  EXPECT_NEAR(std::remainder(node.LocalEuler().z, 360.0f), 0, 1e-3) << "level, the way it swims";
  EXPECT_GT(node.Child("rotate").LocalScale().x, 0) << "facing right";
  Pass(0.3);
  again.Hit(false);
  EXPECT_EQ(talks_.size(), 2u) << "and talks_ at its first hit";
  // A third life swims left: mirrored, though the last one showed the object as it was.
  module_->RemoveFish(module_->GetFishById(2), FishRemoveReason::Expired);
  Pass(0.2);
  FishNormal& third = FishOf(row, kBack);
  ASSERT_EQ(&third, &first);
  Pass(0.3);
  EXPECT_EQ(node.Child("rotate").LocalScale(), Vec3(-1, 1, 1));
  EXPECT_EQ(node.Require<ClipPlayer>().Speed(), 1) << "after a life that was not frozen too";
  EXPECT_EQ(body.GetFloat(ui::Sprite::kIce), 0);
  EXPECT_EQ(body.GetFloat(ui::Sprite::kFrost), 0);
  // Nothing of the first life reaches it later: it stays shown and whole.
  Pass(1.5);
  EXPECT_TRUE(node.ActiveSelf());
  EXPECT_EQ(node.Alpha(), 1);
  EXPECT_EQ(body.GetFloat(ui::Sprite::kDissolve), ui::Sprite::kWhole);
  EXPECT_NEAR(node.Child("rotate").LocalEuler().z, 0, 1e-3);
}

}  // namespace
}  // namespace coral::test

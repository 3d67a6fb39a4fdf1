/*
 * Builds small QML scenes with a ClipPlayer in them, moves clip time by hand and compares the
 * animated properties with values worked out from the keys. Calling frame::StepClips directly
 * makes elapsed time exact, so a pose can be checked to a small tolerance without running frames.
 * The fixture makes one fish before each test and records the names its player reports as
 * completed, in order. Later tests add more players, or hide and show nodes from callbacks, to
 * check which players a step already under way still reaches.
 */
#include "engine/clip_player.h"

#include <gmock/gmock.h>

#include <QPointer>
#include <QQuickItem>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/frame.h"
#include "tests/harness/engine/engine_test.h"
#include "tests/support/test_log.h"

namespace coral {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float kClipNear = 1e-4f;

// "Swim" turns the tail through 0, 10 and 30 and lifts the glow from 0 to 4 each second.
constexpr std::string_view kFish = R"(
Item {
  id: root
  objectName: "fish"
  property real glow: 0
  Item { id: tail; objectName: "tail" }
  Item { id: body; objectName: "body" }
  Clips {
    initial: "Swim"
    Clip {
      name: "Swim"; length: 1; loop: true
      Track { target: tail; property: "rotation"; keys: [0, 10, 30] }
      Track { target: root; property: "glow"; keys: [0, 4] }
    }
    Clip {
      name: "hit"; length: 0.5; next: "Swim"
      Track { target: body; property: "scale"; keys: [1, 2, 1.5]; times: [0, 0.2, 1] }
    }
    Clip {
      name: "die"; length: 2
      Track { target: root; property: "glow"; keys: [0, 1]; smooth: true }
    }
    Clip {
      name: "pop"; length: 0
      Track { target: root; property: "glow"; keys: [3, 7] }
    }
  }
})";

class ClipPlayerTest : public test::EngineTest {
 protected:
  // Holds plain pointers, so a copy refers to the same fish. The getters look the child up and
  // read the live item at each call, so Tail() must not be called once the tail has been
  // destroyed.
  struct Fish {
    Node* node = nullptr;
    ClipPlayer* player = nullptr;

    double Tail() const { return node->Child("tail").Item().rotation(); }
    double Body() const { return node->Child("body").Item().scale(); }
    double Glow() const { return node->Item().property("glow").toDouble(); }
  };

  void SetUp() override {
    fish_ = MakeFish();
    // Connected to this fish's player alone: further fish from MakeFish() leave completions_
    // untouched.
    fish_.player->completed.Connect(watcher_, [this](std::string_view name) { completions_.emplace_back(name); });
  }

  Fish MakeFish() {
    Node& node = Make(kFish);
    return {&node, &node.Require<ClipPlayer>()};
  }

  Fish fish_;
  ClipPlayer& Player() { return *fish_.player; }
  Object watcher_;
  std::vector<std::string> completions_;
};

TEST_F(ClipPlayerTest, TheInitialClipLoopsAndReportsEachEnd) {
  // The initial clip is already current before any step has run, with its first key written.
  EXPECT_EQ(Player().CurrentClip(), "Swim");
  EXPECT_TRUE(Player().IsPlaying());
  EXPECT_NEAR(fish_.Tail(), 0, kClipNear);

  // Three keys without times lie at 0, 0.5 and 1. A quarter is halfway from 0 to 10, giving 5, and
  // the two-key glow is at a quarter of 4, giving 1.
  frame::StepClips(0.25f);
  EXPECT_NEAR(fish_.Tail(), 5, kClipNear);
  EXPECT_NEAR(fish_.Glow(), 1, kClipNear);
  frame::StepClips(0.5f);
  EXPECT_NEAR(fish_.Tail(), 20, kClipNear);
  EXPECT_THAT(completions_, IsEmpty());

  // 0.75 + 0.5 runs past the end by 0.25, and a looping clip keeps that remainder: the tail is at
  // 5 again, not back at 0.
  frame::StepClips(0.5f);
  EXPECT_NEAR(fish_.Tail(), 5, kClipNear);
  EXPECT_NEAR(fish_.Glow(), 1, kClipNear);
  EXPECT_THAT(completions_, ElementsAre("Swim"));
  frame::StepClips(1);
  EXPECT_NEAR(fish_.Tail(), 5, kClipNear);
  EXPECT_THAT(completions_, ElementsAre("Swim", "Swim"));
  EXPECT_TRUE(Player().IsPlaying());
}

TEST_F(ClipPlayerTest, AClipGoesOnToItsNextOrHoldsItsLastPose) {
  // Moves the tail off 0 first, so that the check for 0 further down proves Swim starts afresh
  // after the hit and does not resume at 10.
  frame::StepClips(0.5f);
  ASSERT_TRUE(Player().Play("hit"));
  EXPECT_NEAR(fish_.Body(), 1, kClipNear);
  // Keys at 0, 0.2 and 1 of the length.
  frame::StepClips(0.05f);
  // 0.05 of 0.5 seconds is 0.1 of the length, halfway between the keys at 0 and 0.2, so the scale
  // is halfway from 1 to 2.
  EXPECT_NEAR(fish_.Body(), 1.5, kClipNear);
  frame::StepClips(0.2f);
  // Now at 0.5 of the length: (0.5 - 0.2) / 0.8 = 0.375 of the way from 2 to 1.5, which is 2 -
  // 0.1875.
  EXPECT_NEAR(fish_.Body(), 1.8125, kClipNear);

  // Ends the hit 0.05 seconds early in the step. That remainder is not handed to the next clip, or
  // the tail would read 1 below and not 0.
  frame::StepClips(0.3f);
  EXPECT_NEAR(fish_.Body(), 1.5, kClipNear);
  EXPECT_THAT(completions_, ElementsAre("hit"));
  EXPECT_EQ(Player().CurrentClip(), "Swim");
  EXPECT_TRUE(Player().IsPlaying());
  EXPECT_NEAR(fish_.Tail(), 0, kClipNear);

  ASSERT_TRUE(Player().Play("die"));
  // A quarter of the two seconds, eased by 3t² - 2t³: 0.1875 - 0.03125 = 0.15625.
  frame::StepClips(0.5f);
  // Eased: a quarter of the way gives less than a quarter of the change.
  EXPECT_NEAR(fish_.Glow(), 0.15625, kClipNear);
  // With neither a loop nor a next clip the player stops, yet the ended clip stays current and its
  // last key stays written.
  frame::StepClips(5);
  EXPECT_NEAR(fish_.Glow(), 1, kClipNear);
  EXPECT_THAT(completions_, ElementsAre("hit", "die"));
  EXPECT_FALSE(Player().IsPlaying());
  EXPECT_EQ(Player().CurrentClip(), "die");

  frame::StepClips(1);
  EXPECT_NEAR(fish_.Glow(), 1, kClipNear);
  EXPECT_THAT(completions_, ElementsAre("hit", "die"));
}

TEST_F(ClipPlayerTest, PlayStartsAtAFractionAndRunsAtTheSpeed) {
  // An unknown name is refused without disturbing the clip that is playing.
  EXPECT_FALSE(Player().Play("jump"));
  EXPECT_EQ(Player().CurrentClip(), "Swim");

  ASSERT_TRUE(Player().Play("die", {}, 0.5f));
  EXPECT_NEAR(fish_.Glow(), 0.5, kClipNear);
  Player().SetSpeed(2);
  // At speed 2 this covers half a second of clip time, from 1 to 1.5 of 2 seconds. Easing 0.75
  // gives 1.6875 - 0.84375 = 0.84375.
  frame::StepClips(0.25f);
  EXPECT_NEAR(fish_.Glow(), 0.84375, kClipNear);

  // None of these moves it.
  for (const float speed : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
    // A negative speed does not play backwards. NaN needs its own case because it compares false
    // with everything, so a plain test for speed <= 0 would let it through into the clip's time.
    Player().SetSpeed(speed);
    frame::StepClips(1);
    EXPECT_NEAR(fish_.Glow(), 0.84375, kClipNear) << speed;
  }

  // Speed belongs to the player and outlasts a change of clip, so the NaN left by the loop would
  // hold the next clip still.
  Player().SetSpeed(1);
  // The second argument overrides the clip's declared loop. 0.5 + 0.75 passes the end, where
  // looping would show 5 but the clip stops at 30.
  ASSERT_TRUE(Player().Play("Swim", false, 0.5f));
  EXPECT_NEAR(fish_.Tail(), 10, kClipNear);
  frame::StepClips(0.75f);
  EXPECT_NEAR(fish_.Tail(), 30, kClipNear);
  EXPECT_FALSE(Player().IsPlaying());
  EXPECT_THAT(completions_, ElementsAre("Swim"));

  // Fractions outside 0 to 1 are brought into it.
  ASSERT_TRUE(Player().Play("Swim", {}, 7));
  // Starting exactly at the end shows the last key, even for a looping clip, and does not wrap
  // round to 0.
  EXPECT_NEAR(fish_.Tail(), 30, kClipNear);
  ASSERT_TRUE(Player().Play("Swim", {}, -1));
  EXPECT_NEAR(fish_.Tail(), 0, kClipNear);

  EXPECT_FLOAT_EQ(Player().Length("hit"), 0.5f);
  EXPECT_FLOAT_EQ(Player().Length("jump"), 0);
  // Indices count from 0 in declaration order, so 2 is "die". An index or name that is not there
  // gives 0, which is also the length of "pop", so HasClip is what tells them apart.
  EXPECT_FLOAT_EQ(Player().LengthAt(2), 2);
  EXPECT_FLOAT_EQ(Player().LengthAt(9), 0);
  EXPECT_TRUE(Player().HasClip("pop"));
  EXPECT_FALSE(Player().HasClip("swim"));
}

TEST_F(ClipPlayerTest, AClipOfNoLengthEndsAtItsLastPose) {
  ASSERT_TRUE(Player().Play("pop"));
  // With no length there is no fraction to work out, so Play writes the last key at once and skips
  // the 3.
  EXPECT_NEAR(fish_.Glow(), 7, kClipNear);
  frame::StepClips(0.1f);
  frame::StepClips(0.1f);
  EXPECT_THAT(completions_, ElementsAre("pop"));
  EXPECT_FALSE(Player().IsPlaying());

  // Even told to loop, it ends once and stays.
  ASSERT_TRUE(Player().Play("pop", true));
  // Time cannot be wrapped round a length of zero, so looping has to give way here. The second
  // step would expose a clip that kept reporting its end.
  frame::StepClips(0.1f);
  frame::StepClips(0.1f);
  EXPECT_THAT(completions_, ElementsAre("pop", "pop"));
  EXPECT_NEAR(fish_.Glow(), 7, kClipNear);
}

TEST_F(ClipPlayerTest, DisablingHoldsThePoseAndShowingRestartsTheInitialClip) {
  ASSERT_TRUE(Player().Play("hit"));
  frame::StepClips(0.05f);
  Player().SetEnabled(false);
  // Had the player been enabled, this step would have taken the scale to 1.8125. The clip stays
  // current while time stands still.
  frame::StepClips(0.2f);
  EXPECT_NEAR(fish_.Body(), 1.5, kClipNear);
  EXPECT_EQ(Player().CurrentClip(), "hit");
  Player().SetEnabled(true);

  frame::StepClips(0.25f);
  fish_.node->SetActive(false);
  const double held = fish_.Tail();
  frame::StepClips(0.25f);
  EXPECT_NEAR(fish_.Tail(), held, kClipNear);

  // Showing the node goes back to the initial clip from its start, although "hit" was the last
  // clip played.
  fish_.node->SetActive(true);
  EXPECT_EQ(Player().CurrentClip(), "Swim");
  EXPECT_NEAR(fish_.Tail(), 0, kClipNear);
  frame::StepClips(0.25f);
  EXPECT_NEAR(fish_.Tail(), 5, kClipNear);
}

// A barrel whose template pose is none of its clips' keys: the idle sways its flash, the kick moves the barrel and
// squashes the flash. The flash is decoration, so its own scale and turn are the template's.
constexpr std::string_view kBarrel = R"(
Item {
  objectName: "cannon"
  Item {
    id: barrel; objectName: "barrel"; y: 40.25
    Item { id: flash; scale: 0.85; rotation: 5 }
  }
  Clips {
    initial: "idle"
    Clip {
      name: "idle"; length: 1; loop: true
      Track { target: flash; property: "rotation"; keys: [0, 10] }
    }
    Clip {
      name: "kick"; length: 0.5; next: "idle"
      Track { target: barrel; property: "y"; keys: [40, 60, 20] }
      Track { target: flash; property: "scale"; keys: [1, 0.5] }
      Track { target: flash; property: "rotation"; keys: [0, 90] }
    }
  }
})";

TEST_F(ClipPlayerTest, ResettingRestoresTheTemplatePoseAndNoTrackRunsAfter) {
  Node& cannon = Make(kBarrel);
  auto& player = cannon.Require<ClipPlayer>();
  QQuickItem& barrel = cannon.Child("barrel").Item();
  // The flash has an id but no objectName, so it is reached as the barrel's first child item.
  QQuickItem& flash = *barrel.childItems().at(0);
  int ends = 0;
  player.completed.Connect(watcher_, [&](std::string_view) { ++ends; });
  ASSERT_EQ(player.CurrentClip(), "idle");
  frame::StepClips(0.25f);
  ASSERT_TRUE(player.Play("kick"));
  // At 0.4 of the kick the barrel is at 56 and the flash at scale 0.8. Both must differ from the
  // template, or the checks after the reset would prove nothing.
  frame::StepClips(0.2f);
  ASSERT_NE(barrel.y(), 40.25);
  ASSERT_NE(flash.scale(), 0.85);

  player.SetSpeed(2);
  player.ResetPose();
  EXPECT_EQ(barrel.y(), 40.25);
  EXPECT_EQ(flash.scale(), 0.85);
  // The idle wrote 0 here as soon as it started, so getting 5 back requires the pose to be
  // remembered from before the first clip wrote anything.
  EXPECT_EQ(flash.rotation(), 5);
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(player.CurrentClip(), "");
  // Neither the kick nor the idle it would go on to moves anything now.
  frame::StepClips(0.3f);
  frame::StepClips(2);
  EXPECT_EQ(barrel.y(), 40.25);
  EXPECT_EQ(flash.rotation(), 5);
  // Resetting is not an end: the interrupted kick reports nothing, neither at the reset nor in the
  // steps after it.
  EXPECT_EQ(ends, 0);

  // Playing again starts from that pose, at the speed that was set; showing the node restarts its initial clip.
  ASSERT_TRUE(player.Play("kick", false));
  frame::StepClips(0.125f);
  // At the retained speed of 2, an eighth of a second is a quarter second of the kick, its middle
  // key. At speed 1 it would be 50.
  EXPECT_NEAR(barrel.y(), 60, kClipNear);
  cannon.SetActive(false);
  cannon.SetActive(true);
  EXPECT_EQ(player.CurrentClip(), "idle");
  EXPECT_NEAR(flash.rotation(), 0, kClipNear);
}

TEST_F(ClipPlayerTest, ATrackWhoseTargetIsGoneIsSkipped) {
  const QPointer<QQuickItem> tail = &fish_.node->Child("tail").Item();
  fish_.node->Child("tail").Destroy();
  // The destroyed item is expected to be gone after a step, which the QPointer confirms by turning
  // null.
  Step();
  ASSERT_TRUE(tail.isNull());

  ASSERT_TRUE(Player().Play("Swim"));
  frame::StepClips(0.25f);
  // Swim's tail track comes first, so the glow moving shows that the dead target does not stop the
  // tracks after it.
  EXPECT_NEAR(fish_.Glow(), 1, kClipNear);
}

TEST_F(ClipPlayerTest, PlayersMayComeAndGoDuringAStep) {
  const Fish second = MakeFish();
  const Fish third = MakeFish();
  third.node->SetActive(false);
  // The first fish's end hides the second, which comes later in the step, and shows the third.
  Player().completed.Connect(watcher_, [&](std::string_view) {
    second.node->SetActive(false);
    third.node->SetActive(true);
  });

  // The first fish wraps round, and its completion runs mid-step. The second is hidden before it
  // gets any of this time, and the third starts at its first key without receiving the step that
  // showed it.
  frame::StepClips(1.25f);
  EXPECT_NEAR(fish_.Tail(), 5, kClipNear);
  EXPECT_NEAR(second.Tail(), 0, kClipNear);
  EXPECT_NEAR(third.Tail(), 0, kClipNear);

  frame::StepClips(0.25f);
  EXPECT_NEAR(fish_.Tail(), 10, kClipNear);
  EXPECT_NEAR(second.Tail(), 0, kClipNear);
  EXPECT_NEAR(third.Tail(), 5, kClipNear);
}

TEST_F(ClipPlayerTest, PlayersMayComeAndGoWhileTheStepWritesItsValues) {
  const Fish second = MakeFish();
  const Fish third = MakeFish();
  std::vector<Fish> hidden;
  for (int fish = 0; fish < 16; ++fish) {
    hidden.push_back(MakeFish());
    hidden.back().node->SetActive(false);
  }
  // Writing the first fish's tail hides the second, which holds what it had reached, and shows enough others that
  // the players' list grows into new memory while it is walked.
  QObject context;
  QObject::connect(&fish_.node->Child("tail").Item(), &QQuickItem::rotationChanged, &context, [&] {
    // The tail turns on every step, so this lets the switch happen once. The context is declared
    // after the fish, so it goes first and ends the connection before what the lambda captures is
    // gone.
    if (!second.node->ActiveSelf()) return;
    second.node->SetActive(false);
    for (const Fish& shown : hidden) shown.node->SetActive(true);
  });

  frame::StepClips(0.25f);
  EXPECT_NEAR(fish_.Tail(), 5, kClipNear);
  // Hidden while values are being written, the second still ends up with this step's pose, unlike
  // a player hidden by a completion, which stays at 0.
  EXPECT_NEAR(second.Tail(), 5, kClipNear);
  EXPECT_NEAR(third.Tail(), 5, kClipNear);
  EXPECT_NEAR(hidden.back().Tail(), 0, kClipNear);

  frame::StepClips(0.25f);
  EXPECT_NEAR(fish_.Tail(), 10, kClipNear);
  EXPECT_NEAR(second.Tail(), 5, kClipNear);
  EXPECT_NEAR(third.Tail(), 10, kClipNear);
  for (const Fish& shown : hidden) EXPECT_NEAR(shown.Tail(), 5, kClipNear);
}

// Shown and hidden between steps, over and over and in any order, each shown player is stepped once a step and each
// hidden one holds its pose.
TEST_F(ClipPlayerTest, PlayersShownAndHiddenBetweenStepsAreEachSteppedOnce) {
  std::vector<Fish> fish{fish_};
  for (int made = 0; made < 40; ++made) fish.push_back(MakeFish());
  std::vector<bool> shown(fish.size(), true);
  const auto show = [&](size_t at, bool on) {
    fish[at].node->SetActive(on);
    shown[at] = on;
  };
  // More than half hidden, some shown again, one shown twice and the last hidden.
  for (size_t at = 0; at < fish.size(); at += 2) show(at, false);
  for (size_t at = 1; at < fish.size(); at += 4) show(at, false);
  for (size_t at = 0; at < fish.size(); at += 3) show(at, true);
  // Index 9 was hidden by the second loop and shown by the third, so this shows a player that is
  // already shown.
  show(9, true);
  show(fish.size() - 1, false);

  frame::StepClips(0.25f);
  // Each count gives its own value: a player stepped twice would read 10 and one left out would
  // read 0.
  for (size_t at = 0; at < fish.size(); ++at) EXPECT_NEAR(fish[at].Tail(), shown[at] ? 5 : 0, kClipNear) << at;
}

TEST_F(ClipPlayerTest, FramesRunTheClipsOnGameTime) {
  // Fifteen frames reach 5, a quarter second of Swim, so a frame is a sixtieth of a second. The
  // wider tolerance amounts to half a millisecond of clip time.
  StepFrames(15);
  EXPECT_NEAR(fish_.Tail(), 5, 0.01);
}

using ClipDeclarationTest = test::EngineTest;

TEST_F(ClipDeclarationTest, FaultsAreLoggedAndTheRestPlays) {
  // The errors are announced before Make because declaration faults are logged while the scene is
  // being built.
  test::ExpectError("wobble");
  test::ExpectError("the times must be one a key");
  test::ExpectError("no length");
  test::ExpectError("\"Missing\", which is not there");
  test::ExpectError("\"Nowhere\" is not there to play first");
  Node& node = Make(R"(
Item {
  id: root
  objectName: "fish"
  property real glow: 0
  Clips {
    initial: "Nowhere"
    Clip {
      name: "Swim"; length: -1; next: "Missing"
      Track { target: root; property: "wobble"; keys: [0, 1] }
      Track { target: root; property: "glow"; keys: [2, 4]; times: [0, 0.5, 1] }
    }
    Clip {
      name: "Turn"; length: 1
      Track { target: root; property: "rotation"; keys: [0, 90]; times: [0.5, 0.2] }
    }
  }
})");
  ClipPlayer& player = node.Require<ClipPlayer>();
  EXPECT_TRUE(player.CurrentClip().empty());
  EXPECT_FLOAT_EQ(player.Length("Swim"), 0);

  ASSERT_TRUE(player.Play("Swim"));
  // The negative length counts as 0, so Play goes straight to the last key. The three times given
  // for two keys do not cost the track its keys.
  EXPECT_NEAR(node.Item().property("glow").toDouble(), 4, kClipNear);
  frame::StepClips(0.1f);
  EXPECT_FALSE(player.IsPlaying());

  ASSERT_TRUE(player.Play("Turn", {}, 0.5f));
  // Times that run backwards are dropped in favour of even spacing, so half the length gives half
  // of 90.
  EXPECT_NEAR(node.Item().rotation(), 45, kClipNear);
}

}  // namespace
}  // namespace coral

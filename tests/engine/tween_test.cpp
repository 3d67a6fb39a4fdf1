#include "engine/tween.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/engine/bare_frames.h"
#include "tests/support/test_log.h"

namespace coral {
namespace {

constexpr float kTweenNear = 1e-4f;

class TweenTest : public test::BareFrames {
 protected:
  // A tween of `value_`, counting the times that it is set.
  Tween Value(float from, float to, float seconds) {
    return Tween::Number(owner_, from, to, seconds, [this](float value) {
      value_ = value;
      ++sets_;
    });
  }
  Tween Linear(float from, float to, float seconds) { return Value(from, to, seconds).SetEase(Ease::Linear); }
  // Each step's value after so many frames of kStep.
  std::vector<float> Run(int frames) {
    std::vector<float> values;
    for (int i = 0; i < frames; ++i) {
      Frame();
      values.push_back(value_);
    }
    return values;
  }

  float value_ = -1;
  int sets_ = 0;
};

void ExpectValues(const std::vector<float>& actual, const std::vector<float>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], kTweenNear) << "step " << i;
}

TEST_F(TweenTest, PlaysFromTheNextStepAndIsRemovedWhenComplete) {
  int completions = 0;
  const Tween tween = Linear(0, 10, 1).OnComplete([&] { ++completions; });
  EXPECT_EQ(sets_, 0);
  EXPECT_TRUE(tween.IsPlaying());
  ExpectValues(Run(4), {2.5f, 5, 7.5f, 10});
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tween.IsAlive());
  Run(2);
  EXPECT_EQ(sets_, 4);
  // A removed tween's handle does nothing.
  tween.Restart();
  tween.Complete();
  Run(1);
  EXPECT_EQ(sets_, 4);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, TheDefaultEaseIsOutQuadAndACurveMayReplaceIt) {
  Value(0, 10, 1);
  ExpectValues(Run(2), {4.375f, 7.5f});
  Value(0, 10, 1).SetEase({{0, 0, 0}, {1, 1, 0}});
  ExpectValues(Run(2), {1.5625f, 5});
}

TEST_F(TweenTest, FromRelativeAndSpeedBased) {
  struct Case {
    const char* name;
    Tween (*make)(const Tween&);
    float right_away;  // the value before the first step; -1 when nothing is set yet
    std::vector<float> values;
  };
  const std::vector<Case> cases = {
      {"from", [](const Tween& t) { return t.From(); }, 10, {7.5f, 5, 2.5f, 0}},
      {"relative", [](const Tween& t) { return t.SetRelative(); }, -1, {7.5f, 10, 12.5f, 15}},
      {"relative from", [](const Tween& t) { return t.SetRelative().From(); }, 15, {12.5f, 10, 7.5f, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    frame::ClearTweens();
    value_ = -1;
    const float from = std::string(c.name) == "from" ? 0 : 5;
    c.make(Linear(from, 10, 1));
    EXPECT_EQ(value_, c.right_away);
    ExpectValues(Run(4), c.values);
  }
  // Ten units at four units a second take 2.5 seconds.
  frame::ClearTweens();
  const Tween speed = Linear(0, 10, 4).SetSpeedBased();
  ExpectValues(Run(5), {1, 2, 3, 4, 5});
  ExpectValues(Run(5), {6, 7, 8, 9, 10});
  EXPECT_FALSE(speed.IsAlive());
}

TEST_F(TweenTest, ADelayHoldsTheStart) {
  int starts = 0;
  Linear(0, 10, 1).SetDelay(0.5f).OnStart([&] { ++starts; });
  Run(1);
  EXPECT_EQ(sets_, 0);
  EXPECT_EQ(starts, 0);
  // Its start comes when the delay is over, with the step that ends it.
  ExpectValues(Run(3), {0, 2.5f, 5});
  EXPECT_EQ(starts, 1);
  // The part of a step beyond the delay counts.
  frame::ClearTweens();
  Linear(0, 10, 1).SetDelay(0.125f);
  ExpectValues(Run(1), {1.25f});
}

struct LoopCase {
  const char* name;
  LoopType type;
  std::vector<float> values;  // at each quarter second over three loops of one second
};

TEST_F(TweenTest, Loops) {
  const std::vector<LoopCase> cases = {
      {"restart", LoopType::Restart, {2.5f, 5, 7.5f, 0, 2.5f, 5, 7.5f, 0, 2.5f, 5, 7.5f, 10}},
      {"yoyo", LoopType::Yoyo, {2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0, 2.5f, 5, 7.5f, 10}},
      {"incremental", LoopType::Incremental, {2.5f, 5, 7.5f, 10, 12.5f, 15, 17.5f, 20, 22.5f, 25, 27.5f, 30}},
  };
  for (const LoopCase& c : cases) {
    SCOPED_TRACE(c.name);
    frame::ClearTweens();
    int steps = 0;
    int completions = 0;
    const Tween tween =
        Linear(0, 10, 1).SetLoops(3, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completions; });
    ExpectValues(Run(6), {c.values.begin(), c.values.begin() + 6});
    EXPECT_EQ(tween.CompletedLoops(), 1);
    EXPECT_EQ(steps, 1);
    EXPECT_FLOAT_EQ(tween.Elapsed(), 1.5f);
    ExpectValues(Run(6), {c.values.begin() + 6, c.values.end()});
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsAlive());
  }
}

TEST_F(TweenTest, AYoyoLoopPlaysItsEaseBackwards) {
  Value(0, 10, 1).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
  // In-quad forward, then the same curve backwards in time: 10 * (1 - 0.25)^2 a quarter into the second loop.
  ExpectValues(Run(5), {0.625f, 2.5f, 5.625f, 10, 5.625f});
}

TEST_F(TweenTest, EndlessLoopsGoOnUntilKilled) {
  int steps = 0;
  const Tween tween = Linear(0, 1, 0.5f).SetLoops(kLoopForever).OnStepComplete([&] { ++steps; });
  Run(40);
  EXPECT_EQ(steps, 20);
  EXPECT_TRUE(tween.IsPlaying());
  tween.Kill();
  EXPECT_FALSE(tween.IsAlive());
  const int sets = sets_;
  Run(2);
  EXPECT_EQ(sets_, sets);
}

TEST_F(TweenTest, ALongStepCrossesSeveralLoopsAtOnce) {
  int steps = 0;
  Linear(0, 10, 0.25f).SetLoops(6, LoopType::Incremental).OnStepComplete([&] { ++steps; });
  Frame(1);
  EXPECT_EQ(steps, 4);
  EXPECT_NEAR(value_, 40, kTweenNear);
  Frame(1);
  EXPECT_EQ(steps, 6);
  EXPECT_NEAR(value_, 60, kTweenNear);
}

TEST_F(TweenTest, SequencesPlaceTweensAndCallbacksInTime) {
  std::vector<std::string> log;
  float a = 0;
  float b = 0;
  float c = 0;
  float d = 0;
  auto number = [&](float& into, float seconds) {
    return Tween::Number(owner_, 0, 1, seconds, [&into](float value) { into = value; }).SetEase(Ease::Linear);
  };
  const Tween sequence = Tween::Sequence(owner_)
                             .Append(number(a, 1))        // 0 to 1
                             .Append(number(b, 1))        // 1 to 2
                             .Join(number(c, 0.5f))       // 1 to 1.5, with b
                             .Insert(0.5f, number(d, 1))  // 0.5 to 1.5
                             .InsertCallback(0.25f, [&] { log.push_back("inserted"); })
                             .AppendInterval(0.5f)  // 2 to 2.5
                             .AppendCallback([&] { log.push_back("appended"); })
                             .OnComplete([&] { log.push_back("complete"); });
  Frame();
  EXPECT_NEAR(a, 0.25f, kTweenNear);
  EXPECT_EQ(log, std::vector<std::string>{"inserted"});
  Frame();
  Frame();
  EXPECT_NEAR(a, 0.75f, kTweenNear);
  EXPECT_NEAR(d, 0.25f, kTweenNear);
  EXPECT_EQ(b, 0);
  Frame();
  Frame();
  EXPECT_NEAR(a, 1, kTweenNear);
  EXPECT_NEAR(b, 0.25f, kTweenNear);
  EXPECT_NEAR(c, 0.5f, kTweenNear);
  EXPECT_NEAR(d, 0.75f, kTweenNear);
  Frames(3);
  EXPECT_NEAR(b, 1, kTweenNear);
  EXPECT_NEAR(c, 1, kTweenNear);
  EXPECT_NEAR(d, 1, kTweenNear);
  EXPECT_EQ(log.size(), 1u);
  EXPECT_TRUE(sequence.IsAlive());
  Frames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"inserted", "appended", "complete"}));
  EXPECT_FALSE(sequence.IsAlive());
}

TEST_F(TweenTest, ASequenceTakesOverItsTweens) {
  const Tween child = Linear(0, 10, 1);
  const Tween sequence = Tween::Sequence(owner_).Append(child);
  // Its own controls are the sequence's now.
  child.Pause();
  child.Kill();
  EXPECT_TRUE(child.IsAlive());
  ExpectValues(Run(2), {2.5f, 5});
  sequence.Kill();
  EXPECT_FALSE(child.IsAlive());
}

TEST_F(TweenTest, ALoopingSequenceRunsItsCallbacksInEachLoop) {
  int calls = 0;
  int steps = 0;
  Tween::Sequence(owner_)
      .AppendCallback([&] { ++calls; })
      .Append(Linear(0, 10, 0.5f))
      .AppendCallback([&] { ++calls; })
      .SetLoops(3)
      .OnStepComplete([&] { ++steps; });
  ExpectValues(Run(3), {5, 10, 5});
  EXPECT_EQ(calls, 3);
  Run(3);
  EXPECT_EQ(calls, 6);
  EXPECT_EQ(steps, 3);
}

TEST_F(TweenTest, PausePlayAndRestart) {
  const Tween tween = Linear(0, 10, 1).Pause();
  Run(2);
  EXPECT_EQ(sets_, 0);
  EXPECT_FALSE(tween.IsPlaying());
  tween.Play();
  ExpectValues(Run(2), {2.5f, 5});
  tween.Pause();
  ExpectValues(Run(1), {5});
  tween.Play();
  ExpectValues(Run(1), {7.5f});
  // Back to the start and on again, after the delay once more.
  tween.SetDelay(0.25f);
  tween.Restart();
  EXPECT_NEAR(value_, 0, kTweenNear);
  ExpectValues(Run(3), {0, 2.5f, 5});
}

TEST_F(TweenTest, BackwardsToTheStartCallsOnRewind) {
  int rewinds = 0;
  int completions = 0;
  const Tween tween =
      Linear(0, 10, 1).SetAutoKill(false).OnRewind([&] { ++rewinds; }).OnComplete([&] { ++completions; });
  Run(4);
  EXPECT_TRUE(tween.IsComplete());
  EXPECT_FALSE(tween.IsPlaying());
  EXPECT_TRUE(tween.IsAlive());
  tween.PlayBackwards();
  ExpectValues(Run(4), {7.5f, 5, 2.5f, 0});
  EXPECT_EQ(rewinds, 1);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(tween.IsAlive());
  EXPECT_FALSE(tween.IsPlaying());
  Run(1);
  EXPECT_EQ(rewinds, 1);
  // And forward again, then Rewind: back at the start, paused.
  tween.PlayForward();
  ExpectValues(Run(2), {2.5f, 5});
  tween.Rewind();
  EXPECT_NEAR(value_, 0, kTweenNear);
  EXPECT_EQ(rewinds, 2);
  Run(1);
  EXPECT_NEAR(value_, 0, kTweenNear);
}

TEST_F(TweenTest, PlayedBackwardsBeforeItsFirstStepItIsRewoundAtOnce) {
  // As a screen that closes before its opening tween has run: the rewind must still come.
  int rewinds = 0;
  const Tween tween = Linear(0, 10, 1).SetAutoKill(false).Pause().OnRewind([&] { ++rewinds; });
  tween.PlayForward();
  tween.PlayBackwards();
  Run(1);
  EXPECT_EQ(rewinds, 1);
}

TEST_F(TweenTest, CompleteJumpsToTheEnd) {
  int completions = 0;
  const Tween tween = Linear(0, 10, 1).OnComplete([&] { ++completions; });
  Run(1);
  tween.Complete();
  EXPECT_NEAR(value_, 10, kTweenNear);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tween.IsAlive());
  // Kept, it stays complete; an endless one ends with the loop that it is in.
  const Tween kept = Linear(0, 10, 1).SetAutoKill(false);
  kept.Complete();
  EXPECT_TRUE(kept.IsComplete());
  const Tween endless = Linear(0, 10, 1).SetLoops(kLoopForever, LoopType::Incremental);
  Run(6);
  endless.Complete();
  EXPECT_NEAR(value_, 20, kTweenNear);
  EXPECT_FALSE(endless.IsAlive());
}

TEST_F(TweenTest, AKilledTweenStopsAtOnceAndSilently) {
  int completions = 0;
  const Tween tween = Linear(0, 10, 1).OnComplete([&] { ++completions; });
  Run(1);
  tween.Kill();
  Run(4);
  EXPECT_NEAR(value_, 2.5f, kTweenNear);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(tween.IsAlive());
}

TEST_F(TweenTest, CallbacksMayKillAndMakeTweensWhileTheyStep) {
  float other = 0;
  Tween self;
  int updates = 0;
  int completions = 0;
  self = Linear(0, 10, 1).OnUpdate([&] {
    if (++updates == 2) self.Kill();
  });
  self.OnComplete([&] { ++completions; });
  const Tween later = Tween::Number(owner_, 0, 1, 1, [&](float value) { other = value; }).SetEase(Ease::Linear);
  Tween made;
  // Completes in the first step and makes another, which plays from the next one.
  Linear(0, 1, 0).OnComplete(
      [&] { made = Tween::Number(owner_, 0, 4, 1, [&](float value) { other = value * 100; }).SetEase(Ease::Linear); });
  Run(2);
  EXPECT_EQ(updates, 2);
  EXPECT_FALSE(self.IsAlive());
  EXPECT_EQ(completions, 0);
  EXPECT_NEAR(value_, 5, kTweenNear);
  EXPECT_TRUE(made.IsAlive());
  EXPECT_NEAR(other, 100, kTweenNear);  // the made one, set after `later` in the second step
  EXPECT_TRUE(later.IsAlive());
}

TEST_F(TweenTest, ATweenEndsSilentlyWithItsOwner) {
  auto owner = std::make_unique<Object>();
  int calls = 0;
  const Tween tween = Tween::Number(*owner, 0, 1, 1, [&](float) { ++calls; }).OnComplete([&] { ++calls; });
  Run(1);
  EXPECT_EQ(calls, 1);
  owner.reset();
  Run(4);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(tween.IsAlive());
}

TEST_F(TweenTest, ACallbackThatDestroysTheOwnerEndsTheSequenceThere) {
  auto owner = std::make_unique<Object>();
  int calls = 0;
  Tween::Sequence(*owner)
      .AppendCallback([&] {
        ++calls;
        owner.reset();
      })
      .AppendCallback([&] { ++calls; })
      .OnComplete([&] { ++calls; });
  Run(2);
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, AFailingCallbackIsLoggedAndTheTweenGoesOn) {
  test::ExpectError("bad callback");
  int completions = 0;
  const Tween tween =
      Linear(0, 10, 0.5f).OnUpdate([] { throw std::runtime_error("bad callback"); }).OnComplete([&] { ++completions; });
  Run(2);
  EXPECT_NEAR(value_, 10, kTweenNear);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ATweenWhoseValueCannotBeSetIsLoggedAndRemoved) {
  test::ExpectError("bad setter");
  int calls = 0;
  const Tween tween = Tween::Number(owner_, 0, 1, 1, [&](float) {
    ++calls;
    throw std::runtime_error("bad setter");
  });
  Run(3);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(tween.IsAlive());
}

TEST_F(TweenTest, AnEmptyHandleDoesNothing) {
  const Tween empty;
  empty.SetEase(Ease::InQuad).SetLoops(3).Append(Linear(0, 1, 1)).Play();
  empty.Complete();
  empty.Kill();
  EXPECT_FALSE(empty.IsAlive());
  EXPECT_FALSE(empty.IsPlaying());
  EXPECT_EQ(empty.CompletedLoops(), 0);
}

}  // namespace
}  // namespace coral

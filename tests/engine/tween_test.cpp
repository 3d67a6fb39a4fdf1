#include "engine/tween.h"

#include <gtest/gtest.h>

#include <algorithm>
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
  // Every second loop runs backwards, the fifth forward again.
  frame::ClearTweens();
  Value(0, 10, 1).SetEase(Ease::InQuad).SetLoops(6, LoopType::Yoyo);
  Run(16);
  ExpectValues(Run(1), {0.625f});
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
  int starts = 0;
  const Tween tween = Value(0, 10, 1).SetRelative().OnStart([&] { ++starts; }).OnComplete([&] { ++completions; });
  Run(1);
  tween.Complete();
  EXPECT_NEAR(value_, 10, kTweenNear);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(starts, 1);
  EXPECT_FALSE(tween.IsAlive());
  // Kept, it stays complete; an endless one ends with the loop that it is in.
  const Tween kept = Linear(0, 10, 1).SetAutoKill(false).OnComplete([&] { ++completions; });
  kept.Complete();
  EXPECT_TRUE(kept.IsComplete());
  // Completed again, or played on from its end, it does not complete a second time.
  kept.Complete();
  kept.PlayForward();
  Run(1);
  EXPECT_EQ(completions, 2);
  const Tween endless = Linear(0, 10, 0.5f).SetLoops(kLoopForever, LoopType::Incremental);
  Run(3);
  endless.Complete();
  EXPECT_NEAR(value_, 20, kTweenNear);
  EXPECT_FALSE(endless.IsAlive());
  const Tween kept_endless = Linear(0, 10, 2).SetLoops(kLoopForever).SetAutoKill(false);
  Run(1);
  kept_endless.Complete();
  EXPECT_NEAR(value_, 10, kTweenNear);
  EXPECT_TRUE(kept_endless.IsComplete());
  EXPECT_FALSE(kept_endless.IsPlaying());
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

// A tween of no length lands on its end in its first step, with one loop's end and its completion, however many loops
// it was given.
TEST_F(TweenTest, ATweenOfNoLengthEndsInItsFirstStep) {
  struct Case {
    const char* name;
    int loops;
    LoopType type;
    int loops_done;
  };
  const std::vector<Case> cases = {
      {"once", 1, LoopType::Restart, 1},
      {"three times", 3, LoopType::Restart, 3},
      {"three times on from the last", 3, LoopType::Incremental, 3},
      {"forever", kLoopForever, LoopType::Restart, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    frame::ClearTweens();
    value_ = -1;
    int steps = 0;
    int completions = 0;
    const Tween tween =
        Linear(0, 10, 0).SetLoops(c.loops, c.type).SetAutoKill(false).OnStepComplete([&] { ++steps; }).OnComplete([&] {
          ++completions;
        });
    EXPECT_EQ(tween.CompletedLoops(), 0);
    ExpectValues(Run(1), {10});
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_EQ(tween.CompletedLoops(), c.loops_done);
    Run(2);
    EXPECT_EQ(completions, 1);
  }
}

// A speed-based tween takes as long as its distance needs at that speed; one with no speed is over at once. In a
// sequence it takes the same time, known before it starts.
TEST_F(TweenTest, ASpeedBasedTweenTakesTheTimeItsDistanceNeeds) {
  struct Case {
    float from;
    float to;
    float speed;
    int frames;
  };
  for (const Case& c : std::vector<Case>{{5, 10, 2.5f, 8}, {0, 1, 0.5f, 8}, {0, 10, 0, 1}, {0, 10, -2, 1}}) {
    SCOPED_TRACE(testing::Message() << c.from << " to " << c.to << " at " << c.speed);
    frame::ClearTweens();
    const Tween tween = Linear(c.from, c.to, c.speed).SetSpeedBased();
    int frames = 0;
    while (tween.IsAlive() && frames < 20) {
      Frame();
      ++frames;
    }
    EXPECT_EQ(frames, c.frames);
    EXPECT_NEAR(value_, c.to, kTweenNear);
  }
  frame::ClearTweens();
  int after = 0;
  Tween::Sequence(owner_).Append(Linear(0, 10, 4).SetSpeedBased()).AppendCallback([&] { ++after; });
  Frames(9);
  EXPECT_EQ(after, 0);
  Frame();
  EXPECT_EQ(after, 1);
}

// A step past the end stops there: the time kept is the tween's length, not the sum of the steps.
TEST_F(TweenTest, AStepPastEitherEndStopsThere) {
  const Tween tween = Linear(0, 10, 0.3f).SetAutoKill(false);
  Run(2);
  EXPECT_FLOAT_EQ(tween.Elapsed(), 0.3f);
  EXPECT_NEAR(value_, 10, kTweenNear);
  tween.PlayBackwards();
  Run(2);
  EXPECT_FLOAT_EQ(tween.Elapsed(), 0);
  EXPECT_NEAR(value_, 0, kTweenNear);
}

// A sequence lasts until its last part ends, wherever that part was put; one of callbacks alone runs them all in its
// first step, in order, and is over.
TEST_F(TweenTest, ASequenceLastsUntilItsLastPartEnds) {
  struct Case {
    const char* name;
    Tween (*build)(const Object& owner, const Tween& part);
    int frames;
  };
  const std::vector<Case> cases = {
      {"a longer join",
       [](const Object& o, const Tween& part) { return Tween::Sequence(o).AppendInterval(1).Join(part); }, 8},
      {"an insert past the end",
       [](const Object& o, const Tween& part) { return Tween::Sequence(o).AppendInterval(1).Insert(0.5f, part); }, 10},
      {"a callback past the end",
       [](const Object& o, const Tween& part) {
         part.Kill();
         return Tween::Sequence(o).AppendInterval(1).InsertCallback(1.5f, [] {});
       },
       6},
      {"a sequence inside",
       [](const Object& o, const Tween& part) {
         return Tween::Sequence(o).Append(Tween::Sequence(o).Append(part)).AppendInterval(0.25f);
       },
       9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    frame::ClearTweens();
    int completions = 0;
    const Tween sequence = c.build(owner_, Linear(0, 10, 2)).OnComplete([&] { ++completions; });
    Frames(c.frames - 1);
    EXPECT_EQ(completions, 0);
    Frame();
    EXPECT_EQ(completions, 1);
  }
  frame::ClearTweens();
  std::vector<std::string> log;
  Tween::Sequence(owner_)
      .AppendCallback([&] { log.push_back("first"); })
      .AppendCallback([&] { log.push_back("second"); })
      .OnComplete([&] { log.push_back("complete"); });
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "complete"}));
}

// A delayed part of a sequence starts in the step that ends its delay, and the part after another in the step that ends
// the one before; a part that has only just started has not been rewound.
TEST_F(TweenTest, APartOfASequenceWaitsForItsOwnDelay) {
  std::vector<std::string> log;
  float first = -1;
  float second = -1;
  auto note = [&log](const char* what) { return [&log, what] { log.emplace_back(what); }; };
  Tween::Sequence(owner_)
      .Append(Tween::Number(owner_, 0, 1, 0.5f, [&](float value) { first = value; })
                  .SetEase(Ease::Linear)
                  .SetDelay(0.5f)
                  .OnStart(note("first starts"))
                  .OnRewind(note("first rewound")))
      .Append(Tween::Number(owner_, 0, 1, 1, [&](float value) { second = value; })
                  .SetEase(Ease::Linear)
                  .OnStart(note("second starts"))
                  .OnRewind(note("second rewound")));
  Frame();
  EXPECT_EQ(first, -1);
  EXPECT_TRUE(log.empty());
  Frame();
  EXPECT_EQ(log, std::vector<std::string>{"first starts"});
  EXPECT_NEAR(first, 0, kTweenNear);
  Frames(2);
  EXPECT_NEAR(first, 1, kTweenNear);
  EXPECT_EQ(log, (std::vector<std::string>{"first starts", "second starts"}));
  EXPECT_NEAR(second, 0, kTweenNear);
  Frame();
  EXPECT_NEAR(second, 0.25f, kTweenNear);
}

// A sequence that loops thousands of times in one step passes over the whole loops between, hearing of the last one's
// end only, and lands where the time says; the steps after it go on from there.
TEST_F(TweenTest, ASequenceLoopingThousandsOfTimesInAStepLandsWhereTheTimeSays) {
  constexpr float kLoop = 1.0f / 1024;
  int loop_ends = 0;
  const Tween sequence =
      Tween::Sequence(owner_).Append(Linear(0, 1, kLoop)).SetLoops(kLoopForever).OnStepComplete([&] { ++loop_ends; });
  Frame(10 + kLoop / 2);
  EXPECT_NEAR(value_, 0.5f, kTweenNear);
  EXPECT_EQ(loop_ends, 1);
  EXPECT_EQ(sequence.CompletedLoops(), 10240);
  Frame(kLoop / 2);
  EXPECT_NEAR(value_, 1, kTweenNear);
  EXPECT_EQ(loop_ends, 2);
  Frame(10);
  EXPECT_EQ(loop_ends, 3);
  EXPECT_EQ(sequence.CompletedLoops(), 20481);
}

// Played backwards, a sequence undoes its callbacks from the last to the first as its time falls below each, takes
// its tweens back to their starts, and once back at the start plays them forward again.
TEST_F(TweenTest, ASequencePlayedBackwardsUndoesItsPartsInReverse) {
  std::vector<std::string> log;
  float value = -1;
  auto note = [&log](const char* what) { return [&log, what] { log.emplace_back(what); }; };
  const Tween sequence = Tween::Sequence(owner_)
                             .Append(Tween::Number(owner_, 0, 1, 1, [&](float v) { value = v; })
                                         .SetEase(Ease::Linear)
                                         .OnRewind(note("tween rewound")))
                             .InsertCallback(0.5f, note("half"))
                             .InsertCallback(0.25f, note("quarter"))
                             .AppendCallback(note("end"))
                             .SetAutoKill(false)
                             .OnRewind(note("rewound"));
  // One long step passes all three callbacks, in the order of their times.
  Frame(1);
  EXPECT_EQ(log, (std::vector<std::string>{"quarter", "half", "end"}));
  EXPECT_NEAR(value, 1, kTweenNear);
  log.clear();
  sequence.PlayBackwards();
  Frame(0.5f);
  EXPECT_EQ(log, std::vector<std::string>{"end"});
  EXPECT_NEAR(value, 0.5f, kTweenNear);
  Frame(0.5f);
  EXPECT_EQ(log, (std::vector<std::string>{"end", "half", "quarter", "tween rewound", "rewound"}));
  EXPECT_NEAR(value, 0, kTweenNear);
  log.clear();
  sequence.PlayForward();
  Frame(1);
  EXPECT_EQ(log, (std::vector<std::string>{"quarter", "half", "end"}));
}

// A yoyo sequence plays its parts backwards in every second loop, undoing its callbacks on the way; a looping sequence
// played backwards goes back through its loops, each from its end.
TEST_F(TweenTest, ALoopingSequenceGoesBothWays) {
  std::vector<int> halves;
  int frame = 0;
  Tween::Sequence(owner_)
      .Append(Linear(0, 10, 1))
      .InsertCallback(0.5f, [&] { halves.push_back(frame); })
      .SetLoops(5, LoopType::Yoyo);
  std::vector<float> values;
  for (frame = 1; frame <= 20; ++frame) {
    Frame();
    values.push_back(value_);
  }
  const std::vector<float> there = {2.5f, 5, 7.5f, 10};
  const std::vector<float> back = {7.5f, 5, 2.5f, 0};
  std::vector<float> expected;
  for (int loop = 0; loop < 5; ++loop)
    expected.insert(expected.end(), loop % 2 == 0 ? there.begin() : back.begin(),
                    loop % 2 == 0 ? there.end() : back.end());
  ExpectValues(values, expected);
  EXPECT_EQ(halves, (std::vector<int>{2, 7, 10, 15, 18}));

  frame::ClearTweens();
  const Tween restart = Tween::Sequence(owner_).Append(Linear(0, 10, 1)).SetLoops(2).SetAutoKill(false);
  ExpectValues(Run(8), {2.5f, 5, 7.5f, 10, 2.5f, 5, 7.5f, 10});
  restart.PlayBackwards();
  ExpectValues(Run(8), {7.5f, 5, 2.5f, 0, 7.5f, 5, 2.5f, 0});
}

TEST_F(TweenTest, ASequenceEasesItsWholeTime) {
  Tween::Sequence(owner_).Append(Linear(0, 10, 1)).SetEase(Ease::InQuad);
  ExpectValues(Run(4), {0.625f, 2.5f, 5.625f, 10});
}

// Whichever callback destroys the owner is the last thing that the tween runs: no value is set and no callback is
// called after it, in that step or any later one.
TEST_F(TweenTest, TheCallbackThatDestroysTheOwnerIsTheLast) {
  // Two loops of a quarter-second tween and a callback after it, a step each; the second loop first puts the tween
  // back to its start, silently.
  const std::vector<std::string> forward = {
      "sequence starts", "tween starts",   "tween sets",     "tween updates",     "tween loops",   "tween completes",
      "callback",        "sequence loops", "tween sets",     "tween sets",        "tween updates", "tween loops",
      "tween completes", "callback",       "sequence loops", "sequence completes"};
  struct Case {
    std::string killer;
    int occurrence;
  };
  const std::vector<Case> cases = {{"sequence starts", 1}, {"tween starts", 1},    {"tween updates", 1},
                                   {"tween loops", 1},     {"tween completes", 1}, {"callback", 1},
                                   {"callback", 2},        {"sequence loops", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.killer + " #" + std::to_string(c.occurrence));
    frame::ClearTweens();
    auto owner = std::make_unique<Object>();
    std::vector<std::string> log;
    int seen = 0;
    auto note = [&](const std::string& what) {
      return [&, what] {
        log.push_back(what);
        if (what == c.killer && ++seen == c.occurrence) owner.reset();
      };
    };
    const Tween tween = Tween::Number(*owner, 0, 1, 0.25f, [&](float) { note("tween sets")(); })
                            .SetEase(Ease::Linear)
                            .OnStart(note("tween starts"))
                            .OnUpdate(note("tween updates"))
                            .OnStepComplete(note("tween loops"))
                            .OnComplete(note("tween completes"));
    Tween::Sequence(*owner)
        .Append(tween)
        .AppendCallback(note("callback"))
        .SetLoops(2)
        .OnStart(note("sequence starts"))
        .OnStepComplete(note("sequence loops"))
        .OnComplete(note("sequence completes"));
    Frames(4);
    int at = 0;
    for (int occurrence = 0; occurrence < c.occurrence; ++at) {
      if (forward[at] == c.killer) ++occurrence;
    }
    EXPECT_EQ(log, std::vector<std::string>(forward.begin(), forward.begin() + at));
  }
  // A tween of no length ends its loop and completes in one go, and stops at the first of those that ends its owner.
  frame::ClearTweens();
  {
    auto owner = std::make_unique<Object>();
    int calls = 0;
    Tween::Sequence(*owner)
        .Append(Tween::Number(*owner, 0, 1, 0, [](float) {}).OnStepComplete([&] { owner.reset(); }).OnComplete([&] {
          ++calls;
        }))
        .AppendCallback([&] { ++calls; });
    Frames(2);
    EXPECT_EQ(calls, 0);
  }
  // And backwards, where the callbacks are undone and the tween goes back before the sequence hears of its rewind.
  const std::vector<std::string> backward = {"callback", "tween sets", "tween updates", "tween rewound",
                                             "sequence rewound"};
  for (const std::string killer : {"callback", "tween updates", "tween rewound"}) {
    SCOPED_TRACE(killer + std::string(" backwards"));
    frame::ClearTweens();
    auto owner = std::make_unique<Object>();
    std::vector<std::string> log;
    bool armed = false;
    auto note = [&](const std::string& what) {
      return [&, what] {
        if (!armed) return;
        log.push_back(what);
        if (what == killer) owner.reset();
      };
    };
    const Tween sequence = Tween::Sequence(*owner)
                               .Append(Tween::Number(*owner, 0, 1, 0.25f, [&](float) { note("tween sets")(); })
                                           .SetEase(Ease::Linear)
                                           .OnUpdate(note("tween updates"))
                                           .OnRewind(note("tween rewound")))
                               .AppendCallback(note("callback"))
                               .SetAutoKill(false)
                               .OnRewind(note("sequence rewound"));
    Frame();
    armed = true;
    sequence.PlayBackwards();
    Frames(2);
    const auto last = std::find(backward.begin(), backward.end(), killer);
    EXPECT_EQ(log, std::vector<std::string>(backward.begin(), last + 1));
  }
}

// Restart, Rewind and Complete from any state: Restart plays again from the start after the whole delay, silently on
// the way back; Rewind waits at the start; Complete ends it going forward.
TEST_F(TweenTest, RestartRewindAndCompleteFromAnyState) {
  int updates = 0;
  const Tween tween = Linear(0, 10, 1).SetDelay(0.5f).SetAutoKill(false).OnUpdate([&] { ++updates; });
  Run(3);
  EXPECT_NEAR(value_, 2.5f, kTweenNear);
  const int before = updates;
  tween.Pause();
  tween.PlayBackwards();
  tween.Restart();
  EXPECT_EQ(updates, before);
  EXPECT_NEAR(value_, 0, kTweenNear);
  EXPECT_TRUE(tween.IsPlaying());
  ExpectValues(Run(3), {0, 0, 2.5f});
  // From its end, as well.
  tween.Complete();
  EXPECT_TRUE(tween.IsComplete());
  tween.Restart();
  EXPECT_TRUE(tween.IsPlaying());
  EXPECT_FALSE(tween.IsComplete());
  // Rewound, it is not complete and waits for its delay once played.
  tween.Complete();
  tween.Rewind();
  EXPECT_FALSE(tween.IsComplete());
  tween.Play();
  ExpectValues(Run(3), {0, 0, 2.5f});
  // Completed before its delay is over, the delay is spent as a whole play would spend it: back at the start and
  // forward again, it does not wait.
  tween.Restart();
  tween.Complete();
  tween.PlayBackwards();
  Run(4);
  EXPECT_NEAR(value_, 0, kTweenNear);
  tween.PlayForward();
  ExpectValues(Run(1), {2.5f});
  // Completed while it plays backwards, it stays at its end when played on.
  tween.PlayBackwards();
  Run(1);
  tween.Complete();
  EXPECT_NEAR(value_, 10, kTweenNear);
  tween.Play();
  ExpectValues(Run(1), {10});
}

TEST_F(TweenTest, ASequenceTakesOnlyALiveTweenOfItsOwn) {
  test::ExpectError("only a sequence takes other tweens");
  test::ExpectError("a sequence takes only a live tween of its own");
  // A tween that is not a sequence takes nothing: the other plays by itself.
  float other = -1;
  const Tween leaf = Linear(0, 1, 1);
  leaf.Append(Tween::Number(owner_, 0, 10, 1, [&](float value) { other = value; }).SetEase(Ease::Linear));
  Run(1);
  EXPECT_NEAR(other, 2.5f, kTweenNear);
  // Nor does a sequence take itself or a tween that is gone.
  frame::ClearTweens();
  int completions = 0;
  const Tween gone = Linear(0, 1, 1);
  gone.Kill();
  const Tween sequence = Tween::Sequence(owner_).AppendInterval(0.5f).OnComplete([&] { ++completions; });
  sequence.Append(sequence).Append(gone);
  Run(2);
  EXPECT_EQ(completions, 1);
  // One that loops forever plays once; one that was paused plays in the sequence all the same.
  frame::ClearTweens();
  completions = 0;
  int after = 0;
  const Tween paused = Linear(0, 10, 0.5f).Pause();
  Tween::Sequence(owner_)
      .Append(Linear(0, 10, 0.5f).SetLoops(kLoopForever))
      .Append(paused)
      .AppendCallback([&] { ++after; })
      .OnComplete([&] { ++completions; });
  EXPECT_TRUE(paused.IsPlaying());
  ExpectValues(Run(3), {5, 0, 5});
  Run(1);
  EXPECT_EQ(after, 1);
  EXPECT_EQ(completions, 1);
  EXPECT_NE(test::LoggedText().find("a tween that loops forever plays once in a sequence"), std::string::npos);
}

TEST_F(TweenTest, LoopCountsBelowOnePlayOnceAndACurveGivesWayToAnEase) {
  for (int loops : {0, 1, -5}) {
    SCOPED_TRACE(loops);
    frame::ClearTweens();
    const Tween tween = Linear(0, 10, 0.5f).SetLoops(loops);
    ExpectValues(Run(2), {5, 10});
    EXPECT_FALSE(tween.IsAlive());
  }
  // Keys given out of order are put in order; an ease set after a curve replaces it.
  frame::ClearTweens();
  Value(0, 10, 1).SetEase({{1, 1, 0}, {0, 0, 0}});
  ExpectValues(Run(2), {1.5625f, 5});
  frame::ClearTweens();
  Value(0, 10, 1).SetEase({{0, 0, 0}, {1, 1, 0}}).SetEase(Ease::Linear);
  ExpectValues(Run(1), {2.5f});
}

// A tween that another kills in the same step is not stepped after it, and a handle worked once the owner is gone,
// before the step that would end the tween, sets nothing and calls nothing.
TEST_F(TweenTest, AKilledTweenIsNotSteppedAgainNorWorkedWithoutItsOwner) {
  float other = -1;
  Tween second;
  Linear(0, 10, 1).OnUpdate([&] { second.Kill(); });
  second = Tween::Number(owner_, 0, 1, 1, [&](float value) { other = value; });
  Run(2);
  EXPECT_EQ(other, -1);
  EXPECT_FALSE(second.IsAlive());

  // A part of a sequence whose own owner goes is left out from then on, and the rest goes on.
  frame::ClearTweens();
  {
    auto part_owner = std::make_unique<Object>();
    int part_calls = 0;
    int after = 0;
    const Tween part =
        Tween::Number(*part_owner, 0, 1, 1, [&](float) { ++part_calls; }).OnUpdate([&] { ++part_calls; });
    Tween::Sequence(owner_).Append(part).AppendCallback([&] { ++after; });
    Run(1);
    EXPECT_EQ(part_calls, 2);
    part_owner.reset();
    Run(4);
    EXPECT_EQ(part_calls, 2);
    EXPECT_FALSE(part.IsAlive());
    EXPECT_EQ(after, 1);
  }
  frame::ClearTweens();
  for (const char* control : {"restart", "rewind", "complete"}) {
    SCOPED_TRACE(control);
    auto owner = std::make_unique<Object>();
    int calls = 0;
    const Tween tween = Tween::Number(*owner, 0, 1, 1, [&](float) { ++calls; })
                            .SetAutoKill(false)
                            .OnStart([&] { ++calls; })
                            .OnComplete([&] { ++calls; })
                            .OnRewind([&] { ++calls; });
    owner.reset();
    if (std::string(control) == "restart") tween.Restart();
    if (std::string(control) == "rewind") tween.Rewind();
    if (std::string(control) == "complete") tween.Complete();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(tween.IsAlive());
  }
}

TEST_F(TweenTest, AnEmptyHandleDoesNothing) {
  const Tween empty;
  empty.SetEase(Ease::InQuad).SetLoops(3).Append(Linear(0, 1, 1)).Play();
  empty.AppendInterval(1).AppendCallback([] {}).InsertCallback(1, [] {});
  empty.Complete();
  empty.Kill();
  EXPECT_FALSE(empty.IsAlive());
  EXPECT_EQ(empty.Elapsed(), 0);
  EXPECT_FALSE(empty.IsPlaying());
  EXPECT_EQ(empty.CompletedLoops(), 0);
}

}  // namespace
}  // namespace coral

#include "engine/engine_state.h"

#include <gtest/gtest.h>

#include <QObject>
#include <stdexcept>
#include <utility>

#include "base/object.h"
#include "engine/component.h"
#include "engine/engine.h"
#include "engine/engine_owned.h"
#include "engine/frame.h"
#include "engine/game_time.h"
#include "engine/node.h"
#include "engine/task.h"
#include "engine/tween.h"
#include "platform/jobs.h"

namespace coral {
namespace {

Engine::Options Headless() {
  Engine::Options options;
  options.headless = true;
  return options;
}

// Starts a delayed call when the frame that holds it is destroyed, as a task's local may.
struct StartsOnLeaving {
  explicit StartsOnLeaving(bool& fired) : fired(fired) {}
  ~StartsOnLeaving() {
    frame::StartDelayedCall(0, [&fired = fired] { fired = true; });
  }
  bool& fired;
};

// What a layer above keeps for the engine: the scene's one live component of a kind, and a count of its own.
struct LiveOne {
  Component* live = nullptr;
  int shown = 0;
};

// Enters itself as the live one and never takes itself out, as a component whose teardown was forgotten would; on
// its way out it reads what the engine keeps, which is still there while the tree's hooks run.
class Forgetful final : public Component {
 public:
  void Awake() override {
    LiveOne& kept = EngineOwned<LiveOne>();
    kept.live = this;
    ++kept.shown;
  }
  void OnDestroy() override {
    const LiveOne* kept = FindEngineOwned<LiveOne>();
    *seen_at_the_end = kept ? kept->shown : -1;
  }
  int* seen_at_the_end = nullptr;
};

Task HoldsAStarter(bool& fired) {
  const StartsOnLeaving starter(fired);
  co_await Seconds(100);
}

TEST(OneEngine, ASecondOneWhileOneRunsFailsAndLeavesTheFirstAsItWas) {
  Engine engine(Headless());
  engine.Step(0.0625f);
  EXPECT_THROW(Engine second(Headless()), std::logic_error);
  EXPECT_THROW(EngineState bare, std::logic_error);
  engine.Step(0.0625f);
  EXPECT_EQ(game_time::FrameCount(), 2);
  EXPECT_DOUBLE_EQ(game_time::Now(), 0.125);
}

// However long the machine stalled, a frame moves the game on by a tenth of a second at most, and never back; a
// window of no pixels is refused.
TEST(OneEngine, AFrameIsATenthOfASecondAtMostAndNeverRunsBack) {
  Engine engine(Headless());
  engine.Step(0.5f);
  EXPECT_NEAR(game_time::Now(), 0.1, 1e-6);
  engine.Step(-1);
  EXPECT_NEAR(game_time::Now(), 0.1, 1e-6);
  engine.Step(0.1f);
  EXPECT_NEAR(game_time::Now(), 0.2, 1e-6);
  EXPECT_EQ(game_time::FrameCount(), 3);
  for (const auto& [width, height] : {std::pair{0, 100}, {100, 0}, {-1, 50}})
    EXPECT_THROW(engine.ResizeWindow(width, height), std::invalid_argument) << width << "x" << height;
  engine.ResizeWindow(1, 1);
}

// Starts a job in its first update and waits until its work is done, within that frame.
class JobStarter final : public Component {
 public:
  Jobs* jobs = nullptr;
  int result = 0;

 private:
  void Update() override {
    if (started_) return;
    started_ = true;
    jobs->Start(
        *this, [](JobContext&) { return 7; }, [this](int value) { result = value; });
    EXPECT_TRUE(jobs->WaitForWork(5000));
  }
  bool started_ = false;
};

// A job's result is handed over by the frame after the one that started it, never the same one, however quick the
// work; what Qt was told to delete later is deleted by the next frame; and an engine without a display says so.
TEST(OneEngine, AFrameHandsOverTheJobsResultsAndDeletesWhatWasLeftForLater) {
  Jobs jobs;
  Engine::Options options = Headless();
  options.jobs = &jobs;
  Engine engine(options);
  EXPECT_TRUE(engine.IsHeadless());
  JobStarter& starter = Node::Create("starter").Add<JobStarter>();
  starter.jobs = &jobs;
  engine.Step(0.0625f);
  EXPECT_EQ(starter.result, 0) << "not in the frame that asked for it, though the work was done";
  engine.Step(0.0625f);
  EXPECT_EQ(starter.result, 7);

  bool deleted = false;
  auto* later = new QObject;
  QObject::connect(later, &QObject::destroyed, [&] { deleted = true; });
  later->deleteLater();
  engine.Step(0.0625f);
  EXPECT_TRUE(deleted);
}

TEST(OneEngine, NoEngineIsFoundWhereOnlyTheFramesStateIs) {
  EXPECT_THROW(Engine::Get(), std::logic_error);
  const EngineState bare;
  EXPECT_THROW(Engine::Get(), std::logic_error);
}

// The frames' state outside a running engine would be a second one that the next engine inherits.
TEST(OneEngine, NothingOfTheFramesIsReachedWithNoEngineRunning) {
  bool fired = false;
  Object owner;
  { Engine(Headless()).Step(0.0625f); }
  EXPECT_THROW(game_time::Now(), std::logic_error);
  EXPECT_THROW(game_time::FrameCount(), std::logic_error);
  EXPECT_THROW(frame::StartDelayedCall(0, [&] { fired = true; }), std::logic_error);
  EXPECT_THROW(Tween::Number(owner, 0, 1, 1, [](float) {}), std::logic_error);

  Engine next(Headless());
  EXPECT_EQ(game_time::FrameCount(), 0);
  EXPECT_EQ(game_time::Now(), 0);
  next.Step(0.0625f);
  EXPECT_FALSE(fired);
}

// Ending a task runs its locals' destructors, which may start other work: that ends with its engine too.
TEST(OneEngine, WhatAnEndingTaskStartsEndsWithItsEngine) {
  bool fired = false;
  {
    const Engine engine(Headless());
    frame::StartTask(HoldsAStarter(fired));
  }
  Engine next(Headless());
  next.Step(0.0625f);
  next.Step(0.0625f);
  EXPECT_FALSE(fired);
}

// Sets its flag when the frame that holds it is destroyed.
struct MarksItsEnd {
  explicit MarksItsEnd(bool& gone) : gone(gone) {}
  ~MarksItsEnd() { gone = true; }
  bool& gone;
};

Task Waits(bool& gone) {
  const MarksItsEnd mark(gone);
  co_await Seconds(100);
}

// Starts a task when the frame that holds it is destroyed.
struct StartsATaskOnLeaving {
  explicit StartsATaskOnLeaving(bool& gone) : gone(gone) {}
  ~StartsATaskOnLeaving() { frame::StartTask(Waits(gone)); }
  bool& gone;
};

Task HoldsATaskStarter(bool& gone) {
  const StartsATaskOnLeaving starter(gone);
  co_await Seconds(100);
}

// A task that an ending task starts is ended with the engine too, and its frame with whatever it holds is destroyed.
TEST(OneEngine, ATaskThatAnEndingTaskStartsIsDestroyedWithItsEngine) {
  bool gone = false;
  {
    const Engine engine(Headless());
    frame::StartTask(HoldsATaskStarter(gone));
    EXPECT_FALSE(gone);
  }
  EXPECT_TRUE(gone);
}

// Whatever one engine's components leave in what it keeps, even with no hook of theirs to take it out, the next
// engine starts without it; and a hook that runs as the engine ends still finds it.
TEST(OneEngine, WhatTheLayersAboveKeepForAnEngineGoesWithIt) {
  int seen_at_the_end = 0;
  {
    const Engine first(Headless());
    Node::Create("spawner").Add<Forgetful>().seen_at_the_end = &seen_at_the_end;
    Node::Create("another").Add<Forgetful>().seen_at_the_end = &seen_at_the_end;
    ASSERT_NE(FindEngineOwned<LiveOne>(), nullptr);
    EXPECT_EQ(EngineOwned<LiveOne>().shown, 2);
  }
  EXPECT_EQ(seen_at_the_end, 2);
  EXPECT_EQ(FindEngineOwned<LiveOne>(), nullptr);
  EXPECT_THROW(EngineOwned<LiveOne>(), std::logic_error);

  const Engine next(Headless());
  EXPECT_EQ(FindEngineOwned<LiveOne>(), nullptr);
  EXPECT_EQ(EngineOwned<LiveOne>().live, nullptr);
  EXPECT_EQ(EngineOwned<LiveOne>().shown, 0);
}

}  // namespace
}  // namespace coral

#include "engine/engine_state.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "base/object.h"
#include "engine/engine.h"
#include "engine/frame.h"
#include "engine/game_time.h"
#include "engine/task.h"
#include "engine/tween.h"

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

}  // namespace
}  // namespace coral

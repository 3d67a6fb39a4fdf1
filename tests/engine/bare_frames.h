// A fixture for tasks and tweens without nodes: it owns the state of the engine's frames, without a window or a tree,
// and runs their time steps itself.
#pragma once

#include <gtest/gtest.h>

#include "base/object.h"
#include "engine/engine_state.h"
#include "engine/frame.h"
#include "engine/game_time.h"

namespace coral::test {

class BareFrames : public testing::Test {
 protected:
  // A step that sums exactly in binary, so that times land on their marks.
  static constexpr float kStep = 0.25f;

  // Time, tasks and delayed calls, tweens, end-of-frame tasks: the order of a frame.
  void Frame(float seconds = kStep) {
    frame::AdvanceTime(seconds);
    frame::RunTasks();
    frame::StepTweens(seconds);
    frame::RunEndOfFrameTasks();
  }
  void Frames(int count, float seconds = kStep) {
    for (int i = 0; i < count; ++i) Frame(seconds);
  }

  EngineState state_;
  Object owner_;
};

}  // namespace coral::test

/*
 * Keeps the frame clock in the running engine's state, so each engine starts from zero.
 */
#include "engine/game_time.h"

#include "engine/engine_state.h"
#include "engine/frame.h"

namespace coral {

double game_time::Now() { return EngineState::Get().clock.now; }
float game_time::Delta() { return EngineState::Get().clock.delta; }
int64_t game_time::FrameCount() { return EngineState::Get().clock.frames; }

void frame::AdvanceTime(float seconds) {
  EngineState::Clock& clock = EngineState::Get().clock;
  // After steps of 0.5 and 0.25, now is 0.75 and delta 0.25.
  clock.now += seconds;
  clock.delta = seconds;
  ++clock.frames;
}

}  // namespace coral

#include "engine/game_time.h"

#include "engine/engine_state.h"
#include "engine/frame.h"

namespace coral {

double Time::Now() { return EngineState::Get().clock.now; }
float Time::Delta() { return EngineState::Get().clock.delta; }
int64_t Time::FrameCount() { return EngineState::Get().clock.frames; }

void frame::AdvanceTime(float seconds) {
  EngineState::Clock& clock = EngineState::Get().clock;
  clock.now += seconds;
  clock.delta = seconds;
  ++clock.frames;
}

}  // namespace coral

#include "engine/game_time.h"

#include "engine/frame.h"

namespace coral {
namespace {

struct Clock {
  double now = 0;
  float delta = 0;
  int64_t frames = 0;
};

Clock& TheClock() {
  static Clock clock;
  return clock;
}

}  // namespace

double Time::Now() { return TheClock().now; }
float Time::Delta() { return TheClock().delta; }
int64_t Time::FrameCount() { return TheClock().frames; }

void frame::AdvanceTime(float seconds) {
  Clock& clock = TheClock();
  clock.now += seconds;
  clock.delta = seconds;
  ++clock.frames;
}

void frame::ResetTime() { TheClock() = Clock(); }

}  // namespace coral

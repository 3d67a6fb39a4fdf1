#include "framework/ui/count_down.h"

#include <cmath>

#include "engine/game_time.h"

namespace coral {

Task CountDown(int seconds, std::function<void(int)> show, std::function<void()> done) {
  // Counted from the end, so that the waits' overshoots do not add up.
  const double end = Time::Now() + seconds;
  for (int left = seconds; left > 0; left = std::min(left - 1, static_cast<int>(std::ceil(end - Time::Now())))) {
    show(left);
    co_await Seconds(end - (left - 1) - Time::Now());
  }
  if (done) done();
}

}  // namespace coral

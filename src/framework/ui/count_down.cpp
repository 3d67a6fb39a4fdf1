#include "framework/ui/count_down.h"

#include <cmath>

#include "engine/game_time.h"

namespace coral {

Task CountDown(int seconds, std::function<void(int)> show, std::function<void()> done) {
  // Counted from the end, so that the waits' overshoots do not add up.
  const double end = game_time::Now() + seconds;
  for (int left = seconds; left > 0; left = std::min(left - 1, static_cast<int>(std::ceil(end - game_time::Now())))) {
    show(left);
    co_await Seconds(end - (left - 1) - game_time::Now());
  }
  if (done) done();
}

}  // namespace coral

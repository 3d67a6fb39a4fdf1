// An earlier form of the own seat's turntable that pays the win itself when it ends: the same disc, degree column,
// start button and delayed start, with the result in its title box, and it shrinks away at the end. Nothing in the
// room shows it now; it is kept for templates that still attach it.
#pragma once

#include <functional>

#include "room/screens/wheels/turntable_run.h"

namespace coral {

class FishWheel2Run final : public TurntableRun {
 public:
  FishWheel2Run();

  void SetParameters(int32_t config_id, int32_t multiple, int32_t degree, int64_t delta_currency,
                     std::function<void()> action);

 private:
  Tween Ending() override;
  void Finish(const std::function<void()>& action) override;

  int64_t delta_currency_ = 0;
};

}  // namespace coral

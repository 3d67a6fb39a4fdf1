// One coin (or score) of a shower: hidden for its delay, it shows, waits a second and flies to a seat, where it runs
// its arrival action once and goes back to its pool. Its target is a world point, and it flies 0.03 s a world unit.
#pragma once

#include <functional>

#include "engine/component.h"

namespace coral {

class ImageCoinEff final : public Component {
 public:
  static constexpr float kPause = 1;
  static constexpr float kSecondsPerWorldUnit = 0.03f;

  void SetCoin(Vec3 target, float delay, std::function<void()> callback = {});

 private:
  Task CheckDelay();
  void Arrive();

  Ref<Node> trans_coin_;
  Vec3 end_pos_{};
  float start_delay_ = 0;
  std::function<void()> end_callback_;
  Tween flight_;
};

}  // namespace coral

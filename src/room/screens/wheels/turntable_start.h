// How an own seat's turntable starts: its button starts the show at once, and otherwise the show starts by itself after
// a delay. Either way it starts once, and the button greys when it does.
#pragma once

#include <string>

#include "engine/task.h"
#include "engine/tween.h"

namespace coral {

class Panel;

class TurntableStart {
 public:
  // Binds the owner's button at `button` and schedules the delayed start. The show stays the owner's; this keeps it
  // by address, so both must be members of the same panel.
  void Arm(Panel& owner, std::string button, Tween& show, float delay);
  // Greys the button: the show's first step, so that a delayed start greys it too.
  void GreyButton() const;
  bool Started() const { return started_; }

 private:
  void OnButton();
  void Begin();

  Panel* owner_ = nullptr;
  std::string button_;
  Tween* show_ = nullptr;
  TaskHandle delay_;
  bool started_ = false;
};

}  // namespace coral

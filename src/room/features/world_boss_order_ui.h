// The world boss's schedule: which boss comes next and in how long, or the boss that is here, with the three texts
// that tell of it, and the way to its damage ranking.
#pragma once

#include <cstdint>
#include <string>

#include "framework/ui/base_ui.h"

namespace coral {

class WorldBossOrderUI final : public BaseUI {
 public:
  // "hh:mm:ss" of the hours of the day, minutes and seconds of a span.
  static std::string CountDownText(int64_t milliseconds);

 private:
  void OnStart() override;
  void OnUpdate(float seconds) override;
  void Refresh();
};

}  // namespace coral

// How long the horn boss has left in the room, as mm:ss, with the horn boss's music while it lasts. It removes itself
// when the time is up or its fish dies, and the room's music comes back.
#pragma once

#include <cstdint>

#include "framework/ui/panel.h"

namespace coral {

struct HornBossDead;

class HornBossTimeCount final : public Panel {
 public:
  void SetParameter(int32_t fish_id, uint64_t dead_time);
  // "mm:ss" of a span; hours are not shown.
  static std::string FormatLeft(int64_t milliseconds);

 private:
  void OnStart() override;
  void OnUpdate(float seconds) override;
  void OnHornBossDead(const HornBossDead& event);
  void Remove();

  int32_t fish_id_ = 0;
  uint64_t dead_time_ = 0;
  bool removed_ = false;
};

}  // namespace coral

// What the room shows of a world boss's kill: the player's own result when the kill paid, else the ranking, asked
// afresh when it is open already. The room's screen attaches it.
#pragma once

#include "framework/ui/panel.h"

namespace coral {

class WorldBossKillLinks final : public Panel {
 private:
  void OnStart() override;
  void OnBossKill(const Message& message);
};

}  // namespace coral

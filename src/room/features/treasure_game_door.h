// The way from the room into the treasure game: the own catch of the treasure crab marks the player as in the game,
// and a second later, when the server has sent the game's objects, the foreshow plays for two seconds and the game
// opens. The room's screen attaches it.
#pragma once

#include <cstdint>

#include "engine/task.h"
#include "framework/ui/panel.h"

namespace coral {

class TreasureGameDoor final : public Panel {
 public:
  static constexpr int32_t kTreasureFish = 44;

 private:
  void OnStart() override;
  void OnFishDestroy(const Message& message);
  Task Enter();
};

}  // namespace coral

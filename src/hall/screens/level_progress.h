// How far the player is into their level, as the player bar and the profile draw it.
#pragma once

#include <cstdint>

namespace coral {

class GamePlayer;

struct LevelProgress {
  float exp = 0;     // the experience, capped at what the level needs
  int64_t need = 0;  // what the next level needs, or the last level at the top
  float Fill() const { return need > 0 ? exp / static_cast<float>(need) : 0.0f; }

  // Against the row of the next level, or the last row at the top level.
  static LevelProgress Of(const GamePlayer& player);
};

}  // namespace coral

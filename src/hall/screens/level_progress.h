// How far the player is into their level, as the player bar and the profile draw it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace coral {

class GamePlayer;
struct TUserLevel;

struct LevelProgress {
  int64_t exp = 0;   // the experience, capped at what the level needs
  int64_t need = 0;  // what the next level needs, or the last level at the top
  float Fill() const { return need > 0 ? static_cast<float>(exp) / static_cast<float>(need) : 0.0f; }

  // Against the row of the next level, or the last row at the top level and where the next level has no row.
  static LevelProgress Of(int32_t level, int64_t exp, const std::vector<std::shared_ptr<TUserLevel>>& rows);
  static LevelProgress Of(const GamePlayer& player);
};

}  // namespace coral

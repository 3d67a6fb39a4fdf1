#include "hall/screens/level_progress.h"

#include <algorithm>

#include "account/game_player.h"
#include "content/tables/progress_tables.h"

namespace coral {

LevelProgress LevelProgress::Of(const GamePlayer& player) {
  const auto& rows = TUserLevelHelper::Rows();
  if (rows.empty()) return {};
  auto row = rows.back();
  if (player.Level < row->Id) {
    if (auto next = TUserLevelHelper::GetRow(player.Level + 1)) row = next;
  }
  return {.exp = static_cast<float>(std::min(player.LevelExp, row->NeedExp)), .need = row->NeedExp};
}

}  // namespace coral

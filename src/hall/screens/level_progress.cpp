#include "hall/screens/level_progress.h"

#include <algorithm>

#include "account/game_player.h"
#include "content/tables/progress_tables.h"

namespace coral {

LevelProgress LevelProgress::Of(int32_t level, int64_t exp, const std::vector<std::shared_ptr<TUserLevel>>& rows) {
  if (rows.empty()) return {};
  std::shared_ptr<TUserLevel> row = rows.back();
  if (level < row->Id) {
    const auto next = std::ranges::find_if(rows, [&](const auto& candidate) { return candidate->Id == level + 1; });
    if (next != rows.end()) row = *next;
  }
  return {.exp = std::min(exp, row->NeedExp), .need = row->NeedExp};
}

LevelProgress LevelProgress::Of(const GamePlayer& player) {
  return Of(player.Level, player.LevelExp, TUserLevelHelper::Rows());
}

}  // namespace coral

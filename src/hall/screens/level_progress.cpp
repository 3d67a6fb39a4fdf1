#include "hall/screens/level_progress.h"

#include <algorithm>

#include "account/game_player.h"
#include "content/tables/progress_tables.h"

namespace coral {

LevelProgress LevelProgress::Of(int32_t level, int64_t exp, const std::vector<std::shared_ptr<TUserLevel>>& rows) {
  if (rows.empty()) return {};
  // The top level, and a level whose next has no row, count against the last row.
  // Counted wide: the highest level has none above it.
  const auto next = std::ranges::find_if(rows, [&](const auto& row) { return int64_t{row->Id} == int64_t{level} + 1; });
  const std::shared_ptr<TUserLevel>& row = next != rows.end() ? *next : rows.back();
  return {.exp = std::min(exp, row->NeedExp), .need = row->NeedExp};
}

LevelProgress LevelProgress::Of(const GamePlayer& player) {
  return Of(player.level, player.level_exp, TUserLevelHelper::Rows());
}

}  // namespace coral

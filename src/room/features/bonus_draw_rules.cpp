/*
 * Works out the level and the bar from the values passed in, without keeping state. BarOf shows
 * the fish count until a draw is possible, then uses LevelReached to find the level to aim for.
 */
#include "room/features/bonus_draw_rules.h"

#include <algorithm>

namespace coral::bonus_draw {
namespace {

std::shared_ptr<TFishBonusLevel> LevelById(const Levels& levels, int32_t id) {
  const auto found = std::ranges::find_if(levels, [id](const auto& row) { return row->Id == id; });
  return found == levels.end() ? nullptr : *found;
}

}  // namespace

float Bar::Fill() const { return total > 0 ? static_cast<float>(progress) / static_cast<float>(total) : 0; }

int32_t LevelReached(const Levels& levels, int64_t gold) {
  int32_t reached = 0;
  for (const auto& row : levels) {
    if (row->NeedBonusPool <= gold) reached = row->Id;
  }
  return reached;
}

Bar BarOf(const Levels& levels, const Pool& pool, int32_t level) {
  if (!pool.CanDraw()) return {.title = "赏金鱼", .progress = pool.fish, .total = pool.fish_needed};
  if (levels.empty()) return {};
  // Capped at the last row's id, so a full pool keeps the last level. With needs of 100, 200 and
  // 300 for ids 1 to 3 and 150 gold, level 1 is reached: page 1 shows 150 of 200, page 3 shows 150
  // of 300.
  const int32_t next_id = std::min(LevelReached(levels, pool.gold) + 1, levels.back()->Id);
  auto shown = LevelById(levels, level);
  const auto next = LevelById(levels, next_id);
  if (next && (!shown || next->Id > shown->Id)) shown = next;
  if (!shown) return {};
  return {.title = shown->PoolTypeName,
          .progress = std::min(pool.gold, shown->NeedBonusPool),
          .total = shown->NeedBonusPool};
}

}  // namespace coral::bonus_draw

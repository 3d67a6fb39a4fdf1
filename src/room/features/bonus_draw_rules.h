// What the bonus-pool draw shows for a pool and a count of bonus fish: the level reached and the bar of a page.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/tables/room_tables.h"

namespace coral::bonus_draw {

struct Bar {
  std::string title;
  int64_t progress = 0;
  int64_t total = 0;
  // Progress over total, 0 for a total of 0.
  float Fill() const;
};

struct Pool {
  int64_t gold = 0;
  int32_t fish = 0;
  int32_t fish_needed = 0;

  bool CanDraw() const { return fish >= fish_needed; }
};

using Levels = std::vector<std::shared_ptr<TFishBonusLevel>>;

// The id of the last level, in table order, that the gold reaches; 0 for none.
int32_t LevelReached(const Levels& levels, int64_t gold);
// The bar of the page of `level`: towards the next level on the reached one, the page's own level elsewhere, or the
// bonus fish while they are too few.
Bar BarOf(const Levels& levels, const Pool& pool, int32_t level);

}  // namespace coral::bonus_draw

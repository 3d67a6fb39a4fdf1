// One arrival tip waiting its turn: a fish's or a world boss's.
#pragma once

#include <memory>

#include "content/tables/fish_tables.h"

namespace coral {

struct FishComeData {
  explicit FishComeData(std::shared_ptr<const TFish> fish) : fish_type(0), fish_config(std::move(fish)) {}
  explicit FishComeData(std::shared_ptr<const TFishBoss> boss) : fish_type(1), boss_config(std::move(boss)) {}

  // 0 for a fish, 1 for a world boss.
  int fish_type;
  std::shared_ptr<const TFish> fish_config;
  std::shared_ptr<const TFishBoss> boss_config;
};

}  // namespace coral

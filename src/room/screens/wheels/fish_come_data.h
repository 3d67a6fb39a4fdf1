// One arrival tip waiting its turn: a fish's or a world boss's.
#pragma once

#include <memory>

#include "content/tables/fish_tables.h"

namespace coral {

struct FishComeData {
  explicit FishComeData(std::shared_ptr<const TFish> fish) : FishType(0), FishConfig(std::move(fish)) {}
  explicit FishComeData(std::shared_ptr<const TFishBoss> boss) : FishType(1), BossConfig(std::move(boss)) {}

  // 0 for a fish, 1 for a world boss.
  int FishType;
  std::shared_ptr<const TFish> FishConfig;
  std::shared_ptr<const TFishBoss> BossConfig;
};

}  // namespace coral

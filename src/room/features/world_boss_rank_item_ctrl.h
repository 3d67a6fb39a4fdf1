// A row of the world boss's damage ranking: the medal or the place, the player, the damage, the reward and the
// payout factor of the place, and the mark of the killing blow.
#pragma once

#include "framework/ui/lists/dynamic_infinity_item.h"
#include "room/model/fishing_room_module.h"

namespace coral {

class WorldBossRankItemCtrl final : public ListCell<WorldBossRankData> {
 public:
  // "{0}倍" of the place's factor, 1 beyond the table's entries.
  static std::string AdditionText(const std::vector<double>& factors, int32_t rank);

 private:
  void Draw(const WorldBossRankData& row) override;
};

}  // namespace coral

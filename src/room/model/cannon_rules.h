// The ladder of cannon values: where the own cannon stands on it, the step after, and the forge's red dots.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "content/tables/room_tables.h"

namespace coral::cannon_rules {

using ForgeRows = std::vector<std::shared_ptr<TFishGunForge>>;

// How a step of the ladder is reached (`TFishGunForge::UpgradeJudge`).
inline constexpr int32_t kUnlockedByDiamonds = 0;
inline constexpr int32_t kForgedOnly = 1;

struct ForgeStep {
  // The row of the unlocked value; null when the value is on no row.
  std::shared_ptr<TFishGunForge> current;
  // The row after it by id; null at the top, or where the ladder lacks it.
  std::shared_ptr<TFishGunForge> next;
  // The current row is the ladder's last.
  bool top = false;
};
ForgeStep StepOf(const ForgeRows& rows, int64_t unlocked);

// The forge's red dots, the hall's and the room's: none at the top; a step bought with diamonds lights the room's
// once the diamonds reach its price; a forged step lights both once every item it needs is held (`held` gives the
// count of an item held, nothing for one never held). Nothing, and an error in the log, for a ladder that is empty,
// lacks the unlocked value or the step after it.
std::optional<std::pair<bool, bool>> ForgeDots(const ForgeRows& rows, int64_t unlocked, int64_t diamonds,
                                               const std::function<std::optional<int64_t>(const ItemInfo&)>& held);

}  // namespace coral::cannon_rules

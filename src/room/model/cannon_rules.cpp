/*
 * Finds the own place on the forge ladder and derives the red dots from it. ForgeDots rests on
 * StepOf and tells its outcomes apart by which of current, top and next are set.
 */
#include "room/model/cannon_rules.h"

#include <algorithm>

#include "base/log.h"

namespace coral::cannon_rules {

ForgeStep StepOf(const ForgeRows& rows, int64_t unlocked) {
  ForgeStep step;
  const auto current = std::ranges::find(rows, unlocked, &TFishGunForge::GunValue);
  if (current == rows.end()) return step;
  step.current = *current;
  // The last row is taken as the highest, so the rows must end with the largest id.
  step.top = step.current->Id >= rows.back()->Id;
  if (step.top) return step;
  // The search goes by id, not position, so a gap in the ids leaves next null.
  const auto next = std::ranges::find(rows, step.current->Id + 1, &TFishGunForge::Id);
  if (next != rows.end()) step.next = *next;
  return step;
}

std::optional<std::pair<bool, bool>> ForgeDots(const ForgeRows& rows, int64_t unlocked, int64_t diamonds,
                                               const std::function<std::optional<int64_t>(const ItemInfo&)>& held) {
  if (rows.empty()) {
    log::Error("锻造表为空，锻造红点不亮");
    return std::nullopt;
  }
  const ForgeStep step = StepOf(rows, unlocked);
  if (!step.current) {
    log::Error("锻造表中没有炮值{0}，锻造红点不亮", unlocked);
    return std::nullopt;
  }
  if (step.top) return std::pair(false, false);
  if (!step.next) {
    log::Error("锻造表中缺少第{0}级，锻造红点不亮", step.current->Id + 1);
    return std::nullopt;
  }
  const TFishGunForge& next = *step.next;
  if (next.UpgradeJudge == kUnlockedByDiamonds) return std::pair(false, diamonds >= next.DiamondNeed);
  // An item without a count fails the step, while an empty list of needs passes it.
  const bool all_held = std::ranges::all_of(next.ItemNeed, [&](const ItemInfo& need) {
    const std::optional<int64_t> count = held(need);
    return count && *count >= need.ItemCount;
  });
  return std::pair(all_held, all_held);
}

}  // namespace coral::cannon_rules

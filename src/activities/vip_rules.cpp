/*
 * Decides pages, progress, texts and wheel steps from plain numbers, without reading the player or
 * the tables, so the screens pass in all that counts.
 */
#include "activities/vip_rules.h"

#include "base/format.h"
#include "base/saturating.h"

namespace coral::vip_rules {

// The top is tested first, so the level above the player's is never past the table's end.
int FirstPage(int vip_level, int lowest_level, int top_level) {
  if (vip_level >= top_level) return top_level;
  return vip_level < lowest_level ? lowest_level : vip_level + 1;
}

bool LeftArrowShown(int page, int lowest_level) { return page != lowest_level; }

bool RightArrowShown(int page, int top_level) { return page != top_level; }

bool PageLocked(int vip_level, int page_level) { return vip_level < page_level; }

Progress ProgressOf(int vip_level, int64_t exp, int top_level, std::optional<int32_t> next_need) {
  // A missing need is treated like the top level, so callers need just one test.
  if (vip_level >= top_level || !next_need) return {.top = true};
  const int64_t need = *next_need;
  // For a need of 200 and 50 gained, the fill is 0.25 and 150 are missing. A need of 0 or less
  // gives a full bar instead of a division by zero.
  return {.top = false,
          .fill = need > 0 ? static_cast<float>(exp) / static_cast<float>(need) : 1.0f,
          .missing = SaturatingSub(need, exp)};
}

std::string TotalText(int run_mode, int32_t total) {
  return run_mode == 0 ? Format("(累积充值{0}元）", total) : Format("(累积VIP经验 {0}）", total);
}

std::string NeedText(int run_mode, int64_t missing, int next_level) {
  const char* format = run_mode == 0 ? "再充值<color=#ffe400><size=32>{0}</size></color>元，即可升级<color=#ffe400>"
                                       "<size=32>VIP{1}</size></color> , 高级VIP可享受到所有低级特权"
                                     : "还差<color=#ffe400><size=32>{0}</size></color>VIP经验，即可升级<color=#ffe400>"
                                       "<size=32>VIP{1}</size></color> , 高级VIP可享受到所有低级特权";
  return Format(format, missing, next_level);
}

// Widened before subtracting, so it cannot overflow; it is negative if more spins were used than
// allowed.
int64_t SpinsLeft(int32_t used, int32_t total) { return int64_t{total} - used; }

bool CanSpin(int32_t used, int32_t total) { return used < total; }

// Both indices must lie within the segments. Among 10, from 2 to 7 is 5 steps, from 7 to 2 is -5 +
// 10 = 5, and from 4 to 4 is 10.
int TurnSegments(int at, int target, int segments) {
  const int steps = target - at;
  return at >= target ? steps + segments : steps;
}

}  // namespace coral::vip_rules

// What the VIP screens decide: the page the privileges open on and its arrows, whether a page is still locked, the
// player's way to the next level, and the wheel's spins and turns.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace coral::vip_rules {

// The page shown first: the level above the player's, or the highest for a player who has it, and the lowest for a
// player below it.
int FirstPage(int vip_level, int lowest_level, int top_level);
// Whether the left and the right arrows show on a page between the lowest and the highest level.
bool LeftArrowShown(int page, int lowest_level);
bool RightArrowShown(int page, int top_level);
// Whether the page's level is still above the player's.
bool PageLocked(int vip_level, int page_level);

// The player's progress towards the level above, whose need (recharge or experience) is `next_need`; none when the
// table has no such level.
struct Progress {
  bool top = false;     // the highest level is reached: a full bar and no need shown
  float fill = 1;       // from 0, not capped: the bar caps it
  int64_t missing = 0;  // what is still needed
};
Progress ProgressOf(int vip_level, int64_t exp, int top_level, std::optional<int32_t> next_need);

// The page's total and the need's line, in money where the game runs on recharge (run mode 0), else in experience.
std::string TotalText(int run_mode, int32_t total);
std::string NeedText(int run_mode, int64_t missing, int next_level);

// The wheel: spins left today, whether a tap spins, and how many segments a turn passes from `at` to `target`, from
// 1 to all of them (a whole turn when the target is at the pointer already).
int64_t SpinsLeft(int32_t used, int32_t total);
bool CanSpin(int32_t used, int32_t total);
int TurnSegments(int at, int target, int segments);

}  // namespace coral::vip_rules

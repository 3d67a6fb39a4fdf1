// What the novice guide and the wait for a game's end count: the guide's next explanation card, and the wait text's
// dots with the tick that asks again.
#pragma once

#include <optional>

namespace coral::guide_rules {

// The card after `shown` (from 0) of `cards`; nothing once the last has been shown, which ends the guide's step.
std::optional<int> NextCard(int shown, int cards);
// The dots after `dots`: one, two, three, and one again.
int NextDots(int dots);
// A tick of the wait screen is due once its second has run out, not as it reaches 0.
bool TickDue(float seconds_left);

}  // namespace coral::guide_rules

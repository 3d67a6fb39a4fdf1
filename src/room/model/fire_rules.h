// When the own cannon's automatic fire waits: while a screen over the room holds the player's eyes, a result to read
// or a choice to make, it spends nothing the player cannot watch.
#pragma once

#include <vector>

#include "framework/core/enum_ui_type.h"

namespace coral::fire_rules {

// The room's own screens and the notice marquee, which only passes over them, hold nothing; every other screen does.
bool HoldsAutomaticFire(UIType screen);
// Whether one of the open screens holds it.
bool AutomaticFireHeld(const std::vector<UIType>& open_screens);

}  // namespace coral::fire_rules

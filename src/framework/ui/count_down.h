// Counting seconds down on a screen.
#pragma once

#include <functional>

#include "engine/task.h"

namespace coral {

// Calls `show` with the seconds left, from `seconds` down to 1 and a second apart, and `done` when they are up.
Task CountDown(int seconds, std::function<void(int)> show, std::function<void()> done = {});

}  // namespace coral

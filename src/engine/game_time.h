// Game time: the sum of the frames' steps, in seconds.
#pragma once

#include <cstdint>

namespace coral::game_time {

inline constexpr float kFixedStep = 0.02f;

double Now();
// The length of this frame.
float Delta();
int64_t FrameCount();

}  // namespace coral::game_time

// The logical screen, letterboxed into the window, and the camera that looks at it.
#pragma once

#include "base/geometry.h"

namespace coral::Screen {

inline constexpr Vec2 kLandscape{1920, 1080};
inline constexpr Vec2 kPortrait{1080, 1920};

// In canvas units.
Vec2 Size();
bool IsPortrait();
void SetPortrait(bool portrait);

// Screen points are canvas units from the bottom left; world points are world units from the middle.
Vec2 ToWorld(Vec2 screen_point);
Vec2 FromWorld(Vec2 world_point);
bool Contains(Vec2 screen_point);

// Shakes the picture of the scene, fading out; no position changes. A new shake replaces the running one.
void ShakeCamera(float strength, float seconds, int vibrato, float randomness_degrees = 90);

}  // namespace coral::Screen

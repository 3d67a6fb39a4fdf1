// Which way something that moves should face. z points away from the viewer.
#pragma once

#include "base/geometry.h"

namespace coral {

// The room's `ViewAngle` in which fish turn freely. In any other they turn in the screen plane, tipped to the viewer.
inline constexpr int kFlatViewAngle = 1;

// Turns in degrees, as the server and the paths give them.
inline constexpr float kHalfTurnDegrees = 180;
inline constexpr float kFullTurnDegrees = 360;

// Turns +z along `direction`, keeping +y as near to up as can be. No turn for a zero direction.
Quat LookRotation(Vec3 direction);

// The heading of a move from `from` to `to`.
Quat CalculateRotation(Vec3 from, Vec3 to, int view_angle = kFlatViewAngle);

// Where a cannon at the screen point `cannon` aims at the screen point `target`: degrees from 0 (right) to 180 (left).
// A target below the cannon is aimed at through it, upwards.
double CannonAim(Vec2 cannon, Vec2 target);

}  // namespace coral

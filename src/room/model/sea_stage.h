// Where the room's sea lies on the canvas. The paths of the fish and the bosses are laid out on the reference's stage,
// 1920 x 1080, and run from beyond one of its edges to beyond another; the canvas takes the window's shape. The sea is
// stretched over the canvas, each axis by the canvas over the stage, so that a fish reaches the real edges at every
// shape and spends the same share of its life out of sight as it does at 16:9. Only places stretch: a fish keeps its
// size, and so does a spread of coins that starts at one.
#pragma once

#include "base/geometry.h"

namespace coral::sea {

inline constexpr Vec2 kStage{1920, 1080};

// Canvas units per stage unit, on each axis.
Vec2 Stretch(Vec2 canvas);
// A place of the room's model, in stage units from the stage's middle with y up, at its place on that canvas, from the
// canvas's middle. The depth is kept.
Vec3 OnCanvas(Vec3 stage_point, Vec2 canvas);

}  // namespace coral::sea

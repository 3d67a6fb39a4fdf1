// How a fish that the room turns in three dimensions is drawn flat. The room gives every fish a body rotation; a
// sprite is never turned by it, or a fish swimming across the screen would be seen edge-on. Its nose, the body's +z,
// decides the picture instead, in one of three ways that the fish's template chooses.
#pragma once

#include "base/geometry.h"

namespace coral {

enum class FishView {
  // Seen from the side: mirrored when the nose points left, tilted up or down by where it points.
  Side = 0,
  // Seen from above: turned to face where the nose points. The art faces right.
  Top = 1,
  // Always upright, as a jellyfish or a crab: mirrored only.
  Upright = 2,
};

struct FlatPose {
  bool mirrored = false;
  // Degrees anticlockwise, applied to the mirrored picture.
  float angle = 0;
};

// The body rotation of a fish by its row's turning mode, the room's view angle, whether it moves right, and the
// rotation that its path gives it.
Quat FishBodyRotation(int rotate_mode, int view_angle, bool moving_right, Quat path_rotation);
// Whether that rotation depends on the way the fish moves: finding where a fish stood costs a walk of its items, which
// the other modes can skip.
bool FishBodyFacesMotion(int rotate_mode);

// The flat picture of a body rotation. A nose that points straight at or away from the viewer keeps the rest pose.
FlatPose FlatPoseOf(Quat body, FishView view);

}  // namespace coral

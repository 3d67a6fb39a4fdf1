/*
 * Turns a row's mode and the direction of travel into a body rotation, then reduces that rotation
 * to a mirror and an angle by looking at where its nose points.
 */
#include "room/scene/fish_pose.h"

#include <cmath>

namespace coral {
namespace {

constexpr float kSideYaw = 150;
constexpr float kTiltedViewTip = -40;
constexpr float kPosedViewTip = 20;
constexpr Vec3 kPosedRight{35, 110, -45};
constexpr Vec3 kPosedLeft{35, -110, 45};
constexpr Vec3 kNose{0, 0, 1};
// Below this the nose is taken to point at the viewer.
constexpr float kFlatEnough = 1e-4f;

Quat AboutX(float degrees) { return glm::angleAxis(glm::radians(degrees), Vec3(1, 0, 0)); }

}  // namespace

Quat FishBodyRotation(int rotate_mode, int view_angle, bool moving_right, Quat path_rotation) {
  constexpr int kFlatView = 1;
  switch (rotate_mode) {
    case 1: {
      const Quat yaw = FromEuler({0, moving_right ? kSideYaw : -kSideYaw, 0});
      return view_angle == kFlatView ? yaw : AboutX(kTiltedViewTip) * yaw;
    }
    case 2:
      return FromEuler({0, 180, 0});
    case 3:
      return FromEuler(moving_right ? kPosedRight : kPosedLeft);
    case 4:
      return view_angle == kFlatView ? path_rotation : AboutX(kPosedViewTip) * path_rotation;
    // Also takes the 0 that callers pass for a fish without a row.
    default:
      return path_rotation;
  }
}

bool FishBodyFacesMotion(int rotate_mode) { return rotate_mode == 1 || rotate_mode == 3; }

FlatPose FlatPoseOf(Quat body, FishView view) {
  const Vec3 nose = body * kNose;
  // Mode 2 points the nose at the viewer, where rounding may leave a tiny x of either sign; the
  // threshold keeps that from choosing a mirror.
  const bool flat = std::abs(nose.x) < kFlatEnough && std::abs(nose.y) < kFlatEnough;
  switch (view) {
    case FishView::Top:
      return {false, flat ? 0 : glm::degrees(std::atan2(nose.y, nose.x))};
    case FishView::Upright:
      return {nose.x < -kFlatEnough, 0};
    case FishView::Side:
    default: {
      if (flat) return {};
      const bool left = nose.x < 0;
      // A nose with x -0.8 and y 0.6 gives a tilt of about 37 degrees, returned as mirrored with
      // -37.
      const float tilt = glm::degrees(std::atan2(nose.y, std::abs(nose.x)));
      // The mirror is applied first, so a tilt upwards of a fish facing left turns the other way.
      return {left, left ? -tilt : tilt};
    }
  }
}

}  // namespace coral

// The way one fish swims: its position and heading at each fraction of its path.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "base/geometry.h"
#include "room/model/heading.h"

namespace coral {

// A way point, in units of the sea's stage from its middle, y up (sea_stage.h).
struct FishPosition {
  int32_t x = 0;
  int32_t y = 0;
  int32_t z = 0;

  bool operator==(const FishPosition&) const = default;
};

// A way point with the time at which it is passed.
struct FishPathNode {
  uint64_t time = 0;
  FishPosition position;
  float angle = 0;
};

enum class FishPathType : uint8_t { Curve, Linear };

struct FishPathData {
  Vec3 position{0};
  Quat rotation = kNoRotation;
};

// Where a path lies, and how the own player sees it.
struct PathPlacement {
  // Added to every way point.
  int32_t offset_x = 0;
  int32_t offset_y = 0;
  // From the far seats the room is turned by 180 degrees, offset included.
  bool far_side = false;
  int view_angle = kFlatViewAngle;
};

class FishPath {
 public:
  // Three or more way points make a curve and two a line; on one the fish stands still. None throws
  // std::out_of_range. The fish on one path, placed alike, share the curve's points.
  void InitPath(std::span<const FishPosition> way_points, const PathPlacement& placement = {});

  FishPathType PathType() const;

  // `time` runs from 0 at the first way point to 1 at the last. The heading is that of the move since the last query,
  // the first being measured from the origin; without a move it is `heading`, the last answer's.
  FishPathData GetData(float time, Quat heading);

 private:
  // A path takes half a cache line, which a fish's step reads whole: the answer and the heading that a query without
  // a move keeps are the caller's, which holds them beside it. A curve has more points than a line ever has.
  std::shared_ptr<const std::vector<Vec3>> points_;
  Vec3 last_position_{0};
  int view_angle_ = kFlatViewAngle;
};

}  // namespace coral

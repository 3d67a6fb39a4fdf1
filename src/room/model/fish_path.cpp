#include "room/model/fish_path.h"

#include <stdexcept>

#include "room/model/path_curve.h"

namespace coral {
namespace {

constexpr size_t kFewestCurvePoints = 3;
// A shorter move gives no usable direction.
constexpr float kLeastMoveSquared = 9.99999944e-11f;

Vec3 Place(FishPosition point, const PathPlacement& placement) {
  // In 64 bits, as the offsets come from the server.
  const int64_t side = placement.far_side ? -1 : 1;
  return {side * (int64_t{point.x} + placement.offset_x), side * (int64_t{point.y} + placement.offset_y), point.z};
}

}  // namespace

void FishPath::InitPath(std::span<const FishPosition> way_points, const PathPlacement& placement) {
  if (way_points.empty()) throw std::out_of_range("a fish path needs at least one way point");
  points_.clear();
  for (const FishPosition& point : way_points) points_.push_back(Place(point, placement));
  type_ = way_points.size() < kFewestCurvePoints ? FishPathType::linear : FishPathType::curve;
  if (type_ == FishPathType::curve) points_ = CreateCurvePath(points_);
  view_angle_ = placement.view_angle;
  last_position_ = Vec3(0);
}

const FishPathData& FishPath::GetData(float time) {
  data_.position =
      type_ == FishPathType::curve ? GetCurveInterPoint(points_, time) : GetLinearInterPoint(points_, time);
  const Vec3 move = data_.position - last_position_;
  if (glm::dot(move, move) >= kLeastMoveSquared) {
    data_.rotation = CalculateRotation(last_position_, data_.position, view_angle_);
    last_position_ = data_.position;
  }
  return data_;
}

}  // namespace coral

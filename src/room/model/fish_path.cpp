#include "room/model/fish_path.h"

#include <stdexcept>

#include "base/shared_copies.h"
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
  const bool curve = way_points.size() >= kFewestCurvePoints;
  // The points follow from the way points and where the path is placed, and from nothing else.
  // One copy of equal paths, held only while a fish holds it: it keeps nothing of a room that has gone.
  // NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
  static SharedCopies<std::vector<int64_t>, std::vector<Vec3>> shared;
  std::vector<int64_t> key{placement.offset_x, placement.offset_y, placement.far_side ? 1 : 0};
  for (const FishPosition& point : way_points) key.insert(key.end(), {point.x, point.y, point.z});
  points_ = shared.Get(key, [&] {
    std::vector<Vec3> points;
    for (const FishPosition& point : way_points) points.push_back(Place(point, placement));
    return curve ? CreateCurvePath(points) : points;
  });
  view_angle_ = placement.view_angle;
  last_position_ = Vec3(0);
}

FishPathType FishPath::PathType() const {
  return points_ && points_->size() >= kFewestCurvePoints ? FishPathType::Curve : FishPathType::Linear;
}

FishPathData FishPath::GetData(float time, Quat heading) {
  static const std::vector<Vec3> kOrigin{Vec3(0)};
  const std::vector<Vec3>& points = points_ ? *points_ : kOrigin;
  FishPathData data{.rotation = heading};
  data.position =
      PathType() == FishPathType::Curve ? GetCurveInterPoint(points, time) : GetLinearInterPoint(points, time);
  const Vec3 move = data.position - last_position_;
  if (glm::dot(move, move) >= kLeastMoveSquared) {
    data.rotation = CalculateRotation(last_position_, data.position, view_angle_);
    last_position_ = data.position;
  }
  return data;
}

}  // namespace coral

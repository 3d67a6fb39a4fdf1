/*
 * Advances by a share of the lap each frame, samples the curve there, and moves, turns and scales
 * the node to match.
 */
#include "room/scene/fish_path_simulator.h"

#include "engine/game_time.h"
#include "room/model/heading.h"
#include "room/model/path_curve.h"

namespace coral {

void FishPathSimulator::Configure(const Value& fields) {
  if (fields.Has("speed")) speed = fields["speed"].AsFloat();
  if (fields.Has("scaleWhenZChanges")) scale_when_z_changes = fields["scaleWhenZChanges"].AsFloat();
  if (fields.Has("path")) {
    path.clear();
    // A flat list: x, y and z of each way-point in turn.
    const ValueList& numbers = fields["path"].AsList();
    // Seven numbers give two points; the incomplete third is dropped.
    for (size_t i = 0; i + 2 < numbers.size(); i += 3) {
      path.emplace_back(numbers[i].AsFloat(), numbers[i + 1].AsFloat(), numbers[i + 2].AsFloat());
    }
  }
}

void FishPathSimulator::Awake() {
  trans_rotate_ = GetNode().Find("rotate");
  if (!path.empty()) CreateCurvePath(path);
}

void FishPathSimulator::CreateCurvePath(const std::vector<Vec3>& way_points) {
  // The prefix is needed: unqualified, the name would find this member.
  points_ = coral::CreateCurvePath(way_points);
  time_ = 0;
  origin_z_ = expect_z_ = way_points.front().z + GetNode().LocalPosition().z;
}

void FishPathSimulator::Update() {
  if (points_.empty()) return;
  time_ += game_time::Delta() * speed;
  if (time_ >= 1) {
    time_ = 0;
    return;
  }
  const Vec3 at = GetCurveInterPoint(points_, time_);
  const Vec3 from = GetNode().LocalPosition();
  if (trans_rotate_)
    trans_rotate_->SetLocalRotation(LookRotation(Vec3(at.x - from.x, at.y - from.y, at.z - expect_z_)));
  // The node's z stays at origin_z_, so the curve's last depth is kept here for the next heading.
  expect_z_ = at.z;
  GetNode().SetLocalPosition(Vec3(at.x, at.y, origin_z_));
  // With origin_z_ at 0 and the factor 0.1, a depth of -2 gives scale 1.2.
  GetNode().SetLocalScale(1 + (origin_z_ - at.z) * scale_when_z_changes);
}

}  // namespace coral

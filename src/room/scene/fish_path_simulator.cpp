#include "room/scene/fish_path_simulator.h"

#include "engine/game_time.h"
#include "room/model/heading.h"
#include "room/model/path_curve.h"

namespace coral {

void FishPathSimulator::Configure(const Value& fields) {
  if (fields.Has("speed")) speed = fields["speed"].AsFloat();
  if (fields.Has("scaleWhenZChanges")) scaleWhenZChanges = fields["scaleWhenZChanges"].AsFloat();
  if (fields.Has("path")) {
    path.clear();
    // A flat list: x, y and z of each way-point in turn.
    const ValueList& numbers = fields["path"].AsList();
    for (size_t i = 0; i + 2 < numbers.size(); i += 3) {
      path.emplace_back(numbers[i].AsFloat(), numbers[i + 1].AsFloat(), numbers[i + 2].AsFloat());
    }
  }
}

void FishPathSimulator::Awake() {
  transRotate = GetNode().Find("rotate");
  if (!path.empty()) CreateCurvePath(path);
}

void FishPathSimulator::CreateCurvePath(const std::vector<Vec3>& way_points) {
  points = coral::CreateCurvePath(way_points);
  time = 0;
  originZ = expectZ = way_points.front().z + GetNode().LocalPosition().z;
}

void FishPathSimulator::Update() {
  if (points.empty()) return;
  time += Time::Delta() * speed;
  if (time >= 1) {
    time = 0;
    return;
  }
  const Vec3 at = GetCurveInterPoint(points, time);
  const Vec3 from = GetNode().LocalPosition();
  if (transRotate) transRotate->SetLocalRotation(LookRotation(Vec3(at.x - from.x, at.y - from.y, at.z - expectZ)));
  expectZ = at.z;
  GetNode().SetLocalPosition(Vec3(at.x, at.y, originZ));
  GetNode().SetLocalScale(1 + (originZ - at.z) * scaleWhenZChanges);
}

}  // namespace coral

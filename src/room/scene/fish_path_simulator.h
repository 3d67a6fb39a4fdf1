// Swims an object along way-points given on the component, lap after lap, for looking at a fish path while it is
// authored. Its child "rotate" faces the way it goes; nearer points on the curve draw it larger.
#pragma once

#include <vector>

#include "engine/component.h"

namespace coral {

class FishPathSimulator final : public Component {
 public:
  // Way-points, in canvas units; `speed` is the share of a lap a second.
  std::vector<Vec3> path;
  float speed = 0.1f;
  float scale_when_z_changes = 0.1f;

  // Starts over on these way-points; throws std::out_of_range for none.
  void CreateCurvePath(const std::vector<Vec3>& way_points);
  float Time() const { return time_; }

 private:
  void Configure(const Value& fields) override;
  void Awake() override;
  void Update() override;

  std::vector<Vec3> points_;
  float time_ = 0;
  float origin_z_ = 0;
  float expect_z_ = 0;
  Ref<Node> trans_rotate_;
};

}  // namespace coral

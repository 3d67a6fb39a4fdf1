// A glowing line through points of the world, such as a bolt of lightning.
#pragma once

#include <vector>

#include "engine/component.h"

namespace coral::ui {

class Line final : public Component {
 public:
  void SetPoints(std::vector<Vec2> world_points);

 private:
  void LateUpdate() override { Place(); }
  void Place();

  std::vector<Vec2> points_;
};

}  // namespace coral::ui

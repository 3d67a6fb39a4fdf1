// A glowing line through points of the world, such as a bolt of lightning.
#pragma once

#include <vector>

#include "engine/component.h"

namespace coral::ui {

class Line final : public Component {
 public:
  // In world units: they stay where they are when the node moves.
  const std::vector<Vec2>& Points() const { return points_; }
  void SetPoints(std::vector<Vec2> world_points);

  // In canvas units.
  void SetWidth(float width);
  void SetColor(Color color);

 private:
  void LateUpdate() override { Place(); }
  void Place();

  std::vector<Vec2> points_;
};

}  // namespace coral::ui

// A shot of the treasure game: a straight flight from the muzzle to the edge of the design area, placed by the
// server clock each frame, and gone at the edge or at the first object it touches.
#pragma once

#include <cstdint>

#include "base/geometry.h"
#include "engine/component.h"

namespace coral {

class AgateBullet final : public Component {
 public:
  // The start in the layer's centred space, and the angle in degrees.
  void InitBullet(float start_x, float start_y, float start_angle);

 private:
  void OnEnable() override { is_dead_ = false; }
  void Update() override;
  void OnTriggerEnter(Trigger& other) override;
  void Remove();

  Vec2 start_{0};
  Vec2 end_{0};
  float angle_ = 0;
  uint64_t start_ms_ = 0;
  uint64_t end_ms_ = 0;
  bool is_dead_ = false;
};

}  // namespace coral

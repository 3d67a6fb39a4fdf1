// Scrolls the picture of its node's image, for water and light that flow.
#pragma once

#include "engine/component.h"

namespace coral {

class UVMove final : public Component {
 public:
  // The texture offset gained a second.
  float xspeed = 0;
  float yspeed = 0;

 private:
  void Configure(const Value& fields) override;
  void Start() override { v2_pos_ = Vec2(0); }
  void Update() override;

  Vec2 v2_pos_{0};
};

}  // namespace coral

// Scrolls a layer of the backdrop without end: it moves at `speed` along x (`horizontal`) or y, and jumps back every
// `repeatDis`.
#pragma once

#include "engine/component.h"

namespace coral {

class BackgroundRoll final : public Component {
 public:
  void Configure(const Value& fields) override;

 private:
  void Awake() override;
  void Update() override;

  float speed_ = 0;
  float repeat_ = 0;
  bool horizontal_ = true;
  Vec3 start_{};
};

}  // namespace coral

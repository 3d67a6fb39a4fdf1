// The treasure game's cannon: while the game runs it turns towards the held finger and fires by itself at the
// room's rate of normal shots.
#pragma once

#include <cstdint>

#include "engine/component.h"

namespace coral {

class AgateMainUI;

class AgateSiteCtrl final : public Component {
 public:
  void SetOwner(AgateMainUI& owner) { owner_ = &owner; }
  float Angle() const { return angle; }

 private:
  void Start() override;
  void Update() override;
  void Fire();

  Ref<AgateMainUI> owner_;
  uint64_t lastFireTimestamp = 0;
  uint64_t bulletShootCD = 1000;
  float shootAngle = 90;
  float angle = 90;
};

}  // namespace coral

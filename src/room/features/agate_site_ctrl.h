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

 private:
  void Start() override;
  void Update() override;
  void Fire();

  Ref<AgateMainUI> owner_;
  uint64_t last_fire_timestamp_ = 0;
  uint64_t bullet_shoot_cd_ = 1000;
  float shoot_angle_ = 90;
  float angle_ = 90;
};

}  // namespace coral

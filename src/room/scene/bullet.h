// A bullet on screen: it follows its room bullet's snapshot every frame and reports the fish it enters to the room's
// hit logic. It keeps nothing of its own but the bullet's id.
#pragma once

#include <cstdint>

#include "engine/component.h"

namespace coral {

class Bullet final : public Component {
 public:
  // Bullet pictures point up; the room's angles start at the right.
  static constexpr float kRestAngle = 90;
  static constexpr float kDepth = -100;

  int32_t BulletID = 0;

  void RefreshPosition();
  void RemoveBullet();
  // True while the bullet is on screen, despite its name.
  bool CheckOutOfScreen() const;

 private:
  void OnEnable() override { isDead = false; }
  void Update() override;
  void OnTriggerEnter(Trigger& other) override;

  bool isDead = false;
};

}  // namespace coral

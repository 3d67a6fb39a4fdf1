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

  int32_t BulletId() const { return BulletID; }

  void RefreshPosition();
  // True while the bullet is on screen, despite its name.
  bool CheckOutOfScreen() const;

 private:
  // Its spawner alone sends it back to the pool, as it takes it off its list.
  friend class BulletSpawn;
  void RemoveBullet();

  void OnEnable() override { isDead = false; }
  void Update() override;
  void OnTriggerEnter(Trigger& other) override;

  // Given by the spawner, which lists the bullet under it.
  int32_t BulletID = 0;
  bool isDead = false;
};

}  // namespace coral

// A bullet on screen: it follows its room bullet's snapshot every frame and reports the fish it enters to the room's
// hit logic. It keeps nothing of its own but the bullet's id and what its trigger was last told to hear.
#pragma once

#include <cstdint>

#include "engine/component.h"

namespace coral {

class FishBase;
class Trigger;

class Bullet final : public Component {
 public:
  // Bullet pictures point up; the room's angles start at the right.
  static constexpr float kRestAngle = 90;
  static constexpr float kDepth = -100;

  int32_t BulletId() const { return bullet_id_; }

  void RefreshPosition();
  // True while the bullet is on screen, despite its name.
  bool CheckOutOfScreen() const;

 private:
  // Its spawner alone sends it back to the pool, as it takes it off its list.
  friend class BulletSpawn;
  void RemoveBullet();

  // Tells the bullet's trigger to hear only the fish that its lock lets it hit.
  void FollowLock();

  void OnEnable() override;
  void Update() override;
  void OnTriggerEnter(Trigger& other) override;

  // Given by the spawner, which lists the bullet under it.
  int32_t bullet_id_ = 0;
  bool is_dead_ = false;
  // The lock and the fish object whose triggers alone the bullet's trigger was last told to hear; a lock of 0 for
  // all of them.
  int32_t heard_lock_ = 0;
  Ref<FishBase> heard_fish_;
};

}  // namespace coral

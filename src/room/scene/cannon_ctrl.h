// One barrel of a seat: it aims at the touch or at its locked target, tells its seat whether it may fire, carries the
// lock marker, plays the fire clip and shows the items that work on it. Its seat drives it; it has no hooks.
#pragma once

#include <cstdint>

#include "content/tables/item_table.h"
#include "engine/clip_player.h"
#include "engine/node.h"

namespace coral {

class FishingSiteCtrl;

class CannonCtrl {
 public:
  // The barrel stands this far above its holder.
  static constexpr float kRaise = 20;
  // The barrel's picture, and the laser's along it, point up, where an angle of 0 points right: aimed at an angle,
  // they turn by this much less.
  static constexpr float kRestAngle = 90;

  void Init(FishingSiteCtrl& seat, int index, bool is_player, Node& model);
  void SetPosition(Vec3 position);
  // The own seat's per-frame aim.
  void OnUpdate();
  // Aims at a screen point and answers the angle.
  double RectifyCannonRotation(Vec2 target);
  // 0 to 180 degrees, in double precision so that a shot straight up is 90 and not 89 once truncated.
  double CalculateAngleDirection(Vec2 target) const;
  void DirectToFish(int32_t fish_id);
  void PlayFire();
  // The model's parts back in their template pose, with no clip running.
  void CleanAnimation();
  void OnUseItem(const TItem& item, bool is_use);
  void ShowImgLock(bool is_show);
  void SetCannoRotation(int32_t angle);
  // The model points up the screen, and a shot now goes at 90 degrees.
  void AimStraightUp();
  bool GetIsPlayer() const { return is_player_; }

  // The muzzle, on the barrel's axis; empty when the model has none.
  Ref<Node> FireLocate() const { return fire_locate_; }
  Ref<Node> Model() const { return trans_; }
  void SetLockMarker(Node& marker) { img_lock_ = &marker; }
  Ref<Node> LockMarker() const { return img_lock_; }

  int index = 0;
  bool is_fire = false;
  double shoot_angle = 90;
  int32_t lock_fish_id = 0;
  bool is_lock = false;
  bool is_rage = false;
  bool is_auto = false;
  bool is_clone = false;

 private:
  // Where the screen point of a target lies, or none for a locked target that has no object.
  bool LockTarget(Vec2& screen_point, Vec3& world) const;

  FishingSiteCtrl* owner_ = nullptr;
  bool is_player_ = false;
  Ref<Node> trans_;
  Ref<ClipPlayer> anim_;
  Ref<Node> fire_locate_;
  Ref<Node> img_lock_;
};

}  // namespace coral

// The own player's seat: its barrels aim at the touch or their targets, and a ready barrel fires when the bullet
// permit and the money allow, lowering the gun value if it must. It keeps the seat's figures in step with the
// profile and follows the room screen's automatic-fire and penetrate toggles.
#pragma once

#include <cstdint>
#include <vector>

#include "content/tables/fish_tables.h"
#include "content/tables/room_tables.h"
#include "room/scene/fishing_site_ctrl.h"

namespace coral {

struct AutoFireChanged;
struct CurrencyChanged;
struct DiamondChanged;
struct MagicChanged;
struct PenetrateFireChanged;
struct ReliefWanted;

class FishingSiteSelf final : public FishingSiteCtrl {
 public:
  // May a shot of `try_fire_count` bullets go; lowers the gun value when a lower one pays for it.
  bool OnAutoReduceMult(int32_t try_fire_count, int32_t& fire_count);
  void AttemptFire(double angle, int32_t lock_id);
  void AttemptFire(const std::vector<int32_t>& angles, const std::vector<int32_t>& lock_ids);

  int32_t IdxMin() const { return idx_min_; }

  // The buttons beside the cannon: one step along the gun-value ladder, which wraps round, and the gun change.
  void OnBtnChangeMult(bool up);
  void OnBtnShowGunSelect();
  // The relief panel: 0 closed, 1 counting down, 2 ready or none left today.
  int32_t ReliefState() const { return relief_state_; }
  // The panel itself, found below the seat on first use and kept wherever the room screen moves it; the seat takes
  // it along when it goes.
  Ref<Node> ReliefPanel();
  // The laser: 0 idle, 1 opening, 2 aiming, 3 firing.
  int32_t LaserState() const { return laser_gun_state_; }

  static constexpr int32_t kReliefWaitTime = 10;
  static constexpr float kLaserAimSeconds = 10;
  static constexpr float kLaserOpeningSeconds = 1.2f;

 private:
  void OnAwake() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnRelease() override;

  void Refuse();
  // Lock-on: the tapped target, and the targets kept or chosen anew each frame.
  void PickTarget();
  void KeepLockTargets();
  void SwitchLockFishId();
  void CloneLockCheck();
  bool IsUsableTarget(int32_t lock_id) const;
  static std::vector<EnumFishType> GetSwitchFishType();
  void OnAutoChange(const AutoFireChanged& event);
  void OnPenetrateChange(const PenetrateFireChanged& event);
  void OnPlayerCurrencyChanged(const CurrencyChanged& event, const Message& message);
  void OnPlayerDiamondChanged(const DiamondChanged& event, const Message& message);
  void OnPlayerMagicChanged(const MagicChanged& event, const Message& message);
  void CloseRelief(int64_t gun_value);
  void OnOpenOrCloseRelief(const ReliefWanted& event);
  void ShowRelief();
  Task ReliefTimeCount();
  void HideRelief();
  // Shows or hides a part of the relief panel.
  void ShowRelief(std::string_view part, bool shown);
  void OnTryUseLaser();
  void OnTryUseLaserSuccess();
  Task LaserGunStart();
  // The frame's aiming while the laser is on; the frame ends after it.
  void LaserAim();
  Task LaserGunStay();
  void CreateLaserCollider();
  EnumFishingRoomType RoomType() const;
  bool FromProfile(const Message& message) const;

  std::vector<std::shared_ptr<TFishGunForge>> gun_forge_list_;
  std::vector<std::shared_ptr<TFishEnergyGunValue>> energy_gun_value_list_;
  int32_t idx_min_ = 0;
  int32_t relief_state_ = 0;
  Ref<Node> go_relief_;
  int32_t cur_relief_wait_time_ = 0;
  TaskHandle relief_count_;
  int32_t laser_gun_state_ = 0;
  float laser_count_down_ = kLaserAimSeconds;
  std::vector<int32_t> has_;
  std::vector<int32_t> need_;
};

}  // namespace coral

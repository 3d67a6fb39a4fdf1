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
  bool onAutoReduceMult(int32_t try_fire_count, int32_t& fire_count);
  void attemptFire(double angle, int32_t lock_id);
  void attemptFire(const std::vector<int32_t>& angles, const std::vector<int32_t>& lock_ids);

  int32_t IdxMin() const { return idxMin; }

  // The buttons beside the cannon: one step along the gun-value ladder, which wraps round, and the gun change.
  void onBtnChangeMult(bool up);
  void onBtnShowGunSelect();
  // The relief panel: 0 closed, 1 counting down, 2 ready or none left today.
  int32_t ReliefState() const { return reliefState; }
  // The panel itself, found below the seat on first use and kept wherever the room screen moves it; the seat takes
  // it along when it goes.
  Ref<Node> ReliefPanel();
  // The laser: 0 idle, 1 opening, 2 aiming, 3 firing.
  int32_t LaserState() const { return laserGunState; }

  static constexpr int32_t reliefWaitTime = 10;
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
  void swichLockFishID();
  void CloneLockCheck();
  bool IsUsableTarget(int32_t lock_id) const;
  static std::vector<EnumFishType> GetSwitchFishType();
  void onAutoChange(const AutoFireChanged& event);
  void onPenetrateChange(const PenetrateFireChanged& event);
  void onPlayerCurrencyChanged(const CurrencyChanged& event, const Message& message);
  void onPlayerDiamondChanged(const DiamondChanged& event, const Message& message);
  void onPlayerMagicChanged(const MagicChanged& event, const Message& message);
  void CloseRelief(int64_t gun_value);
  void onOpenOrCloseRelief(const ReliefWanted& event);
  void showRelief();
  Task reliefTimeCount();
  void HideRelief();
  // Shows or hides a part of the relief panel.
  void ShowRelief(std::string_view part, bool shown);
  void onTryUseLaser();
  void onTryUseLaserSuccess();
  Task laserGunStart();
  // The frame's aiming while the laser is on; the frame ends after it.
  void LaserAim();
  Task laserGunStay();
  void createLaserCollider();
  EnumFishingRoomType RoomType() const;
  bool FromProfile(const Message& message) const;

  std::vector<std::shared_ptr<TFishGunForge>> gunForgeList;
  std::vector<std::shared_ptr<TFishEnergyGunValue>> energyGunValueList;
  int32_t idxMin = 0;
  int32_t reliefState = 0;
  Ref<Node> goRelief;
  int32_t curReliefWaitTime = 0;
  TaskHandle relief_count_;
  int32_t laserGunState = 0;
  float laserCountDown = kLaserAimSeconds;
  std::vector<int32_t> has;
  std::vector<int32_t> need;
};

}  // namespace coral

// The own player's seat: its barrels aim at the touch or their targets, and a ready barrel fires when the bullet
// permit and the money allow, lowering the gun value if it must. It keeps the seat's figures in step with the
// profile and follows the room screen's automatic-fire and penetrate toggles.
#pragma once

#include <cstdint>
#include <vector>

#include "content/tables/room_tables.h"
#include "room/scene/fishing_site_ctrl.h"

namespace coral {

class FishingSiteSelf final : public FishingSiteCtrl {
 public:
  // May a shot of `try_fire_count` bullets go; lowers the gun value when a lower one pays for it.
  bool onAutoReduceMult(int32_t try_fire_count, int32_t& fire_count);
  void attemptFire(double angle, int32_t lock_id);
  void attemptFire(const std::vector<int32_t>& angles, const std::vector<int32_t>& lock_ids);

  int32_t IdxMin() const { return idxMin; }

 private:
  void OnAwake() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnRelease() override;

  void Refuse();
  void PickTarget();
  void KeepLockTargets();
  void onAutoChange(const Message& message);
  void onPenetrateChange(const Message& message);
  void onPlayerCurrencyChanged(const Message& message);
  void onPlayerDiamondChanged(const Message& message);
  void onPlayerMagicChanged(const Message& message);
  void CloseRelief(int64_t gun_value);
  EnumFishingRoomType RoomType() const;
  bool FromProfile(const Message& message) const;

  std::vector<std::shared_ptr<TFishGunForge>> gunForgeList;
  std::vector<std::shared_ptr<TFishEnergyGunValue>> energyGunValueList;
  int32_t idxMin = 0;
};

}  // namespace coral

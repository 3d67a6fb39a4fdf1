// The gun-change screen of the fishing room: a cell for each gun of the gun table, paged by two arrows. Equipping asks
// the server for the gun and closes the screen when the own seat has it; a locked gun leads to what unlocks it.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/ui/base_ui.h"

namespace coral {

struct GunChanged;

class ChangeGunItemCtrl;
struct TFishGun;

class ChangeGunUI final : public BaseUI {
 public:
  static constexpr float kPageSeconds = 0.5f;
  // Whether the own player may not use the gun yet.
  static bool IsLocked(const TFishGun& gun);

  const std::vector<Ref<ChangeGunItemCtrl>>& Cells() const { return gun_item_list_; }

 private:
  void OnAwake() override;
  void OnStart() override;
  void OnGunItemClick(const std::vector<int32_t>& args);
  void OnBtnArrow(int direction);
  float GetNextContentPosition(int direction) const;
  void OnPlayerGunChanged(const GunChanged& event);

  std::vector<Ref<ChangeGunItemCtrl>> gun_item_list_;
};

}  // namespace coral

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

  const std::vector<Ref<ChangeGunItemCtrl>>& Cells() const { return gunItemList; }

 private:
  void OnAwake() override;
  void OnStart() override;
  void onGunItemClick(const std::vector<int32_t>& args);
  void onBtnArrow(int direction);
  float getNextContentPosition(int direction) const;
  void onPlayerGunChanged(const GunChanged& event);

  std::vector<Ref<ChangeGunItemCtrl>> gunItemList;
};

}  // namespace coral

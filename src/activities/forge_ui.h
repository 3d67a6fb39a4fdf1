// The cannon forge: past the cannon values that diamonds unlock, each level is forged from materials, with a crystal
// that makes it certain. It shows the current and the next level and what the next one needs.
#pragma once

#include <string>
#include <vector>

#include "content/tables/item_info.h"
#include "content/tables/room_tables.h"
#include "framework/ui/base_ui.h"

namespace coral {

class ForgeUI final : public BaseUI {
 private:
  void OnAwake() override;
  void OnStart() override;
  void OnRelease() override;
  void RefLevels();
  void RefCrystals();
  void OnToggle();
  void OnForge();
  void OnForged();
  int64_t CrystalsNeeded() const { return forge_success_need_item_.ItemCount; }

  std::vector<TFishGunForgeHelper::Row> all_forge_data_list_;
  std::vector<ItemInfo> need_item_list_;
  TFishGunForgeHelper::Row next_forge_data_;
  TFishGunForgeHelper::Row last_un_lock_dta_;
  TFishGunForgeHelper::Row last_forge_data_;
  ItemInfo forge_success_need_item_{};
  std::vector<Vec3> need_item_pos_;
  bool can_forge_ = false;
  std::string hint_tips_;
};

}  // namespace coral

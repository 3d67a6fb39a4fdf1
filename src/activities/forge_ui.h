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
  int64_t CrystalsNeeded() const { return forgeSuccessNeedItem_.ItemCount; }

  std::vector<TFishGunForgeHelper::Row> allForgeDataList_;
  std::vector<ItemInfo> needItemList_;
  TFishGunForgeHelper::Row nextForgeData_;
  TFishGunForgeHelper::Row lastUnLockDta_;
  TFishGunForgeHelper::Row lastForgeData_;
  ItemInfo forgeSuccessNeedItem_{};
  std::vector<Vec3> needItemPos_;
  bool canForge_ = false;
  std::string hintTips_;
};

}  // namespace coral

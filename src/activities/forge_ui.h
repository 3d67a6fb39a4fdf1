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
  int64_t CrystalsNeeded() const { return forgeSuccessNeedItem.ItemCount; }

  std::vector<TFishGunForgeHelper::Row> allForgeDataList;
  std::vector<ItemInfo> needItemList;
  TFishGunForgeHelper::Row nextForgeData;
  TFishGunForgeHelper::Row lastUnLockDta;
  TFishGunForgeHelper::Row lastForgeData;
  ItemInfo forgeSuccessNeedItem{};
  std::vector<Vec3> needItemPos;
  bool canForge = false;
  std::string hintTips;
};

}  // namespace coral

// The heads-up screen of the normal and energy rooms: the base room screen with the buttons that depend on the room
// type, the gun-unlock, bonus-pool and warhead panels that slide out and shut again, the forge's red dot, the laser's
// charge, the world boss's count-down, and in energy rooms the trade of won magic value into magic items.
#pragma once

#include <optional>

#include "framework/core/ui_types/fishing_common_ui.h"
#include "room/model/cannon_rules.h"
#include "room/screens/base_fishing_ui.h"

namespace coral {

struct ForgeRedDot;
struct UnlockGunChanged;

class FishingCommonUI final : public BaseFishingUI {
 public:
  UIType GetUIType() const override { return EnumUIType::FishingCommonUI; }

  // The rest, and the magic items when there are some; nothing is asked or raised.
  int64_t calculateAutoMagicTradeOut(int64_t delta, std::optional<ItemInfo>& item) const;
  // The same, and for some items it shows the trade at the seat and asks the server to make it.
  int64_t autoMagicTradeOut(int64_t delta, std::optional<ItemInfo>& item);

  bool IsUnlockAchieve() const { return isUnlockAchieve; }
  bool IsDrawAchieve() const { return isDrawAchieve; }
  bool IsPanelOpen(std::string_view panel) const;

 protected:
  void OnFishingBtnClick(Node& button) override;

 private:
  void OnAwake() override;
  void OnStart() override;
  void OnUpdate(float seconds) override;

  void ShowByRoomType();
  void resetLaserButton();
  void onTryUseLaserSuccess();
  void refreshBossTime();

  // The three panels that slide out beside their buttons, and shut five seconds after they have opened.
  struct SlidingPanel {
    std::string_view name;
    std::string_view glow;
    bool open = false;
    Tween tween;
    TaskHandle close;
  };
  SlidingPanel& PanelOf(std::string_view name);
  Tween PanelTween(SlidingPanel& panel);
  void TogglePanel(SlidingPanel& panel);
  bool AchieveOf(const SlidingPanel& panel) const;

  void refBtnUnlock();
  void ShowGunForge(bool shown);
  void sendUnLock();
  void onPlayerUnLockGunChanged(const UnlockGunChanged& event);
  void refBtnFreeDraw();
  void onCheckForgeRedDot(const ForgeRedDot& event);
  void onMagicTradeOut(const Message& message);
  // The profile's row of the gun ladder, and the one after it.
  cannon_rules::ForgeStep LadderStep() const;

  std::vector<std::shared_ptr<TFishGunForge>> allForgeDataList;
  std::shared_ptr<TFishGunForge> nextForgeData;
  std::map<std::string, Ref<Node>> redDotDic;
  bool isUnlockAchieve = false;
  bool isDrawAchieve = false;
  bool isBossComePlayed = false;
  std::array<SlidingPanel, 3> panels_{
      {{"btnUnlock", "particleUnlockAchieve"}, {"btnFreeDraw", "particleDrawAchieve"}, {"btnBomb", ""}}};
};

}  // namespace coral

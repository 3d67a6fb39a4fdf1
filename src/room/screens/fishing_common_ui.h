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
  UIType GetUIType() const override { return enum_ui_type::FishingCommonUI; }

  // The rest, and the magic items when there are some; nothing is asked or raised.
  int64_t CalculateAutoMagicTradeOut(int64_t delta, std::optional<ItemInfo>& item) const;
  // The same, and for some items it shows the trade at the seat and asks the server to make it.
  int64_t AutoMagicTradeOut(int64_t delta, std::optional<ItemInfo>& item);

  bool IsUnlockAchieve() const { return is_unlock_achieve_; }
  bool IsDrawAchieve() const { return is_draw_achieve_; }
  bool IsPanelOpen(std::string_view panel) const;

 protected:
  void OnFishingBtnClick(Node& button) override;

 private:
  void OnAwake() override;
  void OnStart() override;
  void OnUpdate(float seconds) override;

  void ShowByRoomType();
  void ResetLaserButton();
  void OnTryUseLaserSuccess();
  void RefreshBossTime();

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

  void RefBtnUnlock();
  void ShowGunForge(bool shown);
  void SendUnLock();
  void OnPlayerUnLockGunChanged(const UnlockGunChanged& event);
  void RefBtnFreeDraw();
  void OnCheckForgeRedDot(const ForgeRedDot& event);
  void OnMagicTradeOut(const Message& message);
  // The profile's row of the gun ladder, and the one after it.
  cannon_rules::ForgeStep LadderStep() const;

  std::vector<std::shared_ptr<TFishGunForge>> all_forge_data_list_;
  std::shared_ptr<TFishGunForge> next_forge_data_;
  std::map<std::string, Ref<Node>> red_dot_dic_;
  bool is_unlock_achieve_ = false;
  bool is_draw_achieve_ = false;
  bool is_boss_come_played_ = false;
  std::array<SlidingPanel, 3> panels_{
      {{"btnUnlock", "particleUnlockAchieve"}, {"btnFreeDraw", "particleDrawAchieve"}, {"btnBomb", ""}}};
};

}  // namespace coral

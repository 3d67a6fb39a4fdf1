// The heads-up screen of the normal and energy rooms: the base room screen with the buttons that depend on the room
// type, the laser's charge and the world boss's count-down.
#pragma once

#include "room/screens/base_fishing_ui.h"

namespace coral {

class FishingCommonUI final : public BaseFishingUI {
 public:
  EnumUIType GetUIType() const override { return EnumUIType::FishingCommonUI; }

  // "hh:mm:ss" of a span's hours, minutes and seconds; whole days are not shown, and a negative span reads as 0.
  static std::string FormatBossTime(int64_t milliseconds);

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

  bool isBossComePlayed = false;
};

}  // namespace coral

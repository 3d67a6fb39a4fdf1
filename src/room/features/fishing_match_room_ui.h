// The heads-up screen of a match room: the room screen with the match's state and button. Outside a running match
// the items are not used: a tap on one, or on the match button, opens the match's info screen by its ranking.
#pragma once

#include "framework/core/ui_types/fishing_match_room_ui.h"
#include "room/screens/base_fishing_ui.h"

namespace coral {

class FishingMatchRoomUI : public BaseFishingUI {
 protected:
  void OnStart() override;
  void OnFishingBtnClick(Node& button) override;
  void OnClickItem(Node& button, const std::string& name) override;

 private:
  void MatchStateChange();
  static void SendMatchRank();
};

class FishingFreeMatchUI final : public FishingMatchRoomUI {
 public:
  UIType GetUIType() const override { return enum_ui_type::FishingFreeMatchUI; }
};

class FishingRewardMatchUI final : public FishingMatchRoomUI {
 public:
  UIType GetUIType() const override { return enum_ui_type::FishingRewardMatchUI; }
};

}  // namespace coral

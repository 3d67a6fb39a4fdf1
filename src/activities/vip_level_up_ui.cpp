/*
 * Shows the player's current VIP level and counts down in a task that closes the screen.
 */
#include "activities/vip_level_up_ui.h"

#include "account/game_player.h"
#include "framework/ui/screen_kit.h"

namespace coral {

void VIPLevelUpUI::OnStart() {
  SetText("txtLevel", Controller().player->vip_level);
  SetText("TipsFont", Format("（{0}秒后自动关闭）", left_time_));
  StartTask(CountDown());
}

// The task ends with the screen.
Task VIPLevelUpUI::CountDown() {
  while (left_time_ > 0) {
    SetText("TipsFont", Format("（{0}秒后自动关闭）", left_time_));
    // Lowered after the text is set, so the player reads 5 down to 1 and never 0.
    --left_time_;
    co_await Seconds(1);
  }
  CloseUI();
}

}  // namespace coral

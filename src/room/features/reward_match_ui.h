// The prize match's info screen, opened by the prize-match ranking: the free match's screen with the week's
// champion and the champion's reward, the player's week score and the day's first-score gift.
#pragma once

#include "room/features/match_info_ui.h"

namespace coral {

class RewardMatchUI final : public MatchInfoUI {
 public:
  RewardMatchUI();

 private:
  void DrawOwn(const TFishRoom& room, const FishingMainModule& hall) override;
};

}  // namespace coral

// The free match's info screen, opened by the free-match ranking: today's reward cards and leaders, the player's
// score and rank of the day, and the entry of the day.
#pragma once

#include "room/features/match_info_ui.h"

namespace coral {

class FreeMatchUI final : public MatchInfoUI {
 public:
  FreeMatchUI();

 private:
  void DrawOwn(const TFishRoom& room, const FishingMainModule& hall) override;
};

}  // namespace coral

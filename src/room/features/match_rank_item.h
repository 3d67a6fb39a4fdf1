// A reward card of the match info screens: the flag or the rank range, the reward, and the player who holds that
// place today.
#pragma once

#include <cstdint>

#include "content/tables/room_tables.h"
#include "framework/ui/panel.h"

namespace kxproto {
struct CLFMMatchRankInfo;
}  // namespace kxproto

namespace coral {

class MatchRankItem final : public Panel {
 public:
  // The leading cards show a flag in place of their range.
  int32_t top_rank = 3;

  // `info` is the ranking's entry at the card's place, or null.
  void SetItemView(const TFishMatch& row, int32_t index, const kxproto::CLFMMatchRankInfo* info);
};

}  // namespace coral

// How a match ended for the player: one message, which the room's model keeps and the match result screens read.
#pragma once

#include "net/protocol/wire_types.h"

namespace kxproto {

// clang-format off
struct CLFRMatchOverNtf {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 9;
  CORAL_FIELDS(
    (int8_t, reason)
    (int32_t, integral)
    (int32_t, gun_addition)  // the three bonuses are in per cent
    (int32_t, challenge_addition)
    (int32_t, vip_addition)
    (int32_t, final_integral)
    (int32_t, rank)
    (int32_t, diamond_reward)
    (int8_t, has_give_reward)  // 1 once the one-time reward has been given, now or before
  )
};
// clang-format on

}  // namespace kxproto

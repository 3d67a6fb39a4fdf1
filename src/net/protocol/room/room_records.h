// The records that the room's snapshot shares with the notices of its features: a player at a seat, an item in use,
// a fish with the changes of its clock, and the boss. A header of their own, so that the snapshot's header and the code
// that reads these records hold none of those features' messages.
#pragma once

#include "net/protocol/wire_types.h"

namespace kxproto {

// clang-format off
struct CLFRRoomPlayerInfo {
  CORAL_FIELDS(
    (int32_t, user_id)  // below 1,000,000 for a robot
    (std::string, nickname, MaxBytes{32})
    (int32_t, gender)
    (int32_t, head)
    (int32_t, head_frame)
    (int32_t, level)
    (int64_t, level_exp)
    (int32_t, vip_level)
    (int64_t, vip_level_exp)
    (int64_t, currency)
    (int64_t, bind_currency)
    (int64_t, diamond)
    (int32_t, seat_id)  // the server's seat, 0 to 3
    (int32_t, gun_id)
    (int64_t, gun_value)  // the stake of one bullet
    (int32_t, left_gun_num)  // shots left in the current match
    (int32_t, integral)  // points scored in the current match
  )
};

// An item whose effect is running on a seat.
struct CLFRItemUsingInfo {
  CORAL_FIELDS(
    (int32_t, seat_id)
    (int32_t, item_id)
    (int32_t, item_sub_id)
    (uint64_t, end_time)  // server milliseconds
  )
};

// A change in the speed of one fish's own clock.
struct CLFRFishTimeRateInfo {
  CORAL_FIELDS(
    (uint64_t, time)  // server milliseconds at which it begins
    (uint64_t, duration)
    (int32_t, rate)  // in ten-thousandths of real time; 0 stops the fish
    (int32_t, reason)  // 1 frozen
  )
};

struct CLFRFishAppearInfo {
  static constexpr int32_t kRatesMaxLength = 20;
  CORAL_FIELDS(
    (int32_t, fish_id)
    (int32_t, config_id)  // a row of TFish
    (uint64_t, start_time)  // milliseconds on the fish's own clock
    (uint64_t, stop_time)
    (int32_t, path_id)  // a row of TPathName; 0 stays at the origin
    (int32_t, offset_x)  // added to every way point
    (int32_t, offset_y)
    (int32_t, rate_len)
    (std::vector<CLFRFishTimeRateInfo>, rates, Counted{self.rate_len, kRatesMaxLength})
    (int8_t, is_multiple_group)  // 1 shows the kind's group model
  )
};

struct CLFRBossAppearInfo {
  CORAL_FIELDS(
    (int32_t, config_id)  // a row of TFishBoss; 0 for no boss
    (uint64_t, start_time)  // milliseconds of fish time
    (uint64_t, stop_time)
    (int8_t, left_blood)  // per cent
  )
};
// clang-format on

}  // namespace kxproto

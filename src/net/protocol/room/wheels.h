// The reward wheels. The server has decided the prize, and tells every seat where the wheel must stop.
#pragma once

#include "net/protocol/room/item_info.h"
#include "net/protocol/wire_types.h"

namespace kxproto {

// clang-format off
// The slot machine.
struct CLFRShowWheel1Ntf {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 37;
  CORAL_FIELDS(
    (int32_t, seat_id)
    (int32_t, fish_config_id)
    (int64_t, delta)
    (int32_t, multiple)
  )
};

// The turntable.
struct CLFRShowWheel2Ntf {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 38;
  CORAL_FIELDS(
    (int32_t, seat_id)
    (int32_t, fish_config_id)
    (int64_t, delta)
    (int32_t, multiple)
    (int32_t, degree)  // the factor it stops on, in ten-thousandths
  )
};

// The horn boss's wheel.
struct CLFRShowWheel3Ntf {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 110;
  CORAL_FIELDS(
    (int32_t, seat_id)
    (int32_t, fish_config_id)
    (int64_t, delta)
    (int32_t, multiple)
    (int64_t, gun_value)
  )
};

struct CLFRHornWheelResultRpt {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 111;
  static constexpr int32_t kItemsMaxLength = 100;
  CORAL_FIELDS(
    (int32_t, fish_config_id)
    (int64_t, gun_value)
    (int32_t, multiple)
    (int64_t, currency_delta)  // the part of the win that was not traded into items
    (int8_t, item_len)
    (std::vector<CLFRItemInfo>, items, Counted{self.item_len, kItemsMaxLength})
  )
};

struct CLFRHornWheelResultNtf {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 112;
  static constexpr int32_t kItemsMaxLength = 100;
  CORAL_FIELDS(
    (int32_t, seat_id)
    (int32_t, fish_config_id)
    (int64_t, gun_value)
    (int32_t, multiple)
    (int64_t, currency_delta)
    (int8_t, item_len)
    (std::vector<CLFRItemInfo>, items, Counted{self.item_len, kItemsMaxLength})
  )
};
// clang-format on

}  // namespace kxproto

// The treasure mini-game.
#pragma once

#include "net/protocol/wire_types.h"

namespace kxproto {

// Named ahead by the requests that they answer.
struct CLFRTreasureGameBalanceAck;

// clang-format off
struct CLFRTreasureGameEnterNtf {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 84;
  static constexpr int32_t kObjectArrayMaxLength = 1000;
  CORAL_FIELDS(
    (int32_t, object_length)
    // rows of TFishTreatureObject, in the order they fall
    (std::vector<int8_t>, object_array, Counted{self.object_length, kObjectArrayMaxLength})
    (int32_t, refer_fish_id)
  )
};

struct CLFRTreasureGameAppearForOtherPlayerNtf {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 85;
  CORAL_FIELDS(
    (int32_t, seat_id)
    (int32_t, refer_fish_id)
  )
};

struct CLFRTreasureGameBalanceReq {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 86;
  using Ack = CLFRTreasureGameBalanceAck;
  static constexpr int32_t kResultArrayMaxLength = 1000;
  CORAL_FIELDS(
    (int32_t, result_length)
    // 1 for each object destroyed
    (std::vector<int8_t>, result_array, Counted{self.result_length, kResultArrayMaxLength})
  )
};

struct CLFRTreasureGameBalanceAck {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 87;
  CORAL_FIELDS(
    (int8_t, errcode)
    (int64_t, win_currency)
    (int32_t, multiple)
  )
};

struct CLFRTreasureGameBalanceNtf {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 88;
  CORAL_FIELDS(
    (int32_t, seat_id)
    (int64_t, win_currency)
    (int32_t, multiple)
  )
};
// clang-format on

}  // namespace kxproto

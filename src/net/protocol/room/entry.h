// Entering and leaving a fishing room, its snapshot, its players and its matches.
#pragma once

#include "net/protocol/room/room_records.h"
#include "net/protocol/wire_types.h"

namespace kxproto {

// Named ahead by the requests that they answer.
struct CLFREnterGameAck;
struct CLFRExitGameAck;
struct CLFRGetReadyAck;
struct CLFRJoinMatchAck;
struct CLFRIntegralGainQueryAck;
struct CLFREnterGameWithPasswordAck;
struct CLFRSetRoomPasswordAck;

// clang-format off
// The entry without a password, which the client's own code does not use.
struct CLFREnterGameReq {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 0;
  using Ack = CLFREnterGameAck;
  CORAL_FIELDS(
    (int32_t, config_id)
    (int32_t, room_id)
    (int32_t, seat_id)
  )
};

struct CLFREnterGameAck {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 1;
  CORAL_FIELDS(
    (int8_t, errcode)
    (uint64_t, time_stamp)
    (int32_t, room_id)
    (int32_t, match_finish_count)
    (int8_t, is_matching)
    (int64_t, magic_value)
    (int32_t, magic_item_id)
    (int32_t, magic_item_sub_id)
    (int64_t, magic_factor)
  )
};

struct CLFRExitGameReq {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 2;
  using Ack = CLFRExitGameAck;
  CORAL_FIELDS()
};

struct CLFRExitGameAck {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 3;
  CORAL_FIELDS(
    (int8_t, errcode)  // 1 when the player was in no room
  )
};

struct CLFRGetReadyReq {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 4;
  using Ack = CLFRGetReadyAck;
  CORAL_FIELDS()
};

// The snapshot of the whole table.
struct CLFRGetReadyAck {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 5;
  static constexpr int32_t kPlayersMaxLength = 4;
  static constexpr int32_t kFishesMaxLength = 1000;
  static constexpr int32_t kItemUsingArrayMaxLength = 100;
  static constexpr int32_t kTreasureArrayMaxLength = 4;
  CORAL_FIELDS(
    (int8_t, errcode)
    (int32_t, player_len)
    (std::vector<CLFRRoomPlayerInfo>, players, Counted{self.player_len, kPlayersMaxLength})
    (int32_t, fish_count)
    (std::vector<CLFRFishAppearInfo>, fishes, Counted{self.fish_count, kFishesMaxLength})  // the unborn too
    (int32_t, item_using_len)
    (std::vector<CLFRItemUsingInfo>, item_using_array, Counted{self.item_using_len, kItemUsingArrayMaxLength})
    (int32_t, background_id)
    (int8_t, in_tide)
    (int32_t, tide_left_time)
    (int8_t, has_boss)
    (CLFRBossAppearInfo, boss_info)  // always on the wire, but meaningless unless has_boss is 1
    (int64_t, energy)  // the own laser energy
    (int8_t, treasure_length)
    (std::vector<int8_t>, treasure_array, Counted{self.treasure_length, kTreasureArrayMaxLength})
  )
};

struct CLFRJoinMatchReq {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 6;
  using Ack = CLFRJoinMatchAck;
  CORAL_FIELDS()
};

struct CLFRJoinMatchAck {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 7;
  CORAL_FIELDS(
    (int8_t, errcode)
    (int32_t, left_gun_num)
  )
};

struct CLFRJoinMatchNtf {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 8;
  CORAL_FIELDS(
    (int32_t, seat_id)
    (int32_t, left_gun_num)
  )
};

struct CLFRPlayerJoinNtf {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 10;
  CORAL_FIELDS((CLFRRoomPlayerInfo, player))
};

struct CLFRPlayerLeaveNtf {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 11;
  CORAL_FIELDS((int32_t, seat_id))
};

struct CLFRIntegralGainQueryReq {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 53;
  using Ack = CLFRIntegralGainQueryAck;
  CORAL_FIELDS()
};

struct CLFRIntegralGainQueryAck {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 54;
  CORAL_FIELDS(
    (int64_t, gain_integral)  // during this stay, in ten-thousandths
  )
};

struct CLFREnterGameWithPasswordReq {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 106;
  using Ack = CLFREnterGameWithPasswordAck;
  CORAL_FIELDS(
    (int32_t, config_id)  // a row of TFishRoom
    (int32_t, room_id)  // -1 lets the server choose
    (int32_t, seat_id)  // -1 for any
    (int32_t, password)  // six digits as a number; -1 for none
  )
};

struct CLFREnterGameWithPasswordAck {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 107;
  CORAL_FIELDS(
    (int8_t, errcode)  // 1 the gun value is too low for the room, 2 the room is not open
    (uint64_t, time_stamp)  // server milliseconds
    (int32_t, room_id)
    (int32_t, match_finish_count)
    (int8_t, is_matching)
  )
};

struct CLFRSetRoomPasswordReq {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 108;
  using Ack = CLFRSetRoomPasswordAck;
  CORAL_FIELDS((int32_t, password))
};

struct CLFRSetRoomPasswordAck {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 109;
  CORAL_FIELDS((int8_t, errcode))
};
// clang-format on

}  // namespace kxproto

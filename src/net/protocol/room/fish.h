// The server owns the fish: these messages say when they are born, where they swim and when they slow down or leave.
#pragma once

#include "net/protocol/room/room_records.h"
#include "net/protocol/wire_types.h"

namespace kxproto {

// Named ahead by the requests that they answer.
struct CLFRFishTideForTestAck;

// clang-format off
struct CLFRFishTideStartNtf {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 12;
  CORAL_FIELDS(
    (int32_t, background_id)
    (int32_t, duration)
  )
};

struct CLFRFishAppearNtf {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 13;
  static constexpr int32_t kFishesMaxLength = 1000;
  CORAL_FIELDS(
    (int32_t, type)
    (int32_t, fish_count)
    (std::vector<CLFRFishAppearInfo>, fishes, Counted{self.fish_count, kFishesMaxLength})
  )
};

struct CLFRFishTimeRateChangeNtf {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 14;
  CORAL_FIELDS(
    (int32_t, fish_id)
    (CLFRFishTimeRateInfo, rate)
  )
};

// Fish leave before the end of their paths.
struct CLFRFishRemoveNtf {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 36;
  static constexpr int32_t kFishIdsMaxLength = 100;
  CORAL_FIELDS(
    (int32_t, seat_id)
    (int32_t, len)
    (std::vector<int32_t>, fish_ids, Counted{self.len, kFishIdsMaxLength})
    (int32_t, reason)  // with 2 each fish shows its coin value
    (int64_t, delta)  // gold won by the seat
  )
};

struct CLFRFishSummonNtf {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 47;
  CORAL_FIELDS(
    (int32_t, seat_id)
    (CLFRFishAppearInfo, fish)
  )
};

// Asks for a fish tide at once.
struct CLFRFishTideForTestReq {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 51;
  using Ack = CLFRFishTideForTestAck;
  CORAL_FIELDS()
};

struct CLFRFishTideForTestAck {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 52;
  CORAL_FIELDS((int8_t, errcode))
};
// clang-format on

}  // namespace kxproto

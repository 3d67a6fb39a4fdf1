// Trading items into and out of the magic value, and composing warheads.
#pragma once

#include "net/protocol/wire_types.h"

namespace kxproto {

// Named ahead by the requests that they answer.
struct CLPFMagicTradeInAck;
struct CLPFMagicTradeOutAck;
struct CLPFWarheadExchangeAck;

// clang-format off
struct CLPFMagicTradeInReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 223;
  using Ack = CLPFMagicTradeInAck;
  CORAL_FIELDS(
    (int32_t, item_id)
    (int32_t, item_sub_id)
    (int64_t, item_count)
    (int64_t, factor)  // magic value for each item
  )
};

struct CLPFMagicTradeInAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 224;
  CORAL_FIELDS(
    (int8_t, errcode)
    (int64_t, latest_magic_value)
  )
};

struct CLPFMagicTradeOutReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 225;
  using Ack = CLPFMagicTradeOutAck;
  CORAL_FIELDS((int64_t, item_count))
};

struct CLPFMagicTradeOutAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 226;
  CORAL_FIELDS(
    (int8_t, errcode)
    (int64_t, latest_magic_value)
  )
};

struct CLPFWarheadExchangeReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 227;
  using Ack = CLPFWarheadExchangeAck;
  CORAL_FIELDS(
    (int32_t, item_id)
    (int32_t, item_sub_id)
    (int64_t, item_count)
    (int8_t, action)  // 1 composes, 2 decomposes
  )
};

// The warheads obtained.
struct CLPFWarheadExchangeAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 228;
  CORAL_FIELDS(
    (int8_t, errcode)
    (int32_t, item_id)
    (int32_t, item_sub_id)
    (int64_t, item_count)
  )
};
// clang-format on

}  // namespace kxproto

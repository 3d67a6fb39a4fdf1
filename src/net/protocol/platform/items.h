// The player's items: the list, using and buying one, and the notice of a changed count.
#pragma once

#include "net/protocol/platform/item_info.h"
#include "net/protocol/wire_types.h"

namespace kxproto {

// Named ahead by the requests that they answer.
struct CLPFItemGetListAck;
struct CLPFItemUseAck;
struct CLPFItemBuyAck;

// clang-format off
struct CLPFItemGetListReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 3;
  using Ack = CLPFItemGetListAck;
  CORAL_FIELDS()
};

struct CLPFItemGetListAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 4;
  static constexpr int32_t kItemsMaxLength = 100;
  CORAL_FIELDS(
    (int32_t, item_len)
    (std::vector<CLPFItemInfo>, items, Counted{self.item_len, kItemsMaxLength})
  )
};

struct CLPFItemUseReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 5;
  using Ack = CLPFItemUseAck;
  CORAL_FIELDS(
    (CLPFItemInfo, item)
    (int32_t, group_id)
    (int32_t, service_id)
  )
};

struct CLPFItemUseAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 6;
  CORAL_FIELDS((int8_t, errcode))
};

struct CLPFItemCountChangeNtf {
  static constexpr uint16_t mid = kPlatformModule, pid = 7;
  static constexpr int32_t kItemsMaxLength = 100;
  CORAL_FIELDS(
    (int32_t, item_len)
    (std::vector<CLPFItemInfo>, items, Counted{self.item_len, kItemsMaxLength})  // the amounts now held
  )
};

struct CLPFItemBuyReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 8;
  using Ack = CLPFItemBuyAck;
  CORAL_FIELDS((CLPFItemInfo, item))
};

struct CLPFItemBuyAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 9;
  CORAL_FIELDS(
    (int8_t, errcode)
    (CLPFItemInfo, item)
  )
};
// clang-format on

}  // namespace kxproto

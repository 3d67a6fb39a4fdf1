// Ordering real goods.
#pragma once

#include "net/protocol/wire_types.h"

namespace kxproto {

// Named ahead by the requests that they answer.
struct CLPFRealGoodsQueryAddressAck;
struct CLPFRealGoodsCreateOrderAck;
struct CLPFRealGoodsQueryExchangeLogAck;

// clang-format off
struct CLPFRealGoodsQueryAddressReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 140;
  using Ack = CLPFRealGoodsQueryAddressAck;
  CORAL_FIELDS()
};

// The three strings have the same byte limits as in CLPFRealGoodsCreateOrderReq, so an address
// received here fits unchanged into an order. Raise a limit in one and the other must follow, as
// must CLPFRealGoodsExchangeLog, which repeats them.
struct CLPFRealGoodsQueryAddressAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 141;
  CORAL_FIELDS(
    (int8_t, errcode)
    (std::string, real_name, MaxBytes{64})
    (std::string, phone, MaxBytes{32})
    (std::string, address, MaxBytes{256})
  )
};

struct CLPFRealGoodsCreateOrderReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 142;
  using Ack = CLPFRealGoodsCreateOrderAck;
  CORAL_FIELDS(
    (int32_t, goods_id)
    (std::string, real_name, MaxBytes{64})
    (std::string, phone, MaxBytes{32})
    (std::string, address, MaxBytes{256})
  )
};

// Only the result comes back, with no order number or state. The progress of an order is seen in
// the rows of CLPFRealGoodsQueryExchangeLogAck.
struct CLPFRealGoodsCreateOrderAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 143;
  CORAL_FIELDS((int8_t, errcode))
};

struct CLPFRealGoodsQueryExchangeLogReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 144;
  using Ack = CLPFRealGoodsQueryExchangeLogAck;
  CORAL_FIELDS()
};

// Each row holds the goods' name and the delivery details itself, so it can be shown without
// another request. Test process_time for 0 before formatting it as a time.
struct CLPFRealGoodsExchangeLog {
  CORAL_FIELDS(
    (int32_t, goods_id)
    (std::string, goods_name, MaxBytes{128})
    (std::string, real_name, MaxBytes{64})
    (std::string, phone, MaxBytes{32})
    (std::string, address, MaxBytes{256})
    (int32_t, state)
    (uint32_t, create_time)
    (uint32_t, process_time)  // 0 until the order is processed
  )
};

struct CLPFRealGoodsQueryExchangeLogAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 145;
  static constexpr int32_t kLogArrayMaxLength = 100;
  // There is no errcode in this answer; a log_len of 0 simply means that no rows follow.
  CORAL_FIELDS(
    (int32_t, log_len)
    (std::vector<CLPFRealGoodsExchangeLog>, log_array, Counted{self.log_len, kLogArrayMaxLength})
  )
};
// clang-format on

}  // namespace kxproto

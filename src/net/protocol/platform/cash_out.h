// Cashing out to a bank card. The client's own code never asks for it.
#pragma once

#include "net/protocol/wire_types.h"

namespace kxproto {

// Named ahead by the requests that they answer.
struct CLPFCashOutBindBankCardAck;
struct CLPFCashOutQueryBankCardAck;
struct CLPFCashOutCreateOrderAck;
struct CLPFCashOutLogQueryAck;

// clang-format off
struct CLPFCashOutBankCard {
  // Not a message of its own but a part of the bind request, the query's answer and each log
  // entry. A field added, removed or moved here changes the layout of all three.
  CORAL_FIELDS(
    (std::string, bank_card_id, MaxBytes{30})
    (std::string, bank_name, MaxBytes{30})
    (std::string, real_name, MaxBytes{30})
  )
};

struct CLPFCashOutBindBankCardReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 214;
  using Ack = CLPFCashOutBindBankCardAck;
  CORAL_FIELDS((CLPFCashOutBankCard, bank_card))
};

struct CLPFCashOutBindBankCardAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 215;
  CORAL_FIELDS((int8_t, errcode))
};

struct CLPFCashOutQueryBankCardReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 216;
  using Ack = CLPFCashOutQueryBankCardAck;
  CORAL_FIELDS()
};

// The card has its place in the layout whatever errcode says, so look at errcode before using the
// card: its texts may be empty.
struct CLPFCashOutQueryBankCardAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 217;
  CORAL_FIELDS(
    (int8_t, errcode)
    (CLPFCashOutBankCard, bank_card)
  )
};

// The order names no card; only the amount and a phone number travel. The phone may take 20 bytes
// here, against 16 in the binding requests.
struct CLPFCashOutCreateOrderReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 218;
  using Ack = CLPFCashOutCreateOrderAck;
  CORAL_FIELDS(
    (int64_t, item_count)
    (std::string, phone, MaxBytes{20})
  )
};

struct CLPFCashOutCreateOrderAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 219;
  CORAL_FIELDS((int8_t, errcode))
};

struct CLPFCashOutLogQueryReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 220;
  using Ack = CLPFCashOutLogQueryAck;
  CORAL_FIELDS()
};

// Repeats the order's item_count and phone with the same types and limit, and adds the card. Test
// process_time for 0 before showing it as a time.
struct CLPFCashOutLog {
  CORAL_FIELDS(
    (int64_t, item_count)
    (CLPFCashOutBankCard, bank_card)
    (std::string, phone, MaxBytes{20})
    (int32_t, state)
    (uint32_t, create_time)
    (uint32_t, process_time)  // 0 until the order is processed
  )
};

// Has no errcode, so INetProtocol::Errcode returns nothing for it, and code that handles errors
// for any message learns nothing here. An empty log is a log_length of 0.
struct CLPFCashOutLogQueryAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 221;
  static constexpr int32_t kLogArrayMaxLength = 100;
  CORAL_FIELDS(
    (int32_t, log_length)
    (std::vector<CLPFCashOutLog>, log_array, Counted{self.log_length, kLogArrayMaxLength})
  )
};
// clang-format on

}  // namespace kxproto

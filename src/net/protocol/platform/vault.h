// The vault: its password, which travels scrambled, its contents and its log.
#pragma once

#include "net/protocol/platform/item_info.h"
#include "net/protocol/wire_types.h"

namespace kxproto {

// Named ahead by the requests that they answer.
struct CLPFBankPasswordInitAck;
struct CLPFBankPasswordVerifyAck;
struct CLPFBankPasswordModifyAck;
struct CLPFBankPasswordResetAck;
struct CLPFBankItemQueryAck;
struct CLPFBankItemStoreAck;
struct CLPFBankItemFetchAck;
struct CLPFBankItemSendAck;
struct CLPFBankItemLogQueryAck;
struct CLPFBankItemLogDetailQueryAck;

// clang-format off
struct CLPFBankPasswordInitReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 174;
  using Ack = CLPFBankPasswordInitAck;
  // The limit of 64 bytes applies to the string as it is placed in this field, after any
  // scrambling. A scrambled form longer than the typed password uses up the limit sooner.
  CORAL_FIELDS((std::string, password, MaxBytes{64}))
};

struct CLPFBankPasswordInitAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 175;
  CORAL_FIELDS((int8_t, errcode))
};

struct CLPFBankPasswordVerifyReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 176;
  using Ack = CLPFBankPasswordVerifyAck;
  CORAL_FIELDS((std::string, password, MaxBytes{64}))
};

// The result is the errcode alone. No token comes back, and the store, fetch and send requests
// have no field for one.
struct CLPFBankPasswordVerifyAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 177;
  CORAL_FIELDS((int8_t, errcode))
};

struct CLPFBankPasswordModifyReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 178;
  using Ack = CLPFBankPasswordModifyAck;
  // Both fields are strings with the same limit, so swapping them compiles without complaint and
  // changes the meaning of the message. The present password goes first, the new one second.
  CORAL_FIELDS(
    (std::string, origin_password, MaxBytes{64})
    (std::string, new_password, MaxBytes{64})
  )
};

struct CLPFBankPasswordModifyAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 179;
  CORAL_FIELDS((int8_t, errcode))
};

// The way to a new password without the old one: the phone number and the SMS code take the place
// of origin_password. phone is limited to 16 bytes here, against 32 in the real goods messages, so
// a number accepted there may be too long for this request.
struct CLPFBankPasswordResetReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 180;
  using Ack = CLPFBankPasswordResetAck;
  CORAL_FIELDS(
    (std::string, phone, MaxBytes{16})
    (std::string, sms_app_key, MaxBytes{64})
    (std::string, sms_zone, MaxBytes{10})  // the country's calling code
    (std::string, sms_code, MaxBytes{10})
    (std::string, new_password, MaxBytes{64})
    (int32_t, sms_channel)
  )
};

struct CLPFBankPasswordResetAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 181;
  CORAL_FIELDS((int8_t, errcode))
};

struct CLPFBankItemQueryReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 182;
  using Ack = CLPFBankItemQueryAck;
  CORAL_FIELDS()
};

struct CLPFBankItemQueryAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 183;
  static constexpr int32_t kItemsMaxLength = 100;
  // The contents come as one list of at most 100 entries, with no field for asking for a further
  // page.
  CORAL_FIELDS(
    (int8_t, errcode)
    (int32_t, item_len)
    (std::vector<CLPFItemInfo>, items, Counted{self.item_len, kItemsMaxLength})
  )
};

struct CLPFBankItemStoreReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 184;
  using Ack = CLPFBankItemStoreAck;
  CORAL_FIELDS((CLPFItemInfo, item))
};

// The answer does not repeat the item or the new contents. A client that needs the stored state
// after this has to send CLPFBankItemQueryReq; the same holds after fetching and sending.
struct CLPFBankItemStoreAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 185;
  CORAL_FIELDS((int8_t, errcode))
};

struct CLPFBankItemFetchReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 186;
  using Ack = CLPFBankItemFetchAck;
  CORAL_FIELDS((CLPFItemInfo, item))
};

struct CLPFBankItemFetchAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 187;
  CORAL_FIELDS((int8_t, errcode))
};

struct CLPFBankItemSendReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 188;
  using Ack = CLPFBankItemSendAck;
  // user_id comes before the item here, whereas the store and fetch requests hold an item alone.
  CORAL_FIELDS(
    (int32_t, user_id)
    (CLPFItemInfo, item)
  )
};

struct CLPFBankItemSendAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 189;
  CORAL_FIELDS((int8_t, errcode))
};

struct CLPFBankItemLogQueryReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 190;
  using Ack = CLPFBankItemLogQueryAck;
  CORAL_FIELDS()
};

// Shared by the short log and the detailed log, so a change to this row alters both answers.
// log_type gives the direction as the player sees it: a transfer is 3 for the one who sent it and
// 4 for the one who received it.
struct CLPFBankItemLogInfo {
  CORAL_FIELDS(
    (int8_t, log_type)  // 1 deposit, 2 withdrawal, 3 sent, 4 received
    (CLPFItemInfo, item)
    (int32_t, refer_user_id)
    (std::string, refer_nickname, MaxBytes{32})
    (uint32_t, timestamp)
    (int32_t, unique_id)
  )
};

struct CLPFBankItemLogQueryAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 191;
  // The short log stops at 15 rows, while CLPFBankItemLogDetailQueryAck takes up to 100 of the
  // same type. Code that handles both must not assume one common limit.
  static constexpr int32_t kLogArrayMaxLength = 15;
  CORAL_FIELDS(
    (int8_t, errcode)
    (int32_t, log_length)
    (std::vector<CLPFBankItemLogInfo>, log_array, Counted{self.log_length, kLogArrayMaxLength})
  )
};

struct CLPFBankItemLogDetailQueryReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 192;
  using Ack = CLPFBankItemLogDetailQueryAck;
  // count is a 32-bit number, but the answer holds no more than 100 rows. A request for 250
  // therefore cannot be met by a single answer.
  CORAL_FIELDS(
    (int8_t, log_type)
    (int8_t, query_type)
    (int32_t, refer_unique_id)
    (int8_t, order_type)
    (int32_t, count)
  )
};

struct CLPFBankItemLogDetailQueryAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 193;
  static constexpr int32_t kLogArrayMaxLength = 100;
  CORAL_FIELDS(
    (int8_t, errcode)
    (int32_t, log_length)
    (std::vector<CLPFBankItemLogInfo>, log_array, Counted{self.log_length, kLogArrayMaxLength})
  )
};
// clang-format on

}  // namespace kxproto

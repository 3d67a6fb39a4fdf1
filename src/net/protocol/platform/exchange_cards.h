// Redemption codes and exchange cards.
#pragma once

#include "net/protocol/platform/item_info.h"
#include "net/protocol/wire_types.h"

namespace kxproto {

// Named ahead by the requests that they answer.
struct CLPFCdkeyFetchRewardAck;
struct CLPFCdkeyNumAck;
struct CLPFCdkeyUseReqAck;
struct CLPFCdkeySendAck;

// clang-format off
struct CLPFCdkeyFetchRewardReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 152;
  using Ack = CLPFCdkeyFetchRewardAck;
  // Being text, `code` is masked in logs; IsSecret leaves a field of this name readable when it is
  // a number.
  CORAL_FIELDS((std::string, code, MaxBytes{20}))
};

// item_len counts the entries of items, not the quantity of goods, and may not be above 100 when
// the message is written.
struct CLPFCdkeyFetchRewardAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 153;
  static constexpr int32_t kItemsMaxLength = 100;
  CORAL_FIELDS(
    (int8_t, errcode)
    (int32_t, item_len)
    (std::vector<CLPFItemInfo>, items, Counted{self.item_len, kItemsMaxLength})
  )
};

struct CLPFCdkeyNumReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 154;
  using Ack = CLPFCdkeyNumAck;
  CORAL_FIELDS()
};

// Without an errcode, a count of 0 cannot be told from a failure by this message alone.
struct CLPFCdkeyNumAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 155;
  CORAL_FIELDS((int64_t, cdkey_Num))
};

struct CLPFCdkeyUseReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 156;
  using Ack = CLPFCdkeyUseReqAck;
  CORAL_FIELDS((int64_t, cdkey_Num))
};

// Named after the request's full name, unlike the other answers here; code that goes through the
// request's Ack alias need not care. Its cdkey_Num is no echo of the request's.
struct CLPFCdkeyUseReqAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 157;
  CORAL_FIELDS(
    (int8_t, errcode)
    (int64_t, cdkey_Num)  // the cards left
  )
};

// The count has 64 bits but the receiver's id only 32, so the two cannot be swapped without
// changing the layout.
struct CLPFCdkeySendReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 158;
  using Ack = CLPFCdkeySendAck;
  CORAL_FIELDS(
    (int64_t, cdkey_Num)
    (int32_t, dest_user_id)
  )
};

struct CLPFCdkeySendAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 159;
  CORAL_FIELDS(
    (int8_t, errcode)
    (int64_t, cdkey_Num)  // the cards left
  )
};
// clang-format on

}  // namespace kxproto

// The hall's free rewards: sign-in, the VIP wheel, the month card, relief gold, lucky numbers and the first package.
#pragma once

#include "net/protocol/platform/item_info.h"
#include "net/protocol/wire_types.h"

namespace kxproto {

// Named ahead by the requests that they answer.
struct CLPFQuerySignAck;
struct CLPFActSignAck;
struct CLPFQueryVipWheelAck;
struct CLPFActVipWheelAck;
struct CLPFMonthCardFetchRewardAck;
struct CLPFReliefGoldFetchAck;
struct CLPFShakeNumberQueryInfoAck;
struct CLPFShakeNumberActAck;
struct CLPFShakeNumberFetchRewardAck;
struct CLPFShakeNumberFetchBoxRewardAck;
struct CLPFFirstPackageFetchAck;
struct CLPFContinuousRewardFetchAck;

// clang-format off
struct CLPFQuerySignReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 26;
  using Ack = CLPFQuerySignAck;
  CORAL_FIELDS()
};

// There is no errcode, only the state. today_signed is kept apart from signed_count because the
// count alone does not tell whether today is already included.
struct CLPFQuerySignAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 27;
  CORAL_FIELDS(
    (int32_t, signed_count)
    (uint8_t, today_signed)
    (int32_t, total_days)
  )
};

struct CLPFActSignReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 28;
  using Ack = CLPFActSignAck;
  CORAL_FIELDS()
};

struct CLPFActSignAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 29;
  // Sign-in and the VIP wheel allow 10 items, while the other item lists of this header allow 100.
  // A reward with 11 items would break the limit here and still fit the others.
  static constexpr int32_t kItemsMaxLength = 10;
  CORAL_FIELDS(
    (int8_t, errcode)
    (int32_t, item_len)
    (std::vector<CLPFItemInfo>, items, Counted{self.item_len, kItemsMaxLength})
  )
};

struct CLPFQueryVipWheelReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 30;
  using Ack = CLPFQueryVipWheelAck;
  CORAL_FIELDS()
};

struct CLPFQueryVipWheelAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 31;
  // The turns left are the difference of the two: a used_count of 1 with a total_count of 3 leaves
  // 2.
  CORAL_FIELDS(
    (int32_t, used_count)
    (int32_t, total_count)
  )
};

struct CLPFActVipWheelReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 32;
  using Ack = CLPFActVipWheelAck;
  CORAL_FIELDS()
};

// reward_id tells where the wheel has to stop, and items tells what was won. Both come with the
// answer, so the result is known before any turning is shown.
struct CLPFActVipWheelAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 33;
  static constexpr int32_t kItemsMaxLength = 10;
  CORAL_FIELDS(
    (int8_t, errcode)
    (int32_t, reward_id)  // a row of TVipWheel
    (int32_t, item_len)
    (std::vector<CLPFItemInfo>, items, Counted{self.item_len, kItemsMaxLength})
  )
};

struct CLPFMonthCardFetchRewardReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 106;
  using Ack = CLPFMonthCardFetchRewardAck;
  CORAL_FIELDS()
};

struct CLPFMonthCardFetchRewardAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 107;
  static constexpr int32_t kItemsMaxLength = 100;
  CORAL_FIELDS(
    (int8_t, errcode)
    (int32_t, item_len)
    (std::vector<CLPFItemInfo>, items, Counted{self.item_len, kItemsMaxLength})
  )
};

struct CLPFReliefGoldFetchReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 108;
  using Ack = CLPFReliefGoldFetchAck;
  CORAL_FIELDS()
};

struct CLPFReliefGoldFetchAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 109;
  // currency_delta is a change and not a balance, so it is to be added to the amount held and not
  // stored in its place.
  CORAL_FIELDS(
    (int8_t, errcode)
    (int64_t, currency_delta)
  )
};

struct CLPFShakeNumberQueryInfoReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 110;
  using Ack = CLPFShakeNumberQueryInfoAck;
  CORAL_FIELDS()
};

struct CLPFShakeNumberQueryInfoAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 111;
  static constexpr int32_t kShakeNumberArrayMaxLength = 7;
  // Take an entry apart with division by 10: 17 gives 17 % 10 = 7 as the number drawn and 17 / 10
  // = 1 for an open box, while a plain 7 is the same number with the box still closed. Showing the
  // raw entry would display 17 as the number. The limit of 7 entries matches the days 0 to 6 of
  // the box request.
  CORAL_FIELDS(
    (int8_t, shake_number_len)
    // One a day: the units are the number drawn, and the tens are 1 once the day's box is open.
    (std::vector<int8_t>, shake_number_array, Counted{self.shake_number_len, kShakeNumberArrayMaxLength})
    (int8_t, shake_number_act_flag)  // today's number has been drawn
    (int8_t, shake_number_fetched)
  )
};

struct CLPFShakeNumberActReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 112;
  using Ack = CLPFShakeNumberActAck;
  CORAL_FIELDS()
};

// number is today's draw by itself. The reward is not part of this answer; it has its own request,
// CLPFShakeNumberFetchRewardReq.
struct CLPFShakeNumberActAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 113;
  CORAL_FIELDS(
    (int8_t, errcode)
    (int8_t, number)
  )
};

struct CLPFShakeNumberFetchRewardReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 114;
  using Ack = CLPFShakeNumberFetchRewardAck;
  CORAL_FIELDS()
};

struct CLPFShakeNumberFetchRewardAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 115;
  CORAL_FIELDS(
    (int8_t, errcode)
    (int64_t, currency_delta)
  )
};

// Days count from 0, so the box of the first day is 0 and that of the seventh is 6. This is
// separate from CLPFShakeNumberFetchRewardReq, which names no day and is answered with currency
// instead of items.
struct CLPFShakeNumberFetchBoxRewardReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 116;
  using Ack = CLPFShakeNumberFetchBoxRewardAck;
  CORAL_FIELDS(
    (int32_t, day)  // 0 to 6
  )
};

struct CLPFShakeNumberFetchBoxRewardAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 117;
  static constexpr int32_t kItemsMaxLength = 100;
  CORAL_FIELDS(
    (int8_t, errcode)
    (int32_t, item_len)
    (std::vector<CLPFItemInfo>, items, Counted{self.item_len, kItemsMaxLength})
  )
};

struct CLPFFirstPackageFetchReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 136;
  using Ack = CLPFFirstPackageFetchAck;
  CORAL_FIELDS()
};

struct CLPFFirstPackageFetchAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 137;
  static constexpr int32_t kItemsMaxLength = 100;
  CORAL_FIELDS(
    (int8_t, errcode)
    (int32_t, item_len)
    (std::vector<CLPFItemInfo>, items, Counted{self.item_len, kItemsMaxLength})
  )
};

struct CLPFContinuousRewardFetchReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 202;
  using Ack = CLPFContinuousRewardFetchAck;
  // Of the reward requests here, only this one and the box request carry a field; the others are
  // empty because their pid alone says what is wanted.
  CORAL_FIELDS((int32_t, content_id))
};

struct CLPFContinuousRewardFetchAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 203;
  static constexpr int32_t kItemsMaxLength = 100;
  CORAL_FIELDS(
    (int8_t, errcode)
    (int32_t, item_len)
    (std::vector<CLPFItemInfo>, items, Counted{self.item_len, kItemsMaxLength})
  )
};
// clang-format on

}  // namespace kxproto

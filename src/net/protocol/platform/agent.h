// The agent (referral) system.
#pragma once

#include "net/protocol/wire_types.h"

namespace kxproto {

// Named ahead by the requests that they answer.
struct CLPFAgentQueryInfoAck;
struct CLPFAgentQuerySubAccountAmountAck;
struct CLPFAgentQueryContributionListAck;
struct CLPFAgentQueryContributionUserAck;

// clang-format off
struct CLPFAgentQueryInfoReq {
  // Entry 194 of the platform table has to describe this class, or MessageType::Of would return
  // another class's functions for it.
  static constexpr uint16_t mid = kPlatformModule, pid = 194;
  using Ack = CLPFAgentQueryInfoAck;
  // Without fields the frame is 8 bytes: a length, which reads 8, and two ids of 2 bytes each.
  CORAL_FIELDS()
};

struct CLPFAgentQueryInfoAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 195;
  CORAL_FIELDS(
    (int8_t, errcode)
    (std::string, url_params, MaxBytes{255})  // the query of the promotion link
    (int32_t, current_assets)  // all three in hundredths
    (int32_t, today_assets)
    (int32_t, history_assets)
  )
};

struct CLPFAgentQuerySubAccountAmountReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 196;
  using Ack = CLPFAgentQuerySubAccountAmountAck;
  CORAL_FIELDS()
};

// Has no mid or pid, so it is not a WireMessage and cannot be sent alone; it travels as an element
// of data_array below.
struct CLPFAgentSubAccountAmountInfo {
  CORAL_FIELDS(
    (int32_t, level)
    (int32_t, amount)
  )
};

// Fields travel in the order listed, so data_length comes ahead of the array it counts. Whoever
// fills this in sets both: ToBinary takes the message as const and throws when the count is above
// 3 or above the vector's size, as with a count of 3 and two elements.
struct CLPFAgentQuerySubAccountAmountAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 197;
  static constexpr int32_t kDataArrayMaxLength = 3;
  CORAL_FIELDS(
    (int8_t, errcode)
    (int32_t, total_amount)
    (int32_t, data_length)
    (std::vector<CLPFAgentSubAccountAmountInfo>, data_array, Counted{self.data_length, kDataArrayMaxLength})
  )
};

struct CLPFAgentQueryContributionListReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 198;
  using Ack = CLPFAgentQueryContributionListAck;
  CORAL_FIELDS(
    (int32_t, page_index)  // from 0
  )
};

// In hundredths, an int32_t amount reaches 21,474,836.47 at most; a sum over several entries needs
// a wider type.
struct CLPFAgentContributionInfo {
  CORAL_FIELDS(
    (int32_t, user_id)
    (uint32_t, register_time)
    (std::string, nickname, MaxBytes{32})
    (int32_t, total_recharge)  // all four amounts in hundredths
    (int32_t, total_contribution)
    (int32_t, today_recharge)
    (int32_t, today_contribution)
    (int32_t, agent_level)
  )
};

struct CLPFAgentQueryContributionListAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 199;
  // One answer holds no more than 20 entries, so a longer list takes several requests with a
  // rising page_index.
  static constexpr int32_t kDataArrayMaxLength = 20;
  CORAL_FIELDS(
    (int8_t, errcode)
    (int32_t, data_length)
    (std::vector<CLPFAgentContributionInfo>, data_array, Counted{self.data_length, kDataArrayMaxLength})
  )
};

struct CLPFAgentQueryContributionUserReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 200;
  using Ack = CLPFAgentQueryContributionUserAck;
  CORAL_FIELDS(
    (int32_t, user_id)
    (int32_t, page_index)  // from 0
  )
};

struct CLPFAgentRechargeInfo {
  CORAL_FIELDS(
    (uint32_t, timestamp)
    (int32_t, order_amount)
  )
};

// The answer repeats neither user_id nor page_index, so the caller has to remember which request
// it belongs to.
struct CLPFAgentQueryContributionUserAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 201;
  static constexpr int32_t kDataArrayMaxLength = 10;
  CORAL_FIELDS(
    (int8_t, errcode)
    (int32_t, data_length)
    (std::vector<CLPFAgentRechargeInfo>, data_array, Counted{self.data_length, kDataArrayMaxLength})
  )
};
// clang-format on

}  // namespace kxproto

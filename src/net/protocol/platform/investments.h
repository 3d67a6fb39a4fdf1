// The golden pig and the two investment plans.
#pragma once

#include "net/protocol/platform/item_info.h"
#include "net/protocol/wire_types.h"

namespace kxproto {

// Named ahead by the requests that they answer.
struct CLPFWelfarePigQueryInfoAck;
struct CLPFWelfarePigFetchMaterialAck;
struct CLPFWelfarePigBrokenAck;
struct CLPFWelfarePigSearchAck;
struct CLPFInvestGunQueryInfoAck;
struct CLPFInvestGunFetchRewardAck;
struct CLPFInvestCostQueryInfoAck;
struct CLPFInvestCostFetchRewardAck;

// clang-format off
struct CLPFWelfarePigQueryInfoReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 120;
  using Ack = CLPFWelfarePigQueryInfoAck;
  CORAL_FIELDS()
};

// Unlike the replies to the other three pig requests, this one has no errcode, so shared code that
// reads one cannot take it.
struct CLPFWelfarePigQueryInfoAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 121;
  // The time is unsigned, so compare before subtracting: with expire_time 100 and a clock at 130,
  // the 32-bit difference is 4294967266 and not -30. The clock must be the server's, since a
  // device's own may differ.
  CORAL_FIELDS(
    (int32_t, welfare)  // the gold in the pig
    (uint32_t, expire_time)  // server seconds
    (int8_t, is_fetched)  // today's hammer material
    (int8_t, is_broken)
  )
};

struct CLPFWelfarePigFetchMaterialReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 122;
  using Ack = CLPFWelfarePigFetchMaterialAck;
  CORAL_FIELDS()
};

struct CLPFWelfarePigFetchMaterialAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 123;
  CORAL_FIELDS(
    (int8_t, errcode)
    (CLPFItemInfo, item)
  )
};

// Breaking the pig takes no argument. The client does not say how much gold it expects, and the
// sum arrives in the reply.
struct CLPFWelfarePigBrokenReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 124;
  using Ack = CLPFWelfarePigBrokenAck;
  CORAL_FIELDS()
};

struct CLPFWelfarePigBrokenAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 125;
  // A change in gold, with no resulting balance beside it. It is 64 bits wide although the pig's
  // own welfare field is 32.
  CORAL_FIELDS(
    (int8_t, errcode)
    (int64_t, currency_delta)
  )
};

struct CLPFWelfarePigSearchReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 126;
  using Ack = CLPFWelfarePigSearchAck;
  CORAL_FIELDS()
};

struct CLPFWelfarePigSearchAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 127;
  // Finding nothing has its own code, 2, so a plain test for a non-zero errcode would lump that
  // outcome together with the others.
  CORAL_FIELDS(
    (int8_t, errcode)  // 2 when nothing was found
    (int64_t, currency_delta)
  )
};

struct CLPFInvestGunQueryInfoReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 128;
  using Ack = CLPFInvestGunQueryInfoAck;
  CORAL_FIELDS()
};

struct CLPFInvestGunQueryInfoAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 129;
  static constexpr int32_t kFinishedArrayMaxLength = 100;
  // As 0 in max_recharge_id stands for no purchase, it cannot also serve as the id of a package.
  // There is no errcode here either.
  CORAL_FIELDS(
    (int32_t, max_recharge_id)  // the highest package bought; 0 for none
    (int32_t, max_gun_value)
    (int32_t, finished_len)
    (std::vector<int32_t>, finished_array, Counted{self.finished_len, kFinishedArrayMaxLength})
  )
};

struct CLPFInvestGunFetchRewardReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 130;
  using Ack = CLPFInvestGunFetchRewardAck;
  // The gun value acts as the key of the reward row and is not an amount to be claimed.
  CORAL_FIELDS(
    (int32_t, gun_value)  // a row of TInvestGunReward
  )
};

struct CLPFInvestGunFetchRewardAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 131;
  static constexpr int32_t kItemsMaxLength = 100;
  // One row can pay several items, so the reply holds a counted list, where the pig's material
  // reply has a single item.
  CORAL_FIELDS(
    (int8_t, errcode)
    (int32_t, item_len)
    (std::vector<CLPFItemInfo>, items, Counted{self.item_len, kItemsMaxLength})
  )
};

struct CLPFInvestCostQueryInfoReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 132;
  using Ack = CLPFInvestCostQueryInfoAck;
  CORAL_FIELDS()
};

struct CLPFInvestCostQueryInfoAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 133;
  static constexpr int32_t kFinishedArrayMaxLength = 100;
  // This plan is either bought or not, so a flag is enough, where the gun plan reports the highest
  // of several packages. The running cost is 64 bits wide.
  CORAL_FIELDS(
    (int8_t, is_recharged)
    (int64_t, total_currency_cost)
    (int32_t, finished_len)
    (std::vector<int32_t>, finished_array, Counted{self.finished_len, kFinishedArrayMaxLength})
  )
};

struct CLPFInvestCostFetchRewardReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 134;
  using Ack = CLPFInvestCostFetchRewardAck;
  // The key here is reward_id, while the gun plan is keyed by gun value. The two are both int32_t,
  // so the compiler will not notice if they are swapped.
  CORAL_FIELDS((int32_t, reward_id))
};

// It has the same fields as CLPFInvestGunFetchRewardAck but is a distinct type with its own pid,
// so the two plans' rewards stay apart.
struct CLPFInvestCostFetchRewardAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 135;
  static constexpr int32_t kItemsMaxLength = 100;
  CORAL_FIELDS(
    (int8_t, errcode)
    (int32_t, item_len)
    (std::vector<CLPFItemInfo>, items, Counted{self.item_len, kItemsMaxLength})
  )
};
// clang-format on

}  // namespace kxproto

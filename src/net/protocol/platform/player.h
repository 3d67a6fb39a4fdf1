// The player's own balances, levels, nickname and head, and the logout. The items are in items.h.
#pragma once

#include "net/protocol/platform/item_info.h"
#include "net/protocol/wire_types.h"

namespace kxproto {

// Named ahead by the requests that they answer.
struct CLPFModifyNicknameAck;
struct CLPFModifyHeadAck;
struct CLPFPlayerNicknameQueryAck;
struct CLPFLastGameQueryAck;

// clang-format off
struct CLPFLogoutReq {
  // The module's pids start here, so 0 is a real message and cannot be used to mean none. There is
  // no Ack alias, so no reply is tied to the logout.
  static constexpr uint16_t mid = kPlatformModule, pid = 0;
  CORAL_FIELDS()
};

// The balances as they stand.
struct CLPFResSyncNtf {
  static constexpr uint16_t mid = kPlatformModule, pid = 1;
  // Three balances in one notice. Bound gold and magic value, which CLPFResChangedNtf can report,
  // have no field here.
  CORAL_FIELDS(
    (int64_t, diamond)
    (int64_t, currency)
    (int64_t, integral)
  )
};

struct CLPFResChangedNtf {
  static constexpr uint16_t mid = kPlatformModule, pid = 2;
  // Both the new amount and the signed change are given: a res_value of 700 with a res_delta of
  // -50 means that 750 was held before. Set the balance from res_value; adding the delta on top
  // would count it twice.
  CORAL_FIELDS(
    (int8_t, res_type)  // 1 diamonds, 2 gold, 3 bound gold, 4 integral, 5 magic value
    (int64_t, res_value)
    (int64_t, res_delta)
  )
};

struct CLPFLevelExpChangedNtf {
  static constexpr uint16_t mid = kPlatformModule, pid = 19;
  // Experience alone, without a level. The new level is carried by CLPFLevelUpNtf.
  CORAL_FIELDS((int64_t, level_exp))
};

struct CLPFLevelUpNtf {
  static constexpr uint16_t mid = kPlatformModule, pid = 20;
  static constexpr int32_t kRewardArrayMaxLength = 10;
  CORAL_FIELDS(
    (int32_t, level)
    (int32_t, reward_len)
    (std::vector<CLPFItemInfo>, reward_array, Counted{self.reward_len, kRewardArrayMaxLength})
  )
};

struct CLPFVipExpChangedNtf {
  static constexpr uint16_t mid = kPlatformModule, pid = 21;
  // Level and experience come together here, unlike the ordinary level, which has two notices.
  CORAL_FIELDS(
    (int32_t, vip_level)
    (int64_t, vip_level_exp)
  )
};

struct CLPFModifyNicknameReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 22;
  using Ack = CLPFModifyNicknameAck;
  CORAL_FIELDS((std::string, new_nickname, MaxBytes{32}))
};

struct CLPFModifyNicknameAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 23;
  // The accepted name is not repeated, so the caller has to keep the one it sent until this result
  // arrives.
  CORAL_FIELDS((int8_t, errcode))
};

struct CLPFModifyHeadReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 24;
  using Ack = CLPFModifyHeadAck;
  CORAL_FIELDS((int32_t, new_head))
};

struct CLPFModifyHeadAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 25;
  CORAL_FIELDS((int8_t, errcode))
};

struct CLPFVipFillUpCurrencyNtf {
  static constexpr uint16_t mid = kPlatformModule, pid = 139;
  CORAL_FIELDS((int64_t, currency_delta))
};

struct CLPFPlayerNicknameQueryReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 172;
  using Ack = CLPFPlayerNicknameQueryAck;
  CORAL_FIELDS((int32_t, user_id))
};

struct CLPFPlayerNicknameQueryAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 173;
  // The reply does not say whose nickname it is. The caller must remember the user_id that it
  // asked about.
  CORAL_FIELDS(
    (int8_t, errcode)
    (std::string, nickname, MaxBytes{32})
  )
};

struct CLPFLastGameQueryReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 210;
  using Ack = CLPFLastGameQueryAck;
  CORAL_FIELDS()
};

struct CLPFLastGameQueryAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 211;
  // Here errcode answers the question itself: with 0, the ids and app_id describe the running
  // game, and with 1 there is no game for them to describe.
  CORAL_FIELDS(
    (int8_t, errcode)  // 0 when a game is still running, 1 when none is
    (int32_t, group_id)
    (int32_t, service_id)
    (std::string, app_id, MaxBytes{64})
  )
};
// clang-format on

}  // namespace kxproto

// The login's reply: the profile that the client's player is built from. A header of its own, as whatever makes a
// signed-in player reads it, and the rest of the gate's messages have few readers.
#pragma once

#include "net/protocol/wire_types.h"

namespace kxproto {

// clang-format off
struct CLGTItemInfo {
  CORAL_FIELDS(
    (int32_t, item_id)
    (int32_t, item_sub_id)
    (int64_t, item_count)
  )
};

struct CLGTLoginAck {
  static constexpr uint16_t mid = kGateModule, pid = 5;
  static constexpr int32_t kItemsMaxLength = 100;
  CORAL_FIELDS(
    (int8_t, errcode)  // with 2 (blocked) and 5 (not open yet), extra_params may say until when
    (int32_t, user_id)
    (std::string, nickname, MaxBytes{32})
    (int8_t, nickname_mdf)  // whether the nickname has been changed before
    (int32_t, gender)
    (int32_t, head)
    (int32_t, head_frame)
    (int32_t, level)
    (int64_t, level_exp)
    (int32_t, vip_level)
    (int64_t, vip_level_exp)
    (std::string, phone, MaxBytes{20})
    (int64_t, diamond)
    (int64_t, currency)  // gold
    (int64_t, bind_currency)
    (int64_t, integral)  // in ten-thousandths
    (int32_t, item_len)
    (std::vector<CLGTItemInfo>, items, Counted{self.item_len, kItemsMaxLength})
    (uint32_t, server_timestamp)  // seconds
    (std::string, extra_params, MaxBytes{4096})  // a JSON object with the rest of the profile
  )
};
// clang-format on

}  // namespace kxproto

// The fishing hall's messages: entering the site, the gun forge, match rankings and how full the rooms are.
#pragma once

#include "net/protocol/wire_types.h"

namespace kxproto {

// Named ahead by the requests that they answer.
struct CLFMEnterSiteAck;
struct CLFMExitSiteAck;
struct CLFMGunForgeAck;
struct CLFMMatchRankAck;
struct CLFMRoomUserCountSummaryAck;
struct CLFMRoomUserCountDetailAck;

// clang-format off
// The player's fishing state, sent on entering the fishing server.
struct CLFMEnterServerNtf {
  static constexpr uint16_t mid = kFishingHallModule, pid = 0;
  CORAL_FIELDS(
    (int32_t, gun_id)
    (int64_t, max_gun_value)
    (int64_t, bonus_pool)
    (int32_t, bonus_count)  // bonus fish caught towards the draw
    (int32_t, multiple_hit)
  )
};

struct CLFMEnterSiteReq {
  static constexpr uint16_t mid = kFishingHallModule, pid = 1;
  using Ack = CLFMEnterSiteAck;
  CORAL_FIELDS((int32_t, site_id))
};

struct CLFMEnterSiteAck {
  static constexpr uint16_t mid = kFishingHallModule, pid = 2;
  CORAL_FIELDS((int8_t, errcode))
};

struct CLFMExitSiteReq {
  static constexpr uint16_t mid = kFishingHallModule, pid = 3;
  using Ack = CLFMExitSiteAck;
  CORAL_FIELDS((int32_t, site_id))
};

struct CLFMExitSiteAck {
  static constexpr uint16_t mid = kFishingHallModule, pid = 4;
  CORAL_FIELDS((int8_t, errcode))
};

struct CLFMGunForgeReq {
  static constexpr uint16_t mid = kFishingHallModule, pid = 5;
  using Ack = CLFMGunForgeAck;
  CORAL_FIELDS((int8_t, use_crystal))
};

struct CLFMGunForgeAck {
  static constexpr uint16_t mid = kFishingHallModule, pid = 6;
  CORAL_FIELDS(
    (int8_t, errcode)  // 1 is a failed attempt, which gives the crystals below back
    (int64_t, max_gun_value)
    (int64_t, diamond_delta)
    (int64_t, currency_delta)
    (int64_t, bind_currency_delta)
    (int32_t, crystal_id)
    (int32_t, crystal_sub_id)
    (int32_t, crystal_count)
  )
};

struct CLFMMatchRankReq {
  static constexpr uint16_t mid = kFishingHallModule, pid = 7;
  using Ack = CLFMMatchRankAck;
  CORAL_FIELDS(
    (int32_t, match_type)  // 1 free match, 2 prize match
  )
};

struct CLFMMatchRankInfo {
  CORAL_FIELDS(
    (int32_t, min_rank)
    (int32_t, max_rank)
    (std::string, nickname, MaxBytes{32})
    (int32_t, integral)
  )
};

struct CLFMMatchRankAck {
  static constexpr uint16_t mid = kFishingHallModule, pid = 8;
  static constexpr int32_t kRankSectionArrayMaxLength = 20;
  CORAL_FIELDS(
    (int32_t, my_day_integral)
    (int32_t, my_day_rank)
    (int32_t, my_week_integral)
    (int32_t, top_week_user_id)
    (std::string, top_week_nickname, MaxBytes{32})
    (int32_t, top_week_integral)
    (int32_t, rank_section_len)
    // one for each prize row
    (std::vector<CLFMMatchRankInfo>, rank_section_array, Counted{self.rank_section_len, kRankSectionArrayMaxLength})
  )
};

struct CLFMRoomUserCountSummaryReq {
  static constexpr uint16_t mid = kFishingHallModule, pid = 9;
  using Ack = CLFMRoomUserCountSummaryAck;
  CORAL_FIELDS((int32_t, site_id))
};

struct CLFMRoomUserCountInfo {
  CORAL_FIELDS(
    (int32_t, config_id)  // a row of TFishRoom
    (int32_t, total_count)
  )
};

struct CLFMRoomUserCountSummaryAck {
  static constexpr uint16_t mid = kFishingHallModule, pid = 10;
  static constexpr int32_t kInfoArrayMaxLength = 100;
  CORAL_FIELDS(
    (int32_t, info_len)
    (std::vector<CLFMRoomUserCountInfo>, info_array, Counted{self.info_len, kInfoArrayMaxLength})
  )
};

struct CLFMRoomUserCountDetailReq {
  static constexpr uint16_t mid = kFishingHallModule, pid = 11;
  using Ack = CLFMRoomUserCountDetailAck;
  CORAL_FIELDS(
    (int32_t, site_id)
    (int32_t, config_id)
    (int32_t, start_room_id)
    (int32_t, count)
  )
};

// One page of rooms. Both arrays go by the one count.
struct CLFMRoomUserCountDetailAck {
  static constexpr uint16_t mid = kFishingHallModule, pid = 12;
  static constexpr int32_t kAmountArrayMaxLength = 100;
  static constexpr int32_t kPasswordExistMaxLength = 100;
  CORAL_FIELDS(
    (int8_t, errcode)
    (int32_t, amount_len)
    (std::vector<int8_t>, amount_array, Counted{self.amount_len, kAmountArrayMaxLength})  // players in each room
    (std::vector<int8_t>, password_exist, Counted{self.amount_len, kPasswordExistMaxLength})  // 1 for a locked room
  )
};
// clang-format on

}  // namespace kxproto

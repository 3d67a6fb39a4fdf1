// The rankings, their rewards and the big-win records.
#pragma once

#include "net/protocol/platform/item_info.h"
#include "net/protocol/wire_types.h"

namespace kxproto {

// Named ahead by the requests that they answer.
struct CLPFGetRankListAck;
// A bare declaration is enough here because a request's Ack alias only names the type. Code that
// creates or reads the answer needs the full definition further down.
struct CLPFRankRewardFetchAck;
struct CLPFGetGameRankListAck;

// clang-format off
struct CLPFGetRankListReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 17;
  using Ack = CLPFGetRankListAck;
  CORAL_FIELDS(
    (int32_t, rank_type)  // 1 gold, 2 bombs
  )
};

// One row of a ranking. MaxBytes limits bytes, not characters: in UTF-8, ten three-byte characters
// take 30 of the nickname's 32 bytes and an eleventh no longer fits.
struct CLPFRankPlayerInfo {
  CORAL_FIELDS(
    (int32_t, user_id)
    (std::string, nickname, MaxBytes{32})
    (int32_t, gender)
    (int32_t, head)
    (int32_t, head_frame)
    (int32_t, level)
    (int32_t, vip_level)
    (int64_t, rank_value)
  )
};

struct CLPFGetRankListAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 18;
  static constexpr int32_t kRankRowsMaxLength = 100;
  // rank_len is declared ahead of rank_rows because the Counted on the rows refers to it, so keep
  // the pair in this order. my_lastday_rank counts from 0, which makes 0 the first place and not
  // "no rank": compare with -1 to find an unranked player.
  CORAL_FIELDS(
    (int8_t, errcode)
    (int32_t, rank_len)
    (std::vector<CLPFRankPlayerInfo>, rank_rows, Counted{self.rank_len, kRankRowsMaxLength})
    (int32_t, my_lastday_rank)  // from 0; -1 when not ranked
    (int8_t, fetched_lastday_reward)
  )
};

struct CLPFRankRewardFetchReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 212;
  using Ack = CLPFRankRewardFetchAck;
  CORAL_FIELDS(
    (int8_t, rank_type)  // the list request's values, but one byte wide
  )
};

struct CLPFRankRewardFetchAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 213;
  static constexpr int32_t kItemsMaxLength = 100;
  CORAL_FIELDS(
    (int8_t, errcode)
    (int32_t, item_len)
    (std::vector<CLPFItemInfo>, items, Counted{self.item_len, kItemsMaxLength})
  )
};

struct CLPFGetGameRankListReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 230;
  using Ack = CLPFGetGameRankListAck;
  CORAL_FIELDS((int32_t, rank_type))
};

// One row of the big-win records.
struct CLPFGameRankPlayerInfo {
  // gameid, prizetype and multiple stand between vip_level and rank_value, so this row is not laid
  // out like CLPFRankPlayerInfo, although the other fields agree. A shared field added to one row
  // has to be considered for the other as well.
  CORAL_FIELDS(
    (int32_t, user_id)
    (std::string, nickname, MaxBytes{32})
    (int32_t, gender)
    (int32_t, head)
    (int32_t, head_frame)
    (int32_t, level)
    (int32_t, vip_level)
    (std::string, gameid, MaxBytes{32})
    (std::string, prizetype, MaxBytes{32})
    (int32_t, multiple)
    (int64_t, rank_value)
  )
};

struct CLPFGetGameRankListAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 231;
  static constexpr int32_t kRankRowsMaxLength = 100;
  // Unlike CLPFGetRankListAck, this answer has no flag for a fetched reward after my_lastday_rank,
  // so the two cannot be decoded through one common type.
  CORAL_FIELDS(
    (int8_t, errcode)
    (int32_t, rank_len)
    (std::vector<CLPFGameRankPlayerInfo>, rank_rows, Counted{self.rank_len, kRankRowsMaxLength})
    (int32_t, my_lastday_rank)
  )
};
// clang-format on

}  // namespace kxproto

// What a guild gives its members: the chairman's welfare, red packets and the warehouse.
#pragma once

#include "net/protocol/platform/item_info.h"
#include "net/protocol/wire_types.h"

namespace kxproto {

// Named ahead by the requests that they answer.
struct CLPFGuildQueryWelfareAck;
// An alias may name an incomplete type, so these declarations are enough for the using Ack lines.
// Code that reaches a reply's fields through Req::Ack needs the full definition first.
struct CLPFGuildFetchWelfareAck;
struct CLPFGuildQueryRedPacketInfoAck;
struct CLPFGuildQueryRedPacketRankAck;
struct CLPFGuildActRedPacketAck;
struct CLPFGuildBagQueryInfoAck;
struct CLPFGuildBagQueryLogAck;
struct CLPFGuildBagStoreItemAck;
struct CLPFGuildBagFetchItemAck;

// clang-format off
struct CLPFGuildQueryWelfareReq {
  // The reply takes the pid after its request's, here 75 and then 76. Each of the two is a
  // separate entry in PlatformMessages().
  static constexpr uint16_t mid = kPlatformModule, pid = 75;
  using Ack = CLPFGuildQueryWelfareAck;
  // An empty field list: the request names neither a guild nor a player, so its mid and pid are
  // all that it says.
  CORAL_FIELDS()
};

struct CLPFGuildQueryWelfareAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 76;
  CORAL_FIELDS(
    (int8_t, errcode)
    (int64_t, contribute)
    (int64_t, welfare)
    (int8_t, is_fetched)
  )
};

// The client states no amount. What was paid out comes back in the reply's welfare field.
struct CLPFGuildFetchWelfareReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 77;
  using Ack = CLPFGuildFetchWelfareAck;
  CORAL_FIELDS()
};

struct CLPFGuildFetchWelfareAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 78;
  CORAL_FIELDS(
    (int8_t, errcode)
    (int64_t, welfare)
  )
};

struct CLPFGuildQueryRedPacketInfoReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 79;
  using Ack = CLPFGuildQueryRedPacketInfoAck;
  CORAL_FIELDS()
};

struct CLPFGuildQueryRedPacketInfoAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 80;
  // Pool and payout sums are 64 bits wide, while the packet and grab counts are 32. Keep that
  // difference when copying them into other variables.
  CORAL_FIELDS(
    (int8_t, errcode)
    (int64_t, today_pool)
    (int64_t, past_pool)
    (int64_t, today_give_out)
    (int32_t, left_packet_count)
    (int32_t, total_packet_count)
    (int32_t, donate_num)  // the player's progress towards unlocking red packets
    (int32_t, grabed_count)
    (int32_t, left_grab_count)
  )
};

struct CLPFGuildQueryRedPacketRankReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 81;
  using Ack = CLPFGuildQueryRedPacketRankAck;
  CORAL_FIELDS()
};

// A nested record without mid or pid: it travels inside rank_array and cannot be an entry of the
// message table by itself.
struct CLPFGuildRedpacketMember {
  // MaxBytes limits bytes, not characters. In UTF-8, a nickname of three-byte characters could
  // hold ten of them (30 bytes), since an eleventh would need 33.
  CORAL_FIELDS(
    (int32_t, user_id)
    (std::string, nickname, MaxBytes{32})
    (int32_t, gender)
    (int32_t, head)
    (int32_t, head_frame)
    (int32_t, level)
    (int32_t, vip_level)
    (int8_t, job)
    (int8_t, is_online)
    (int32_t, grab_count)
    (int64_t, total_grab_result)
  )
};

struct CLPFGuildQueryRedPacketRankAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 82;
  static constexpr int32_t kRankArrayMaxLength = 100;
  // Counted reads rank_len through self, so the count is listed ahead of the array that it
  // describes. Three ranked members mean a rank_len of 3. There is no page field, so one reply is
  // the whole answer.
  CORAL_FIELDS(
    (int8_t, errcode)
    (int32_t, rank_len)
    (std::vector<CLPFGuildRedpacketMember>, rank_array, Counted{self.rank_len, kRankArrayMaxLength})
  )
};

struct CLPFGuildActRedPacketReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 83;
  using Ack = CLPFGuildActRedPacketAck;
  CORAL_FIELDS()
};

struct CLPFGuildActRedPacketAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 84;
  // The reply gives the sum won but does not repeat the grab counts, which are found in
  // CLPFGuildQueryRedPacketInfoAck.
  CORAL_FIELDS(
    (int8_t, errcode)
    (int64_t, grab_result)
  )
};

struct CLPFGuildBagQueryInfoReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 85;
  using Ack = CLPFGuildBagQueryInfoAck;
  CORAL_FIELDS()
};

// A warehouse row is a type of its own, whereas storing and fetching use CLPFItemInfo. Code that
// turns a listed row into a request has to convert between them.
struct CLPFGuildBagItem {
  CORAL_FIELDS(
    (int32_t, item_id)
    (int32_t, item_sub_id)
    (int64_t, item_count)
  )
};

struct CLPFGuildBagLog {
  // The direction of a movement is told by type and not by the sign of item_count: 2 reads as
  // received, while 1, like any value other than 2, reads as a donation.
  CORAL_FIELDS(
    (int32_t, user_id)
    (std::string, nickname, MaxBytes{32})
    (int8_t, type)  // 2 when the member received the goods; otherwise a donation
    (int32_t, item_id)
    (int32_t, item_sub_id)
    (int64_t, item_count)
    (uint32_t, timestamp)
  )
};

struct CLPFGuildBagQueryInfoAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 86;
  static constexpr int32_t kItemArrayMaxLength = 100;
  static constexpr int32_t kLogArrayMaxLength = 100;
  // The two arrays have separate counts and limits, so a warehouse with three kinds of goods and
  // no history has item_len 3 and log_len 0.
  CORAL_FIELDS(
    (int8_t, errcode)  // 1 when the player has no guild
    (int32_t, item_len)
    (std::vector<CLPFGuildBagItem>, item_array, Counted{self.item_len, kItemArrayMaxLength})
    (int32_t, log_len)
    (std::vector<CLPFGuildBagLog>, log_array, Counted{self.log_len, kLogArrayMaxLength})
  )
};

struct CLPFGuildBagQueryLogReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 87;
  using Ack = CLPFGuildBagQueryLogAck;
  // Pages count from 0, so the second page is page_index 1. The request has no page size to set.
  CORAL_FIELDS(
    (int32_t, page_index)  // from 0
  )
};

struct CLPFGuildBagQueryLogAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 88;
  // Separate from the constant of the same name in CLPFGuildBagQueryInfoAck. Changing one leaves
  // the other as it was.
  static constexpr int32_t kLogArrayMaxLength = 100;
  // The reply repeats neither the page index nor a total, so the caller must remember which page
  // it asked for.
  CORAL_FIELDS(
    (int8_t, errcode)
    (int32_t, log_len)
    (std::vector<CLPFGuildBagLog>, log_array, Counted{self.log_len, kLogArrayMaxLength})
  )
};

struct CLPFGuildBagStoreItemReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 89;
  using Ack = CLPFGuildBagStoreItemAck;
  CORAL_FIELDS((CLPFItemInfo, item))
};

struct CLPFGuildBagStoreItemAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 90;
  // The log record of the movement comes with the reply, in the same form as the rows of
  // log_array, so it can join a list already held. It is listed without a condition, so look at
  // errcode before using it.
  CORAL_FIELDS(
    (int8_t, errcode)
    (CLPFGuildBagLog, bag_log)
  )
};

struct CLPFGuildBagFetchItemReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 91;
  using Ack = CLPFGuildBagFetchItemAck;
  // The recipient is a field of its own, so the member who sends this request and the one who gets
  // the goods can differ.
  CORAL_FIELDS(
    (CLPFItemInfo, item)
    (int32_t, user_id)  // the member who receives the goods
  )
};

struct CLPFGuildBagFetchItemAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 92;
  CORAL_FIELDS(
    (int8_t, errcode)
    (CLPFGuildBagLog, bag_log)
  )
};

// No request names this as its Ack. It carries the goods alone, without the member who sent them
// or a log record.
struct CLPFGuildBagFetchItemNtf {
  static constexpr uint16_t mid = kPlatformModule, pid = 93;
  CORAL_FIELDS((CLPFItemInfo, item))
};
// clang-format on

}  // namespace kxproto

// Finding, joining and running a guild.
#pragma once

#include "net/protocol/wire_types.h"

namespace kxproto {

// Named ahead by the requests that they answer.
struct CLPFGuildCreateAck;
struct CLPFGuildQueryRecommendListAck;
struct CLPFGuildSearchAck;
struct CLPFGuildQuickJoinAck;
struct CLPFGuildJoinAck;
struct CLPFGuildQueryJoinListAck;
struct CLPFGuildHandleJoinAck;
struct CLPFGuildQueryInfoAck;
struct CLPFGuildModifyInfoAck;
struct CLPFGuildModifyMemberJobAck;
struct CLPFGuildKickMemberAck;
struct CLPFGuildExitAck;
struct CLPFGuildUpgradeAck;

// clang-format off
struct CLPFGuildCreateReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 46;
  using Ack = CLPFGuildCreateAck;
  // There is no description among these fields; one can be set later with CLPFGuildModifyInfoReq,
  // which has a desc.
  CORAL_FIELDS(
    (std::string, name, MaxBytes{64})
    (int32_t, icon)
    (int32_t, user_level_limit)
    (int32_t, vip_level_limit)
    (int8_t, allow_auto_join)  // 1 when applications are accepted without asking
  )
};

// Shared by the answers that create, recommend, search, quick-join and query a guild. A change
// here moves whatever follows it in them, such as join_flag in the search answer or members_len in
// the query's. The limits on texts count bytes: in UTF-8 characters of three bytes, a 64-byte name
// has room for 21.
struct CLPFGuildInfo {
  CORAL_FIELDS(
    (int32_t, id)
    (std::string, name, MaxBytes{64})
    (std::string, desc, MaxBytes{256})
    (int32_t, icon)  // the badge's number
    (int32_t, level)
    (int32_t, user_level_limit)  // 0 for no requirement, as with the next
    (int32_t, vip_level_limit)
    (int8_t, allow_auto_join)  // 1 when applications are accepted without asking
    (int32_t, member_count)
    (int32_t, member_limit)
    (int32_t, president_id)
    (std::string, president_name, MaxBytes{32})
  )
};

// The info is part of the layout even when errcode reports a failure, so check errcode before
// taking over the new guild.
struct CLPFGuildCreateAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 47;
  CORAL_FIELDS(
    (int8_t, errcode)
    (CLPFGuildInfo, info)
  )
};

struct CLPFGuildQueryRecommendListReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 48;
  using Ack = CLPFGuildQueryRecommendListAck;
  CORAL_FIELDS()
};

// Two arrays run in parallel: join_flags_array[i] belongs to array[i]. Each has its own count, and
// nothing here makes the two agree, so check an index against both sizes. Their maximums should
// change together, or some guilds would have no flag.
struct CLPFGuildQueryRecommendListAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 49;
  static constexpr int32_t kArrayMaxLength = 6;
  static constexpr int32_t kJoinFlagsArrayMaxLength = 6;
  CORAL_FIELDS(
    (int32_t, len)
    (std::vector<CLPFGuildInfo>, array, Counted{self.len, kArrayMaxLength})
    (int32_t, join_flags_len)
    // 1 where the player has applied
    (std::vector<int8_t>, join_flags_array, Counted{self.join_flags_len, kJoinFlagsArrayMaxLength})
  )
};

struct CLPFGuildSearchReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 50;
  using Ack = CLPFGuildSearchAck;
  CORAL_FIELDS((int32_t, guild_id))
};

// One guild and one flag, where the recommended list has arrays; join_flag means the same as an
// entry of join_flags_array.
struct CLPFGuildSearchAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 51;
  CORAL_FIELDS(
    (int8_t, errcode)
    (CLPFGuildInfo, info)
    (int8_t, join_flag)  // 1 when the player has applied
  )
};

// Names no guild, so the caller learns which one it was from info in the answer.
struct CLPFGuildQuickJoinReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 52;
  using Ack = CLPFGuildQuickJoinAck;
  CORAL_FIELDS()
};

struct CLPFGuildQuickJoinAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 53;
  CORAL_FIELDS(
    (int8_t, errcode)
    (CLPFGuildInfo, info)
  )
};

struct CLPFGuildJoinReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 54;
  using Ack = CLPFGuildJoinAck;
  CORAL_FIELDS((int32_t, guild_id))
};

// Does not say which guild it is about; a caller that has to mark the guild as applied for must
// keep the request's guild_id.
struct CLPFGuildJoinAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 55;
  CORAL_FIELDS((int8_t, errcode))
};

struct CLPFGuildQueryJoinListReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 56;
  using Ack = CLPFGuildQueryJoinListAck;
  CORAL_FIELDS()
};

// An applicant, not yet a member: it has request_time where CLPFGuildMember has job, is_online,
// last_login_time and contribute. Its user_id is what CLPFGuildHandleJoinReq takes.
struct CLPFGuildJoinItem {
  CORAL_FIELDS(
    (int32_t, user_id)
    (std::string, nickname, MaxBytes{32})
    (int32_t, gender)
    (int32_t, head)
    (int32_t, head_frame)
    (int32_t, level)
    (int32_t, vip_level)
    (uint32_t, request_time)
  )
};

struct CLPFGuildQueryJoinListAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 57;
  static constexpr int32_t kItemArrayMaxLength = 100;
  CORAL_FIELDS(
    (int8_t, errcode)
    (int32_t, item_len)
    (std::vector<CLPFGuildJoinItem>, item_array, Counted{self.item_len, kItemArrayMaxLength})
  )
};

// Settles one applicant per request, so accepting five takes five requests.
struct CLPFGuildHandleJoinReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 58;
  using Ack = CLPFGuildHandleJoinAck;
  CORAL_FIELDS(
    (int32_t, user_id)
    (int32_t, agree)  // 1 accepts, 0 refuses
  )
};

// Used for the one new member in the answer below and for the whole list in CLPFGuildQueryInfoAck,
// so both layouts change with it.
struct CLPFGuildMember {
  CORAL_FIELDS(
    (int32_t, user_id)
    (std::string, nickname, MaxBytes{32})
    (int32_t, gender)
    (int32_t, head)
    (int32_t, head_frame)
    (int32_t, level)
    (int32_t, vip_level)
    (int8_t, job)  // 1 is the chairman
    (int8_t, is_online)
    (uint32_t, last_login_time)
    (int64_t, contribute)
  )
};

// new_member is in the layout after a refusal too, and nothing in the answer repeats agree. Only
// the request tells whether there is a member to add.
struct CLPFGuildHandleJoinAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 59;
  CORAL_FIELDS(
    (int8_t, errcode)
    (CLPFGuildMember, new_member)
  )
};

// A notice that answers no request, so it has no Ack alias and can arrive at any time. It carries
// both the guild and the applicant, since the receiver has no request of its own to match it with.
struct CLPFGuildJoinResponseNtf {
  static constexpr uint16_t mid = kPlatformModule, pid = 60;
  CORAL_FIELDS(
    (int32_t, guild_id)
    (std::string, guild_name, MaxBytes{64})
    (int32_t, user_id)
    (std::string, nickname, MaxBytes{32})
    (int32_t, agree)
  )
};

// Only enough to announce the applicant; level, gender, head and time come with
// CLPFGuildQueryJoinListAck.
struct CLPFGuildNewJoinRequestNtf {
  static constexpr uint16_t mid = kPlatformModule, pid = 61;
  CORAL_FIELDS(
    (int32_t, user_id)
    (std::string, nickname, MaxBytes{32})
  )
};

struct CLPFGuildQueryInfoReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 62;
  using Ack = CLPFGuildQueryInfoAck;
  CORAL_FIELDS()
};

// The player's own job comes last, behind a list of varying length, so its offset is not fixed. It
// has 32 bits and a member's job has 8, so comparing them is fine, but copying it into a member
// narrows it.
struct CLPFGuildQueryInfoAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 63;
  static constexpr int32_t kMembersArrayMaxLength = 100;
  CORAL_FIELDS(
    (int8_t, errcode)
    (CLPFGuildInfo, info)
    (int32_t, members_len)
    (std::vector<CLPFGuildMember>, members_array, Counted{self.members_len, kMembersArrayMaxLength})
    (int32_t, job)  // the player's own; wider than a member's
  )
};

// Takes the fields of the create request plus desc, which sits right after name. Every setting is
// sent and none is marked as changed: a name left empty goes out as an empty name. Start from the
// current CLPFGuildInfo when only one setting is to change.
struct CLPFGuildModifyInfoReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 64;
  using Ack = CLPFGuildModifyInfoAck;
  CORAL_FIELDS(
    (std::string, name, MaxBytes{64})
    (std::string, desc, MaxBytes{256})
    (int32_t, icon)
    (int32_t, user_level_limit)
    (int32_t, vip_level_limit)
    (int8_t, allow_auto_join)  // 1 when applications are accepted without asking
  )
};

struct CLPFGuildModifyInfoAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 65;
  CORAL_FIELDS((int8_t, errcode))
};

// job has 8 bits, as in CLPFGuildMember, so a value taken from CLPFGuildQueryInfoAck has to be
// narrowed first.
struct CLPFGuildModifyMemberJobReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 66;
  using Ack = CLPFGuildModifyMemberJobAck;
  CORAL_FIELDS(
    (int32_t, user_id)
    (int8_t, job)
  )
};

struct CLPFGuildModifyMemberJobAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 67;
  CORAL_FIELDS((int8_t, errcode))
};

// The sender sets id_len as well as id_array. With id_len 2 and one id, ToBinary throws; with
// id_len left at 0, the check passes and the server is told of no ids, however many the vector
// holds.
struct CLPFGuildKickMemberReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 68;
  using Ack = CLPFGuildKickMemberAck;
  static constexpr int32_t kIdArrayMaxLength = 100;
  CORAL_FIELDS(
    (int32_t, id_len)
    (std::vector<int32_t>, id_array, Counted{self.id_len, kIdArrayMaxLength})
  )
};

// One errcode stands for the whole batch, so it cannot tell which of several ids was refused.
struct CLPFGuildKickMemberAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 69;
  CORAL_FIELDS((int8_t, errcode))
};

// Names a single member, although one request may list up to 100.
struct CLPFGuildKickMemberNtf {
  static constexpr uint16_t mid = kPlatformModule, pid = 70;
  CORAL_FIELDS(
    (int32_t, user_id)
    (std::string, nickname, MaxBytes{32})
    (int8_t, job)
  )
};

struct CLPFGuildExitReq {
  // The notices take ids from the same sequence, so after the one at 70 requests are odd and
  // answers even. Do not tell a request from an answer by its parity.
  static constexpr uint16_t mid = kPlatformModule, pid = 71;
  using Ack = CLPFGuildExitAck;
  CORAL_FIELDS()
};

struct CLPFGuildExitAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 72;
  CORAL_FIELDS((int8_t, errcode))
};

struct CLPFGuildUpgradeReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 73;
  using Ack = CLPFGuildUpgradeAck;
  CORAL_FIELDS()
};

// The body has 9 bytes: 1 for errcode and 4 for each number. The level and the member limit are
// given as values, not as increases, so they can replace level and member_limit in a kept
// CLPFGuildInfo once errcode has been checked.
struct CLPFGuildUpgradeAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 74;
  CORAL_FIELDS(
    (int8_t, errcode)
    (int32_t, guild_level)
    (int32_t, guild_max_members)
  )
};
// clang-format on

}  // namespace kxproto

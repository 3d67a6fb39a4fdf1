/*
 * Sends the guild's requests, each as one Ask that either names the reply's event or leaves a
 * record whose fields become its parameters. Changing the settings takes more: its values come as
 * a map and are checked and converted before anything is sent. Storing and fetching bag items
 * share a copy of the item with the event, since the reply comes after the call has returned.
 */
#include "account/requests/guild_requests.h"

#include "account/events/guild_events.h"
#include "base/format.h"
#include "net/protocol/platform/guild.h"
#include "net/protocol/platform/guild_benefits.h"

namespace coral {

using namespace kxproto;

namespace {

// A missing key reads as null and is refused here by name, so a setting left out is not sent as an
// empty one.
std::string TextOf(const Value& settings, std::string_view key) {
  if (settings[key].IsNull()) throw ValueError(Format("the guild's settings lack {0}", key));
  return settings[key].AsString();
}

// Reads the setting as text, parses it and narrows it to the type of the request's field. For an
// int8_t, "1" gives 1, while "300" parses but is refused, since a bare cast would turn it into 44.
template <class Number>
Number NumberOf(const Value& settings, std::string_view key) {
  const auto number = ParseInt(TextOf(settings, key));
  // The first test catches text that does not parse, the second a value outside the type. Their
  // order matters, as *number may be read only when there is one.
  if (!number || !std::in_range<Number>(*number))
    throw ValueError(Format("the guild's {0} is no number that fits", key));
  return static_cast<Number>(*number);
}

}  // namespace

void GuildRequests::SendGuildQueryRecommendListReq(int32_t operation_type) {
  Ask(CLPFGuildQueryRecommendListReq{}, GuildRecommendAsked{.OperationType = operation_type});
}

void GuildRequests::SendGuildSearchReq(int32_t guild_id) {
  Ask(CLPFGuildSearchReq{.guild_id = guild_id}, msg_type::NET_GUILD_SEARCH_ACK);
}

void GuildRequests::SendGuildJoinReq(int32_t guild_id) {
  Ask(CLPFGuildJoinReq{.guild_id = guild_id}, GuildJoinAsked{.GuildId = guild_id});
}

void GuildRequests::SendGuildQuickJoinReq() { Ask(CLPFGuildQuickJoinReq{}, msg_type::NET_GUILD_QUICKJOIN_ACK); }

// `badge` is sent as the request's icon.
void GuildRequests::SendGuildCreateReq(const std::string& guild_name, int32_t badge, int32_t user_level_limit,
                                       int32_t vip_level_limit, int8_t allow_auto_join) {
  Ask(CLPFGuildCreateReq{.name = guild_name,
                         .icon = badge,
                         .user_level_limit = user_level_limit,
                         .vip_level_limit = vip_level_limit,
                         .allow_auto_join = allow_auto_join},
      msg_type::NET_GUILD_CREATE_ACK);
}

void GuildRequests::SendGuildQueryInfoReq(bool is_open_ui) {
  Ask(CLPFGuildQueryInfoReq{}, GuildInfoAsked{.isOpenUI = is_open_ui});
}

void GuildRequests::SendGuildModifyInfoReq(const ValueMap& data) {
  const Value settings = data;
  // The fields are read in this order and all before Ask, so the first bad one throws and nothing
  // is sent.
  const CLPFGuildModifyInfoReq request{.name = TextOf(settings, "name"),
                                       .desc = TextOf(settings, "desc"),
                                       .icon = NumberOf<int32_t>(settings, "icon"),
                                       .user_level_limit = NumberOf<int32_t>(settings, "user_level_limit"),
                                       .vip_level_limit = NumberOf<int32_t>(settings, "vip_level_limit"),
                                       .allow_auto_join = NumberOf<int8_t>(settings, "allow_auto_join")};
  Ask(request, msg_type::NET_GUILD_MODIFYINFO_ACK);
}

void GuildRequests::SendGuildUpgradeReq() { Ask(CLPFGuildUpgradeReq{}, msg_type::NET_GUILD_UPGRADE_ACK); }

void GuildRequests::SendGuildExitReq() { Ask(CLPFGuildExitReq{}, msg_type::NET_GUILD_EXIT_ACK); }

void GuildRequests::SendGuildQueryJoinListReq() { Ask(CLPFGuildQueryJoinListReq{}, msg_type::NET_GUILD_QUERYJOIN_ACK); }

void GuildRequests::SendGuildHandleJoinReq(int32_t user_id, int32_t agree) {
  Ask(CLPFGuildHandleJoinReq{.user_id = user_id, .agree = agree}, msg_type::NET_GUILD_HANDLEJOIN_ACK);
}

// The count and the ids come from the same vector, so they agree. An empty list is not held back:
// the request goes out without ids.
void GuildRequests::SendGuildKickMemberReq(const std::vector<int32_t>& ids) {
  Ask(CLPFGuildKickMemberReq{.id_len = CountOf(ids), .id_array = ids}, msg_type::NET_GUILD_KICK_ACK);
}

void GuildRequests::SendGuildQueryWelfareReq() {
  Ask(CLPFGuildQueryWelfareReq{}, msg_type::NET_GUILD_QUERYWELFARE_ACK);
}

void GuildRequests::SendGuildFetchWelfareReq() {
  Ask(CLPFGuildFetchWelfareReq{}, msg_type::NET_GUILD_FETCHWELFARE_ACK);
}

void GuildRequests::SendGuildQueryRedPacketInfo() {
  Ask(CLPFGuildQueryRedPacketInfoReq{}, msg_type::NET_GUILD_QUERY_REDPACKETINFO_ACK);
}

void GuildRequests::SendGuildQueryRedPacketRankReq() {
  Ask(CLPFGuildQueryRedPacketRankReq{}, msg_type::NET_GUILD_QUERY_REDPACKETRANK_ACK);
}

void GuildRequests::SendGuildActRedPacketReq() {
  Ask(CLPFGuildActRedPacketReq{}, msg_type::NET_GUILD_ACTREDPACKET_ACK);
}

void GuildRequests::SendGuildBagQueryInfoReq(int32_t operation_type) {
  Ask(CLPFGuildBagQueryInfoReq{}, GuildBagAsked{.OperationType = operation_type});
}

// The one guild request that puts up the wait screen. The echoed page lets a listener place the
// reply in the log.
void GuildRequests::SendGuildBagQueryLogReq(int32_t page, int32_t operation_type) {
  Ask(CLPFGuildBagQueryLogReq{.page_index = page}, GuildBagLogAsked{.OperationType = operation_type, .Page = page},
      WaitScreen::Yes);
}

// The three item values are filled by position, so their order must stay id, sub id, count. The
// event gets its own copy of `info`, as the caller's may be gone when the reply arrives.
void GuildRequests::SendGuildBagStoreItemReq(const ItemInfo& info) {
  Ask(CLPFGuildBagStoreItemReq{.item = {info.ItemID, info.ItemSubID, info.ItemCount}},
      GuildBagStoreAsked{.ItemInfo = std::make_shared<const ItemInfo>(info)});
}

// The item is filled and copied as for storing; the user id is both sent and echoed.
void GuildRequests::SendGuildBagFetchItemReq(const ItemInfo& info, int32_t user_id) {
  Ask(CLPFGuildBagFetchItemReq{.item = {info.ItemID, info.ItemSubID, info.ItemCount}, .user_id = user_id},
      GuildBagFetchAsked{.ItemInfo = std::make_shared<const ItemInfo>(info), .UserId = user_id});
}

}  // namespace coral

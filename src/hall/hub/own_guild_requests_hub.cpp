/*
 * Passes the requests on the own guild to the network facade and keeps no state. Only OpenGuild
 * makes a choice, by the player's guild id.
 */
#include "hall/hub/own_guild_requests_hub.h"

#include "account/game_player.h"
#include "account/net_controller.h"
#include "hall/hub/guild_search_hub.h"
#include "hall/hub/lobby_hub.h"

namespace coral {

using namespace kxproto;

namespace {

constexpr int32_t kOpenRequestsScreen = 1;

}  // namespace

void OwnGuildRequestsHub::OpenGuild() {
  // A guild id of 0 means no guild, and the search part then asks for the recommended list.
  // Otherwise the guild is queried with is_open_ui set.
  if (Player().guild_id != 0) return SendGuildQueryInfoReq(true);
  GuildSearches().SendGuildRecommendList(kOpenRequestsScreen);
}

void OwnGuildRequestsHub::SendGuildQueryInfoReq(bool is_open_ui) { Net().SendGuildQueryInfoReq(is_open_ui); }

void OwnGuildRequestsHub::SendGuildKickMemberReq(const std::vector<int32_t>& ids) { Net().SendGuildKickMemberReq(ids); }

void OwnGuildRequestsHub::SendGuildExitReq() { Net().SendGuildExitReq(); }

void OwnGuildRequestsHub::SendGuildModifyInfoReq(const ValueMap& data) { Net().SendGuildModifyInfoReq(data); }

void OwnGuildRequestsHub::SendGuildUpgradeReq() { Net().SendGuildUpgradeReq(); }

void lobby::OpenGuild() { OwnGuildRequests().OpenGuild(); }

}  // namespace coral

/*
 * Passes the requests on the player's own guild to the network layer, and chooses what opening the
 * guild leads to.
 */
#include "hall/hub/guild_requests_hub.h"

#include "account/game_player.h"
#include "account/net_controller.h"
#include "hall/hub/guild_search_hub.h"
#include "hall/hub/lobby_hub.h"

namespace coral {

using namespace KXPROTO;

namespace {

constexpr int32_t kOpenScreen = 1;

}  // namespace

void GuildRequestsHub::OpenGuild() {
  // A guild id of 0 means the player is in none and is offered recommended guilds instead. For a
  // member, true marks the query as one that opens the screen, so the home screen appears when the
  // reply arrives, not at this call.
  if (Player().GuildId != 0) return SendGuildQueryInfoReq(true);
  GuildSearches().SendGuildRecommendList(kOpenScreen);
}

void GuildRequestsHub::SendGuildQueryInfoReq(bool is_open_ui) { Net().SendGuildQueryInfoReq(is_open_ui); }

void GuildRequestsHub::SendGuildKickMemberReq(const std::vector<int32_t>& ids) { Net().SendGuildKickMemberReq(ids); }

void GuildRequestsHub::SendGuildExitReq() { Net().SendGuildExitReq(); }

void GuildRequestsHub::SendGuildModifyInfoReq(const ValueMap& data) { Net().SendGuildModifyInfoReq(data); }

void GuildRequestsHub::SendGuildUpgradeReq() { Net().SendGuildUpgradeReq(); }

void lobby::OpenGuild() { ClanRequests().OpenGuild(); }

}  // namespace coral

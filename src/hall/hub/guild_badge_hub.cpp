/*
 * Holds the badge chosen for a new guild until the create request takes it along, and on success
 * writes the new guild's id to the profile.
 */
#include "hall/hub/guild_badge_hub.h"

#include "account/events/guild_events.h"
#include "account/game_player.h"
#include "account/net_controller.h"
#include "framework/core/base_module.h"
#include "net/protocol/platform/guild.h"
#include "net/reply_listener.h"

namespace coral {

using namespace kxproto;

void GuildBadgeHub::Listen(BaseModule& hub) {
  ListenToSuccess(hub, msg_type::NET_GUILD_CREATE_ACK,
                  [](const CLPFGuildCreateAck& ack) { Player().SetGuildId(ack.info.id); });
}

void GuildBadgeHub::SendCreateGuild(const std::string& guild_name, int32_t user_level_limit, int32_t vip_level_limit,
                                    int8_t allow_auto_join) {
  Net().SendGuildCreateReq(guild_name, badge_id_, user_level_limit, vip_level_limit, allow_auto_join);
}

void GuildBadgeHub::SetBadgeId(int32_t id) {
  // The exchange stores the new id and returns the old one, so only a change raises the event:
  // from 3, setting 5 raises it and setting 5 again does not.
  if (std::exchange(badge_id_, id) != id) Module().Raise(msg_type::CLIENT_GUILD_BADGE_REFRESH);
}

}  // namespace coral

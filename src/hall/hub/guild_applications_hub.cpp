/*
 * Fetches the applications to join the guild, keeps the latest list and sends the player's answers
 * to them.
 */
#include "hall/hub/guild_applications_hub.h"

#include "account/events/guild_events.h"
#include "account/net_controller.h"
#include "framework/core/base_module.h"
#include "net/protocol/platform/guild.h"
#include "net/reply_listener.h"

namespace coral {

using namespace kxproto;

void GuildApplicationsHub::Listen(BaseModule& hub) {
  ListenToSuccess(hub, msg_type::NET_GUILD_QUERYJOIN_ACK, [this](const CLPFGuildQueryJoinListAck& ack) {
    // Each reply builds a new list instead of changing the old one, so a screen that still holds
    // the earlier pointer keeps an unchanged copy.
    m_guild_join_list_ = std::make_shared<const std::vector<CLPFGuildJoinItem>>(ack.item_array);
    Module().Raise(msg_type::CLIENT_GUILD_JOINLIST_REFRESH);
  });
  // The raw message is heard here because its whole content goes on with the event, so the null
  // and refusal checks are made by hand.
  hub.Listen(msg_type::NET_GUILD_HANDLEJOIN_ACK, [this](const Message& event) {
    if (event.content.IsNull() || ToastIfRefused(event.content.As<CLPFGuildHandleJoinAck>())) return;
    ToastDone();
    Module().Raise(msg_type::CLIENT_GUILD_HANDLEJOIN_ACK, event.content);
  });
}

void GuildApplicationsHub::SendGuildQueryJoinListReq() { Net().SendGuildQueryJoinListReq(); }

void GuildApplicationsHub::SendGuildHandleJoinReq(int32_t id, int32_t agree) {
  Net().SendGuildHandleJoinReq(id, agree);
}

}  // namespace coral

/*
 * Turns the replies about the player's own guild into kept state, profile changes and events. One
 * info reply feeds three parts: the info stays here, while the members and the player's job go to
 * the hubs that hold them. After a kick or an edit the info is queried again instead of being
 * patched; an upgrade alone is applied to the kept copy.
 */
#include "hall/hub/guild_hub.h"

#include "account/events/guild_events.h"
#include "account/game_player.h"
#include "account/net_controller.h"
#include "base/log.h"
#include "framework/core/base_module.h"
#include "framework/core/ui_types/guild_home_ui.h"
#include "framework/ui/ui_manager.h"
#include "hall/hub/guild_job_hub.h"
#include "hall/hub/guild_members_hub.h"
#include "net/protocol/platform/guild.h"
#include "net/reply_listener.h"

namespace coral {

using namespace kxproto;

// Here, where the records its members hold are complete.
GuildHub::GuildHub() = default;

GuildHub::~GuildHub() = default;

void GuildHub::Reset() { m_guild_info_.reset(); }

void GuildHub::Listen(BaseModule& hub) {
  ListenToSuccess(hub, msg_type::NET_GUILD_QUERYINFO_ACK,
                  [this](const CLPFGuildQueryInfoAck& ack, const GuildInfoAsked& echo) {
                    m_guild_info_ = std::make_shared<const CLPFGuildInfo>(ack.info);
                    // The members' fields are private, and this class may fill them only as a
                    // friend of that hub. All three parts are filled before the screen opens or
                    // the event is raised, so a reader finds them from the same reply.
                    GuildMembersHub& members = GuildMembers();
                    members.m_guild_member_len_ = ack.members_len;
                    members.m_guild_members_ = ack.members_array;
                    GuildJobs().my_job = ack.job;
                    // A query sent to open the screen switches to it and raises no event; one sent
                    // with false, as after a kick, only refreshes what is showing.
                    if (echo.isOpenUI) return UI().SwitchScreen(enum_ui_type::GuildHomeUI);
                    Module().Raise(msg_type::CLIENT_GUILD_MEMBER_REFRESH);
                  });
  ListenToSuccess(hub, msg_type::NET_GUILD_KICK_ACK, [](const CLPFGuildKickMemberAck&) {
    ToastDone();
    Net().SendGuildQueryInfoReq(false);
  });
  ListenToSuccess(hub, msg_type::NET_GUILD_EXIT_ACK, [this](const CLPFGuildExitAck&) {
    Player().guild_id = 0;
    Module().Raise(msg_type::CLIENT_GUILD_EXIT_ACK);
  });
  ListenToSuccess(hub, msg_type::NET_GUILD_MODIFYINFO_ACK, [this](const CLPFGuildModifyInfoAck&) {
    ToastDone();
    Net().SendGuildQueryInfoReq(false);
    Module().Raise(msg_type::CLIENT_GUILD_MODIFYINFO_ACK);
  });
  ListenToSuccess(hub, msg_type::NET_GUILD_UPGRADE_ACK, [this](const CLPFGuildUpgradeAck& ack) {
    // With no info kept there is nothing to copy, so the upgrade is only logged: no toast and no
    // event.
    if (!m_guild_info_) return log::Warn("公会升级时还没有公会的信息");
    // The kept info is const and screens may hold it, so the new level and limit go into a copy
    // that then replaces it.
    auto upgraded = std::make_shared<CLPFGuildInfo>(*m_guild_info_);
    upgraded->level = ack.guild_level;
    upgraded->member_limit = ack.guild_max_members;
    m_guild_info_ = std::move(upgraded);
    ToastDone();
    Module().Raise(msg_type::CLIENT_GUILD_UI_REFRESH);
  });
}

}  // namespace coral

/*
 * Clears the own guild's members and their count; GuildHub fills both from its info reply.
 */
#include "hall/hub/guild_members_hub.h"

#include "net/protocol/platform/guild.h"

namespace coral {

using namespace kxproto;

// Defined here, where the member record is complete.
GuildMembersHub::GuildMembersHub() = default;

GuildMembersHub::~GuildMembersHub() = default;

void GuildMembersHub::Reset() {
  m_guild_member_len_ = 0;
  m_guild_members_.reset();
}

}  // namespace coral

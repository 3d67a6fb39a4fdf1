#include "hall/hub/guild_members_hub.h"

#include "net/protocol/platform/guild.h"

namespace coral {

using namespace kxproto;

GuildMembersHub::GuildMembersHub() = default;

GuildMembersHub::~GuildMembersHub() = default;

void GuildMembersHub::Reset() {
  mGuildMemberLen_ = 0;
  mGuildMembers_.reset();
}

}  // namespace coral

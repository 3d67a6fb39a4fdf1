#include "hall/hub/guild_members_hub.h"

#include "net/protocol/platform/guild.h"

namespace coral {

using namespace KXPROTO;

GuildMembersHub::GuildMembersHub() = default;

GuildMembersHub::~GuildMembersHub() = default;

void GuildMembersHub::Reset() {
  mGuildMemberLen = 0;
  mGuildMembers.reset();
}

}  // namespace coral

// The hub's members of the own guild, as its last query brought them. A screen that reads them includes this header
// and calls `GuildMembers()`; guild_members_hub.cpp defines it, and the own guild's part
// fills it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "hall/hub/hub_feature.h"

namespace KXPROTO {
struct CLPFGuildMember;
}  // namespace KXPROTO

namespace coral {

class GuildMembersHub : public HubFeature {
 public:
  const std::optional<std::vector<KXPROTO::CLPFGuildMember>>& GetGuildMember() const { return mGuildMembers; }

 protected:
  GuildMembersHub();
  ~GuildMembersHub() override;
  void Reset() override;

 private:
  friend class GuildHub;

  int32_t mGuildMemberLen = 0;
  std::optional<std::vector<KXPROTO::CLPFGuildMember>> mGuildMembers;
};

GuildMembersHub& GuildMembers();

}  // namespace coral

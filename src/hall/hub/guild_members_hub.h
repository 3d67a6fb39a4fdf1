// The hub's members of the own guild, as its last query brought them. A screen that reads them includes this header
// and calls `GuildMembers()`; guild_members_hub.cpp defines it, and the own guild's part
// fills it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "hall/hub/hub_feature.h"

namespace kxproto {
struct CLPFGuildMember;
}  // namespace kxproto

namespace coral {

class GuildMembersHub : public HubFeature {
 public:
  const std::optional<std::vector<kxproto::CLPFGuildMember>>& GetGuildMember() const { return m_guild_members_; }

 protected:
  GuildMembersHub();
  ~GuildMembersHub() override;
  void Reset() override;

 private:
  friend class GuildHub;

  int32_t m_guild_member_len_ = 0;
  std::optional<std::vector<kxproto::CLPFGuildMember>> m_guild_members_;
};

GuildMembersHub& GuildMembers();

}  // namespace coral

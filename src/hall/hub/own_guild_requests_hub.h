// The hub's requests on the player's own guild: opening it, asking for it again, leaving it, changing and upgrading
// it, and dismissing members. What their replies bring is in guild_hub.h. A screen that sends these includes this
// header and calls `OwnGuildRequests()`.
#pragma once

#include <cstdint>
#include <vector>

#include "base/value.h"
#include "hall/hub/hub_feature.h"

namespace coral {

class OwnGuildRequestsHub : public HubFeature {
 public:
  // The own guild's home if the player has one, the list of guilds to join if not.
  void OpenGuild();
  void SendGuildQueryInfoReq(bool is_open_ui);
  void SendGuildExitReq();
  void SendGuildModifyInfoReq(const ValueMap& data);
  void SendGuildUpgradeReq();
  void SendGuildKickMemberReq(const std::vector<int32_t>& ids);
};

OwnGuildRequestsHub& OwnGuildRequests();

}  // namespace coral

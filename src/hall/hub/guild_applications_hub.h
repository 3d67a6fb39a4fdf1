// The hub's applications to join the player's guild, and answering them. A screen that uses these includes this header
// and calls `GuildApplications()`.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "hall/hub/hub_feature.h"

namespace kxproto {
struct CLPFGuildJoinItem;
}  // namespace kxproto

namespace coral {

class GuildApplicationsHub : public HubFeature {
 public:
  void SendGuildQueryJoinListReq();
  void SendGuildHandleJoinReq(int32_t id, int32_t agree);
  std::shared_ptr<const std::vector<kxproto::CLPFGuildJoinItem>> GetGuildJoinList() const { return m_guild_join_list_; }

 protected:
  void Listen(BaseModule& hub) override;
  void Reset() override { m_guild_join_list_.reset(); }

 private:
  std::shared_ptr<const std::vector<kxproto::CLPFGuildJoinItem>> m_guild_join_list_;
};

GuildApplicationsHub& GuildApplications();

}  // namespace coral

// The hub's own guild: its info as the last query brought it, and the CLIENT_ events raised on the guild's replies. A
// screen that reads it includes this header and calls `Guilds()`. The guild's other parts have headers of their own:
// its members (guild_members_hub.h), the player's job in it (guild_job_hub.h), the requests on it
// (own_guild_requests_hub.h), finding and joining one (guild_search_hub.h), the badge of a new one (guild_badge_hub.h),
// the applications (guild_applications_hub.h), the warehouse (guild_warehouse_hub.h) and its log
// (guild_journal_hub.h), and the red packets and welfare (guild_benefits_hub.h). Each part has a source of its
// name, and guild_feature.cpp holds all but the last.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "hall/hub/hub_feature.h"

namespace kxproto {
struct CLPFGuildInfo;
}  // namespace kxproto

namespace coral {

class GuildHub : public HubFeature {
 public:
  std::vector<int32_t> CheckGuildRedDot() const { return {}; }
  std::shared_ptr<const kxproto::CLPFGuildInfo> GetGuildInfo() const { return m_guild_info_; }

 protected:
  GuildHub();
  ~GuildHub() override;
  // Hears the own guild's query, whose reply also brings its members and the player's job.
  void Listen(BaseModule& hub) override;
  void Reset() override;

 private:
  std::shared_ptr<const kxproto::CLPFGuildInfo> m_guild_info_;
};

GuildHub& Guilds();

}  // namespace coral

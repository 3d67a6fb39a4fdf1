// The hub's new guild: the badge chosen for it, and creating it. A screen that uses these includes this header and
// calls `GuildBadges()`.
#pragma once

#include <cstdint>
#include <string>

#include "hall/hub/hub_feature.h"

namespace coral {

class GuildBadgeHub : public HubFeature {
 public:
  void SendCreateGuild(const std::string& guild_name, int32_t user_level_limit, int32_t vip_level_limit,
                       int8_t allow_auto_join);
  int32_t BadgeId() const { return badge_id_; }
  void SetBadgeId(int32_t id);

 protected:
  void Listen(BaseModule& hub) override;
  void Reset() override { badge_id_ = 0; }

 private:
  int32_t badge_id_ = 0;
};

GuildBadgeHub& GuildBadges();

}  // namespace coral

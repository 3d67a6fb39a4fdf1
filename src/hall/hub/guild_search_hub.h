// The hub's guilds to join: the recommended list, a search, applying and joining at once. A screen that uses these
// includes this header and calls `GuildSearches()`.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "hall/hub/hall_models.h"
#include "hall/hub/hub_feature.h"

namespace coral {

class GuildSearchHub : public HubFeature {
 public:
  void SendGuildRecommendList(int32_t operation_type);
  void SendJoinGuild(int32_t id);
  void SendGuildQuickJoin();
  void SendGuildSearch(int32_t guild_id);
  void CheckGuildInfo(const GuildInfoData& info);
  const std::vector<GuildInfoData>& GetGuildInfoList() const { return guild_info_list_; }
  const std::optional<GuildInfoData>& GetShowGuildInfoData() const { return show_guild_info_data_; }

 protected:
  void Listen(BaseModule& hub) override;
  void Reset() override;

 private:
  std::vector<GuildInfoData> guild_info_list_;
  std::optional<GuildInfoData> show_guild_info_data_;
};

GuildSearchHub& GuildSearches();

}  // namespace coral

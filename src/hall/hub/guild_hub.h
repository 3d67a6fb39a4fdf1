// The hub's own guild: its info, its members and the player's job in it, as the last query brought them, and the
// CLIENT_ events raised on them. A screen that reads these includes this header and calls `Clans()`; `Hub()` reaches
// the same members. The guild's other parts have headers of their own: the requests on the own guild
// (guild_requests_hub.h), finding and joining one (guild_search_hub.h), the badge of a new one (guild_badge_hub.h),
// the applications (guild_applications_hub.h), the warehouse (guild_warehouse_hub.h), and the red packets and welfare
// (guild_benefits_hub.h). guild_hub.cpp defines all but the last.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "hall/hub/hub_feature.h"

namespace KXPROTO {
struct CLPFGuildInfo;
struct CLPFGuildMember;
}  // namespace KXPROTO

namespace coral {

class GuildHub : public HubFeature {
 public:
  template <class T>
  using Shared = std::shared_ptr<const T>;

  std::vector<int32_t> CheckGuildRedDot() const { return {}; }
  int32_t MyJob = 0;  // 1: the chairman
  Shared<KXPROTO::CLPFGuildInfo> GetGuildInfo() const { return mGuildInfo; }
  const std::optional<std::vector<KXPROTO::CLPFGuildMember>>& GetGuildMember() const { return mGuildMembers; }

 protected:
  GuildHub();
  ~GuildHub() override;
  void Listen(BaseModule& hub);
  void Reset();

 private:
  Shared<KXPROTO::CLPFGuildInfo> mGuildInfo;
  int32_t mGuildMemberLen = 0;
  std::optional<std::vector<KXPROTO::CLPFGuildMember>> mGuildMembers;
};

// The hub, as the screens that read only the own guild see it.
GuildHub& Clans();

}  // namespace coral

// The hub's applications to join the player's guild, and answering them. A screen that uses these includes this header
// and calls `GuildApplications()`.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "hall/hub/hub_feature.h"

namespace KXPROTO {
struct CLPFGuildJoinItem;
}  // namespace KXPROTO

namespace coral {

class GuildApplicationsHub : public HubFeature {
 public:
  void SendGuildQueryJoinListReq();
  void SendGuildHandleJoinReq(int32_t id, int32_t agree);
  std::shared_ptr<const std::vector<KXPROTO::CLPFGuildJoinItem>> GetGuildJoinList() const { return mGuildJoinList; }

 protected:
  void Listen(BaseModule& hub) override;
  void Reset() override { mGuildJoinList.reset(); }

 private:
  std::shared_ptr<const std::vector<KXPROTO::CLPFGuildJoinItem>> mGuildJoinList;
};

GuildApplicationsHub& GuildApplications();

}  // namespace coral

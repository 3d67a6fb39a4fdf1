// The hub's rewards claimed at once: the first package, an exchange code's reward and a warhead exchange. A screen
// that uses these includes this header and calls `Claims()`.
#pragma once

#include <cstdint>
#include <string>

#include "hall/hub/hub_feature.h"

namespace coral {

class ClaimHub : public HubFeature {
 public:
  void SendFirstPackageFetchReq();
  void SendCdkeyFetchRewardReq(const std::string& code);
  void SendWarheadExchangeReq(int32_t item_id, int32_t item_sub_id, int64_t item_count, int32_t action);

 protected:
  void Listen(BaseModule& hub) override;
};

ClaimHub& Claims();

}  // namespace coral

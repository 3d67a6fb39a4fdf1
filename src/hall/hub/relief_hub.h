// The hub's relief gold: how many times it may still be fetched today, its request and the CLIENT_ event raised on it.
// A screen that uses it includes this header and calls `Reliefs()`.
#pragma once

#include <cstdint>

#include "hall/hub/hub_feature.h"

namespace coral {

class ReliefHub : public HubFeature {
 public:
  int32_t GetReliefLeftCount();
  void SendReliefGoldFetchReq();

 protected:
  void Listen(BaseModule& hub) override;
};

// The hub, as the screens that use only its relief gold see it.
ReliefHub& Reliefs();

}  // namespace coral

// The hub's first-recharge package. A screen that uses it includes this header and calls `FirstCharges()`.
#pragma once

#include "hall/hub/hub_feature.h"

namespace coral {

class FirstChargeHub : public HubFeature {
 public:
  void SendFirstChargeBuyReq();
  void FirstChargeBuySuccess();
};

FirstChargeHub& FirstCharges();

}  // namespace coral

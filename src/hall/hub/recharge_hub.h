// The hub's recharges: paying for a purchase in one of the ways to pay. A screen that pays includes this header and
// calls `Recharges()`.
#pragma once

#include <cstdint>

#include "hall/hub/hub_feature.h"

namespace coral {

class RechargeHub : public HubFeature {
 public:
  void SendRechargeReq(int32_t pay_mode, int32_t shop_id, int32_t content_type);
};

RechargeHub& Recharges();

}  // namespace coral

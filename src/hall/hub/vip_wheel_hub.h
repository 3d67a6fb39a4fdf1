// The hub's VIP wheel: the turns used and allowed, and turning it. A screen that uses these includes this header and
// calls `VipWheels()`.
#pragma once

#include <cstdint>

#include "hall/hub/hub_feature.h"

namespace coral {

class VipWheelHub : public HubFeature {
 public:
  void ReqQueryVipLottery();
  void ReqActVIPLottery();
  int32_t GetLotteryTimeUsed() const { return lottery_used_; }
  int32_t GetLotteryTimeTotal() const { return lottery_total_; }

 protected:
  void Listen(BaseModule& hub) override;
  void Reset() override { lottery_used_ = lottery_total_ = 0; }

 private:
  int32_t lottery_used_ = 0;
  int32_t lottery_total_ = 0;
};

VipWheelHub& VipWheels();

}  // namespace coral

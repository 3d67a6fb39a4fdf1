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
  int32_t GetLotteryTimeUsed() const { return lotteryUsed_; }
  int32_t GetLotteryTimeTotal() const { return lotteryTotal_; }

 protected:
  void Listen(BaseModule& hub) override;
  void Reset() override { lotteryUsed_ = lotteryTotal_ = 0; }

 private:
  int32_t lotteryUsed_ = 0;
  int32_t lotteryTotal_ = 0;
};

VipWheelHub& VipWheels();

}  // namespace coral

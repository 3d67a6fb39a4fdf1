// The hub's daily packages: which were bought today, and buying one. A screen that uses them includes this header and
// calls `DailyCharges()`.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "hall/hub/hub_feature.h"

namespace coral {

class DailyChargeHub : public HubFeature {
 public:
  void SendDailyChargeQuery();
  const std::optional<std::vector<int32_t>>& GetDailyChargeFinished() const { return daily_recharge_finished_; }
  void SendDailyChargeBuyReq(int32_t shop_id);
  void DailyChargeBuySuccess();

 protected:
  void Listen(BaseModule& hub) override;
  void Reset() override { daily_recharge_finished_.reset(); }

 private:
  std::optional<std::vector<int32_t>> daily_recharge_finished_;
};

DailyChargeHub& DailyCharges();

}  // namespace coral

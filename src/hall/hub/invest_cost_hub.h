// The hub's voyage insurance: its state, rewards and red dot. A screen that uses it includes this header and calls
// `InvestCosts()`.
#pragma once

#include <cstdint>
#include <optional>

#include "hall/hub/hall_models.h"
#include "hall/hub/hub_feature.h"

namespace coral {

class InvestCostHub : public HubFeature {
 public:
  void SendInvestCostQueryInfoReq();
  const std::optional<InvestCostInfo>& GetInvestCostInfo() const { return invest_cost_info_; }
  bool CheckInvestCostRedDot() const;
  void SendInvestCostBuyReq();
  void InvestCostBuySuccess();
  void SendInvestCostFetchRewardReq(int32_t reward_id);

 protected:
  void Listen(BaseModule& hub) override;
  void Reset() override { invest_cost_info_.reset(); }

 private:
  std::optional<InvestCostInfo> invest_cost_info_;
};

InvestCostHub& InvestCosts();

}  // namespace coral

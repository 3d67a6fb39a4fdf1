// The hub's cannon investment: its tiers, rewards and red dot. A screen that uses it includes this header and calls
// `InvestGuns()`.
#pragma once

#include <cstdint>
#include <optional>

#include "hall/hub/hall_models.h"
#include "hall/hub/hub_feature.h"

namespace coral {

class InvestGunHub : public HubFeature {
 public:
  void SendInvestGunQueryInfoReq();
  const std::optional<InvestGunInfo>& GetInvestGunInfo() const { return invest_gun_info_; }
  bool CheckInvestGunRedDot() const;
  void SendInvestGunBuyReq(int32_t id);
  void InvestGunBuySuccess();
  void SendInvestGunFetchRewardReq(int32_t gun_value);

 protected:
  void Listen(BaseModule& hub) override;
  void Reset() override { invest_gun_info_.reset(); }

 private:
  std::optional<InvestGunInfo> invest_gun_info_;
};

InvestGunHub& InvestGuns();

}  // namespace coral

// The hub's month card, first and daily packages, relief gold, the two investments and the golden pig: their requests,
// what the replies bring and the CLIENT_ events raised on them. A screen that uses only these includes this header and
// calls `Welfares()`; `Hub()` reaches the same members.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "hall/hub/hall_models.h"
#include "hall/hub/hub_feature.h"

namespace coral {

class WelfareHub : public HubFeature {
 public:
  int32_t GetMonthCardRemainTime() const;
  void MonthCardBuySuccess();
  void SendMonthCardFetchRewardReq();
  void SendFirstChargeBuyReq();
  void FirstChargeBuySuccess();
  void SendDailyChargeQuery();
  const std::optional<std::vector<int32_t>>& GetDailyChargeFinished() const { return dailyRechargeFinished; }
  void SendDailyChargeBuyReq(int32_t shop_id);
  void DailyChargeBuySuccess();
  int32_t GetReliefLeftCount();
  void SendReliefGoldFetchReq();
  void SendWelfarePigQueryReq();
  void SendWelfarePigFetchMaterialReq();
  void SendWelfarePigBrokenReq();
  void SendWelfarePigSearchReq();
  const std::optional<WelfarePigInfo>& GetWelfarePigInfo() const { return welfarePigInfo; }
  double GetWelfarePigLeftTime() const;
  void SendInvestGunQueryInfoReq();
  const std::optional<InvestGunInfo>& GetInvestGunInfo() const { return investGunInfo; }
  bool CheckInvestGunRedDot() const;
  void SendInvestGunBuyReq(int32_t id);
  void InvestGunBuySuccess();
  void SendInvestGunFetchRewardReq(int32_t gun_value);
  void SendInvestCostQueryInfoReq();
  const std::optional<InvestCostInfo>& GetInvestCostInfo() const { return investCostInfo; }
  bool CheckInvestCostRedDot() const;
  void SendInvestCostBuyReq();
  void InvestCostBuySuccess();
  void SendInvestCostFetchRewardReq(int32_t reward_id);

 protected:
  WelfareHub() = default;
  ~WelfareHub() = default;
  void ListenWelfare(BaseModule& hub);
  void ResetWelfare();

 private:
  std::optional<std::vector<int32_t>> dailyRechargeFinished;
  std::optional<WelfarePigInfo> welfarePigInfo;
  std::optional<InvestGunInfo> investGunInfo;
  std::optional<InvestCostInfo> investCostInfo;
};

// The hub, as the screens that use only its welfare see it.
WelfareHub& Welfares();
// The same, or null where the hub is not loaded (a room opened without the hall).
const WelfareHub* FindWelfares();

}  // namespace coral

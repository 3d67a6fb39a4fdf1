// The requests of the hall's activities: what there is to claim, and claiming it.
#pragma once

#include <cstdint>

#include "account/requests/request_sender.h"

namespace coral {

// Declares the calls that query and claim rewards, grouped by activity. Each method returns void,
// so a caller can't learn from the call itself whether a claim went through. Most groups pair a
// query with one or more claims, and a claim takes an argument only where the activity has several
// things to choose from. The base is virtual so that a class deriving from several request classes
// holds a single RequestSender.
class RewardRequests : public virtual RequestSender {
 public:
  void SendQuerySignReq();
  void SendActSignReq();
  void SendQueryVipWheelReq();
  void SendActVipWheelReq();

  void SendTaskQueryReq();
  void SendTaskFetchTaskRewardsReq(int32_t task_id);
  void SendTaskFetchActiveRewardsReq(int32_t task_id);
  void SendTaskAchieveQueryReq();
  void SendTaskAchieveFetchRewardReq(int32_t task_id);

  void SendShakeNumberQueryInfoReq();
  void SendShakeNumberActReq();
  void SendShakeNumberFetchRewardReq();
  void SendShakeNumberFetchBoxRewardReq(int32_t day);

  void SendWelfarePigQueryReq();
  void SendWelfarePigFetchMaterialReq();
  void SendWelfarePigBrokenReq();
  void SendWelfarePigSearchReq();

  void SendInvestGunQueryInfoReq();
  void SendInvestGunFetchRewardReq(int32_t gun_value);
  void SendInvestCostQueryInfoReq();
  void SendInvestCostFetchRewardReq(int32_t reward_id);

  void SendMonthCardFetchRewardReq();
  void SendReliefGoldFetchReq();
  void SendFirstPackageFetchReq();
  void SendGuideDataQueryReq();
  void SendGuideDataActRpt(int32_t flag);
};

}  // namespace coral

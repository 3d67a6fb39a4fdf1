// The hub's agents: the agent's own figures, the sub-accounts and what each of them recharged. A screen that uses these
// includes this header and calls `Agents()`.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "hall/hub/hub_feature.h"

namespace KXPROTO {
struct CLPFAgentContributionInfo;
struct CLPFAgentRechargeInfo;
struct CLPFAgentSubAccountAmountInfo;
}  // namespace KXPROTO

namespace coral {

class AgentHub : public HubFeature {
 public:
  void SendAgentQueryInfoReq();
  void SendAgentQuerySubAccountAmountReq();
  void SendAgentQueryContributionListReq(int32_t page);
  void SendAgentQueryContributionUserReq(int32_t user_id, int32_t page);
  const std::string& GetAgentParams() const { return agentParams; }
  int32_t GetAgentCurrentAssets() const { return agentCurrentAssets; }
  int32_t GetAgentTodayAssets() const { return agentTodayAssets; }
  int32_t GetAgentHistoryAssets() const { return agentHistoryAssets; }
  int32_t GetAgentSubAccountAmount() const { return agentSubAccountAmount; }
  std::shared_ptr<const std::vector<KXPROTO::CLPFAgentSubAccountAmountInfo>> GetAgentSubAccountAmountInfo() const {
    return agentSubAccountAmountInfo;
  }
  const std::vector<KXPROTO::CLPFAgentContributionInfo>& GetAgentSubAccountList() const { return agentsList; }
  // Empty for a user that was never asked for.
  const std::vector<KXPROTO::CLPFAgentRechargeInfo>& GetAgentContributionList(int32_t user_id) const;

 protected:
  AgentHub();
  ~AgentHub() override;
  void Listen(BaseModule& hub) override;
  void Reset() override;

 private:
  std::string agentParams;
  int32_t agentCurrentAssets = 0;
  int32_t agentTodayAssets = 0;
  int32_t agentHistoryAssets = 0;
  int32_t agentSubAccountAmount = 0;
  std::shared_ptr<const std::vector<KXPROTO::CLPFAgentSubAccountAmountInfo>> agentSubAccountAmountInfo;
  std::vector<KXPROTO::CLPFAgentContributionInfo> agentsList;
  std::map<int32_t, std::vector<KXPROTO::CLPFAgentRechargeInfo>> agentContributionDic;
};

AgentHub& Agents();

}  // namespace coral

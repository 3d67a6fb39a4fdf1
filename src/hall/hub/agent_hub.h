// The hub's agents: the agent's own figures, the sub-accounts and what each of them recharged. A screen that uses these
// includes this header and calls `Agents()`.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "hall/hub/hub_feature.h"

namespace kxproto {
struct CLPFAgentContributionInfo;
struct CLPFAgentRechargeInfo;
struct CLPFAgentSubAccountAmountInfo;
}  // namespace kxproto

namespace coral {

class AgentHub : public HubFeature {
 public:
  void SendAgentQueryInfoReq();
  void SendAgentQuerySubAccountAmountReq();
  void SendAgentQueryContributionListReq(int32_t page);
  void SendAgentQueryContributionUserReq(int32_t user_id, int32_t page);
  const std::string& GetAgentParams() const { return agentParams_; }
  int32_t GetAgentCurrentAssets() const { return agentCurrentAssets_; }
  int32_t GetAgentTodayAssets() const { return agentTodayAssets_; }
  int32_t GetAgentHistoryAssets() const { return agentHistoryAssets_; }
  int32_t GetAgentSubAccountAmount() const { return agentSubAccountAmount_; }
  std::shared_ptr<const std::vector<kxproto::CLPFAgentSubAccountAmountInfo>> GetAgentSubAccountAmountInfo() const {
    return agentSubAccountAmountInfo_;
  }
  const std::vector<kxproto::CLPFAgentContributionInfo>& GetAgentSubAccountList() const { return agentsList_; }
  // Empty for a user that was never asked for.
  const std::vector<kxproto::CLPFAgentRechargeInfo>& GetAgentContributionList(int32_t user_id) const;

 protected:
  AgentHub();
  ~AgentHub() override;
  void Listen(BaseModule& hub) override;
  void Reset() override;

 private:
  std::string agentParams_;
  int32_t agentCurrentAssets_ = 0;
  int32_t agentTodayAssets_ = 0;
  int32_t agentHistoryAssets_ = 0;
  int32_t agentSubAccountAmount_ = 0;
  std::shared_ptr<const std::vector<kxproto::CLPFAgentSubAccountAmountInfo>> agentSubAccountAmountInfo_;
  std::vector<kxproto::CLPFAgentContributionInfo> agentsList_;
  std::map<int32_t, std::vector<kxproto::CLPFAgentRechargeInfo>> agentContributionDic_;
};

AgentHub& Agents();

}  // namespace coral

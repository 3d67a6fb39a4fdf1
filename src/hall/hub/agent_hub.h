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
  const std::string& GetAgentParams() const { return agent_params_; }
  int32_t GetAgentCurrentAssets() const { return agent_current_assets_; }
  int32_t GetAgentTodayAssets() const { return agent_today_assets_; }
  int32_t GetAgentHistoryAssets() const { return agent_history_assets_; }
  int32_t GetAgentSubAccountAmount() const { return agent_sub_account_amount_; }
  std::shared_ptr<const std::vector<kxproto::CLPFAgentSubAccountAmountInfo>> GetAgentSubAccountAmountInfo() const {
    return agent_sub_account_amount_info_;
  }
  const std::vector<kxproto::CLPFAgentContributionInfo>& GetAgentSubAccountList() const { return agents_list_; }
  // Empty for a user that was never asked for.
  const std::vector<kxproto::CLPFAgentRechargeInfo>& GetAgentContributionList(int32_t user_id) const;

 protected:
  AgentHub();
  ~AgentHub() override;
  void Listen(BaseModule& hub) override;
  void Reset() override;

 private:
  std::string agent_params_;
  int32_t agent_current_assets_ = 0;
  int32_t agent_today_assets_ = 0;
  int32_t agent_history_assets_ = 0;
  int32_t agent_sub_account_amount_ = 0;
  std::shared_ptr<const std::vector<kxproto::CLPFAgentSubAccountAmountInfo>> agent_sub_account_amount_info_;
  std::vector<kxproto::CLPFAgentContributionInfo> agents_list_;
  std::map<int32_t, std::vector<kxproto::CLPFAgentRechargeInfo>> agent_contribution_dic_;
};

AgentHub& Agents();

}  // namespace coral

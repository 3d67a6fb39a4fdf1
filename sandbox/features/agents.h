// Agents: a player who recruits others through a promotion link earns a rebate on their recharges. The sandbox makes
// every player an agent of some of the bystanders, each with recharges of their own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/protocol/platform/agent.h"
#include "sandbox/feature.h"

namespace coral::sandbox {

class AgentsFeature final : public Feature {
 public:
  static constexpr int kSeededAccounts = 12;

  struct SubAccount {
    int32_t user_id = 0;
    int32_t level = 1;
    uint32_t register_time = 0;
    std::vector<CLPFAgentRechargeInfo> recharges;  // the newest first
  };
  struct Agent {
    bool seeded = false;
    std::string url_params;
    int32_t current_assets = 0;  // in hundredths
    int32_t today_assets = 0;
    int32_t history_assets = 0;
    std::vector<SubAccount> accounts;
  };

  explicit AgentsFeature(Sandbox& sandbox);

  // The player's agent data, seeded on first use; a test may arrange it before.
  Agent& AgentOf(Account& player);

 private:
  CLPFAgentQuerySubAccountAmountAck QueryAmount(Account& player, const CLPFAgentQuerySubAccountAmountReq&);
  CLPFAgentQueryContributionListAck QueryList(Account& player, const CLPFAgentQueryContributionListReq& request);
  CLPFAgentQueryContributionUserAck QueryUser(Account& player, const CLPFAgentQueryContributionUserReq& request);
};

}  // namespace coral::sandbox

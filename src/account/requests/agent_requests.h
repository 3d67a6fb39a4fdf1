// The requests of the agent (referral) pages.
#pragma once

#include <cstdint>

#include "account/requests/request_sender.h"

namespace coral {

class AgentRequests : public virtual RequestSender {
 public:
  void SendAgentQueryInfoReq();
  void SendAgentQuerySubAccountAmountReq();
  void SendAgentQueryContributionListReq(int32_t page);
  void SendAgentQueryContributionUserReq(int32_t user_id, int32_t page);
};

}  // namespace coral

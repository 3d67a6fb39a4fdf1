/*
 * Turns each call into one request and names the event that its reply raises; the paged lists also
 * leave their arguments on that event.
 */
#include "account/requests/agent_requests.h"

#include "account/events/account_events.h"
#include "net/protocol/platform/agent.h"

namespace coral {

using namespace kxproto;

void AgentRequests::SendAgentQueryInfoReq() { Ask(CLPFAgentQueryInfoReq{}, msg_type::NET_AGENT_QUERY_INFO_ACK); }

void AgentRequests::SendAgentQuerySubAccountAmountReq() {
  Ask(CLPFAgentQuerySubAccountAmountReq{}, msg_type::NET_AGENT_QUERY_SUB_AMOUNT_ACK);
}

void AgentRequests::SendAgentQueryContributionListReq(int32_t page) {
  Ask(CLPFAgentQueryContributionListReq{.page_index = page}, ContributionListAsked{.Page = page});
}

// Both the user and the page are echoed, so a listener can match a late reply to the list it
// shows.
void AgentRequests::SendAgentQueryContributionUserReq(int32_t user_id, int32_t page) {
  Ask(CLPFAgentQueryContributionUserReq{.user_id = user_id, .page_index = page},
      ContributionUserAsked{.UserId = user_id, .Page = page});
}

}  // namespace coral

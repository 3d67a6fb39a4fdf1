/*
 * Caches what the server reports about an agent and offers it to the screens through getters. A
 * send method only forwards its request; the answer comes later to the matching handler in Listen,
 * which stores the data and then announces it on the bus. The contribution list is written by
 * position, whereas the recharge list of a user grows until its page 0 comes again. Reset puts
 * everything back to empty.
 */
#include "hall/hub/agent_hub.h"

#include <algorithm>

#include "account/events/account_events.h"
#include "account/net_controller.h"
#include "framework/core/base_module.h"
#include "hall/hub/list_pages.h"
#include "net/protocol/platform/agent.h"
#include "net/reply_listener.h"

namespace coral {

using namespace kxproto;

// Here, where the records their members hold are complete.
AgentHub::AgentHub() = default;

AgentHub::~AgentHub() = default;

void AgentHub::Reset() {
  agent_params_.clear();
  agent_current_assets_ = agent_today_assets_ = agent_history_assets_ = agent_sub_account_amount_ = 0;
  // This lets go of the hub's share only; a screen that still holds the pointer keeps its list.
  agent_sub_account_amount_info_.reset();
  agents_list_.clear();
  agent_contribution_dic_.clear();
}

void AgentHub::Listen(BaseModule& hub) {
  ListenToSuccess(hub, msg_type::NET_AGENT_QUERY_INFO_ACK, [this](const CLPFAgentQueryInfoAck& ack) {
    agent_params_ = ack.url_params;
    agent_current_assets_ = ack.current_assets;
    agent_today_assets_ = ack.today_assets;
    agent_history_assets_ = ack.history_assets;
    Bus().SendMessage(msg_type::CLIENT_AGENT_QUERY_INFO_ACK);
  });
  ListenToSuccess(hub, msg_type::NET_AGENT_QUERY_SUB_AMOUNT_ACK, [this](const CLPFAgentQuerySubAccountAmountAck& ack) {
    agent_sub_account_amount_ = ack.total_amount;
    // Each reply makes a new vector instead of editing the old one, so a list that a screen got
    // earlier never changes under it.
    agent_sub_account_amount_info_ = std::make_shared<const std::vector<CLPFAgentSubAccountAmountInfo>>(ack.data_array);
    Bus().SendMessage(msg_type::CLIENT_AGENT_QUERY_SUB_AMOUNT_ACK);
  });
  ListenToSuccess(hub, msg_type::NET_AGENT_QUERY_SUB_LIST_ACK,
                  [this](const CLPFAgentQueryContributionListAck& ack, const ContributionListAsked& echo) {
                    for (size_t i = 0; i < ack.data_array.size(); ++i) {
                      const int64_t position = ContributionPlace(echo.Page, i);
                      // A place already filled is overwritten, so that asking for a page again
                      // does not double its entries. With 10 entries held, position 4 replaces the
                      // fifth and position 10 appends an eleventh. Any position past the end
                      // appends at the next free place.
                      if (position < std::ssize(agents_list_)) {
                        agents_list_[position] = ack.data_array[i];
                      } else {
                        agents_list_.push_back(ack.data_array[i]);
                      }
                    }
                    Bus().SendMessage(msg_type::CLIENT_AGENT_QUERY_SUB_LIST_ACK);
                  });
  ListenToSuccess(hub, msg_type::NET_AGENT_QUERY_USER_ACK,
                  [this](const CLPFAgentQueryContributionUserAck& ack, const ContributionUserAsked& echo) {
                    const int32_t user = echo.UserId;
                    // An existing list is left untouched here and a missing one starts empty, so
                    // `created` tells whether there is anything old to clear.
                    auto [list, created] = agent_contribution_dic_.try_emplace(user);
                    // Page 0 starts the list over and other pages add to it: after pages 0, 1 and
                    // 0 again, only the entries of the last reply remain.
                    if (!created && echo.Page == 0) list->second.clear();
                    list->second.insert(list->second.end(), ack.data_array.begin(), ack.data_array.end());
                    Bus().SendMessage(msg_type::CLIENT_AGENT_QUERY_USER_ACK);
                  });
}

void AgentHub::SendAgentQueryInfoReq() { Net().SendAgentQueryInfoReq(); }

void AgentHub::SendAgentQuerySubAccountAmountReq() { Net().SendAgentQuerySubAccountAmountReq(); }

void AgentHub::SendAgentQueryContributionListReq(int32_t page) { Net().SendAgentQueryContributionListReq(page); }

void AgentHub::SendAgentQueryContributionUserReq(int32_t user_id, int32_t page) {
  Net().SendAgentQueryContributionUserReq(user_id, page);
}

const std::vector<CLPFAgentRechargeInfo>& AgentHub::GetAgentContributionList(int32_t user_id) const {
  // Static, because the method returns a reference that must outlive the call. A reference to a
  // stored list stays valid while other users are added, since map nodes do not move, but not
  // beyond Reset.
  static const std::vector<CLPFAgentRechargeInfo> kNone;
  const auto list = agent_contribution_dic_.find(user_id);
  return list == agent_contribution_dic_.end() ? kNone : list->second;
}

}  // namespace coral

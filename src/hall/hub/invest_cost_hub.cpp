/*
 * Keeps the insurance state, which stays empty until the first query answers, and derives the red
 * dot from it. A query's reply replaces the state whole; between queries, a successful purchase
 * and each fetched reward are noted in it locally, followed by an event of their own.
 */
#include "hall/hub/invest_cost_hub.h"

#include "account/events/shop_events.h"
#include "account/events/welfare_events.h"
#include "account/net_controller.h"
#include "base/log.h"
#include "content/tables/global_tables.h"
#include "content/tables/shop_tables.h"
#include "framework/core/base_module.h"
#include "framework/ui/items/item_views.h"
#include "hall/hub/global_row.h"
#include "hall/hub/hub_popups.h"
#include "hall/hub/notice_kinds.h"
#include "hall/hub/red_dots.h"
#include "hall/hub/welfare_bought.h"
#include "hall/hub/welfare_terms.h"
#include "net/protocol/platform/investments.h"
#include "net/reply_listener.h"

namespace coral {

using namespace kxproto;

void InvestCostHub::Listen(BaseModule& hub) {
  ListenToReply(hub, msg_type::NET_INVEST_COST_QUERY_ACK, [this](const CLPFInvestCostQueryInfoAck& ack) {
    invest_cost_info_ = InvestCostInfo{ack.is_recharged, ack.total_currency_cost, ack.finished_array};
    Module().Raise(msg_type::CLIENT_INVEST_COST_QUERY_ACK);
  });
  // The reward's id is taken from the echoed request and added to `finished_list`. Without a state
  // the items are still shown and a warning is logged.
  ListenToSuccess(hub, msg_type::NET_INVEST_COST_FETCH_ACK,
                  [this](const CLPFInvestCostFetchRewardAck& ack, const InvestCostRewardAsked& echo) {
                    ShowFetched(ToItemInfos(ack.items), invest_cost_info_, &InvestCostInfo::finished_list,
                                echo.rewardId, "领取保险奖励时还没有保险的状态");
                    Module().Raise(msg_type::CLIENT_INVEST_COST_FETCH_ACK);
                  });
}

void InvestCostHub::SendInvestCostQueryInfoReq() { Net().SendInvestCostQueryInfoReq(); }

// No dot while the state is unknown. The reward rows are reduced to id and needed cost on every
// call, so nothing here goes stale when the state changes.
bool InvestCostHub::CheckInvestCostRedDot() const {
  if (!invest_cost_info_) return false;
  std::vector<CostReward> rewards;
  for (const auto& row : TInvestCostRewardHelper::Rows()) rewards.push_back({row->Id, row->NeedCurrencyCost});
  return InvestCostDot(*invest_cost_info_, rewards);
}

void InvestCostHub::SendInvestCostBuyReq() {
  // In yuan with its fractions, as the other prices are shown.
  OpenPay(YuanOfFen(HallGlobal().InvestCostRechargePrice), "出海保险", 1, Purchase::InvestCost);
}

// Must be called only once the payment has gone through, since it marks the insurance as bought
// without asking the server. With no state it warns and raises no event.
void InvestCostHub::InvestCostBuySuccess() {
  if (!invest_cost_info_) return log::Warn("保险成功时还没有保险的状态");
  invest_cost_info_->is_recharged = 1;
  Module().Raise(msg_type::CLIENT_INVEST_COST_BUY_NTF);
}

void InvestCostHub::SendInvestCostFetchRewardReq(int32_t reward_id) { Net().SendInvestCostFetchRewardReq(reward_id); }

}  // namespace coral

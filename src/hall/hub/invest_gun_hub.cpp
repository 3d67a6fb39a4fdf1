/*
 * Keeps the investment state and guards the purchase of its tiers, which are bought one after
 * another. The state is empty until a query answers; until then there is no red dot and no
 * purchase can start. Purchases and fetched rewards update the state in place, and the next
 * query's reply overwrites it.
 */
#include "hall/hub/invest_gun_hub.h"

#include "account/events/shop_events.h"
#include "account/events/welfare_events.h"
#include "account/net_controller.h"
#include "base/log.h"
#include "content/tables/shop_tables.h"
#include "framework/core/base_module.h"
#include "framework/ui/items/item_views.h"
#include "hall/hub/hub_popups.h"
#include "hall/hub/notice_kinds.h"
#include "hall/hub/red_dots.h"
#include "hall/hub/welfare_bought.h"
#include "hall/hub/welfare_terms.h"
#include "net/protocol/platform/investments.h"
#include "net/reply_listener.h"

namespace coral {

using namespace kxproto;

void InvestGunHub::Listen(BaseModule& hub) {
  ListenToReply(hub, msg_type::NET_INVEST_GUN_QUERY_ACK, [this](const CLPFInvestGunQueryInfoAck& ack) {
    invest_gun_info_ = InvestGunInfo{ack.max_recharge_id, ack.max_gun_value, ack.finished_array};
    Module().Raise(msg_type::CLIENT_INVEST_GUN_QUERY_ACK);
  });
  // What is noted as fetched is the gun value that the request named, the same value that
  // `CheckInvestGunRedDot` reads as the reward row's id.
  ListenToSuccess(hub, msg_type::NET_INVEST_GUN_FETCH_ACK,
                  [this](const CLPFInvestGunFetchRewardAck& ack, const InvestGunRewardAsked& echo) {
                    ShowFetched(ToItemInfos(ack.items), invest_gun_info_, &InvestGunInfo::finished_list, echo.gunValue,
                                "领取投资奖励时还没有投资的状态");
                    Module().Raise(msg_type::CLIENT_INVEST_GUN_FETCH_ACK);
                  });
}

void InvestGunHub::SendInvestGunQueryInfoReq() { Net().SendInvestGunQueryInfoReq(); }

bool InvestGunHub::CheckInvestGunRedDot() const {
  if (!invest_gun_info_) return false;
  // The last tier may be missing when the table has no rows; it is then passed on as nullopt.
  const auto last_tier = TInvestGunRechargeHelper::LastRow();
  std::vector<int32_t> reward_values;
  for (const auto& row : TInvestGunRewardHelper::Rows()) reward_values.push_back(row->Id);
  return InvestGunDot(*invest_gun_info_, last_tier ? std::optional(last_tier->Id) : std::nullopt, reward_values);
}

// Three checks come before the payment screen: a known state, the next tier in turn, and a row for
// its price. A tier out of turn is ignored without a message.
void InvestGunHub::SendInvestGunBuyReq(int32_t id) {
  if (!invest_gun_info_) return log::Warn("还没有投资的状态");
  if (!IsNextInvestTier(id, invest_gun_info_->max_recharge_id)) return;
  const auto row = TInvestGunRechargeHelper::LastWhere([id](const TInvestGunRecharge& tier) { return tier.Id == id; });
  if (!row) return log::Error("投资档位 {0} 不存在", id);
  OpenPay(YuanOfFen(row->RMB), "新手投资", id, Purchase::InvestGun);
}

// Takes no id and counts on tier ids rising by one: with tier 2 held, a purchase makes it 3. Call
// it exactly once for each purchase, or the tier on offer will be wrong until the next query.
void InvestGunHub::InvestGunBuySuccess() {
  if (!invest_gun_info_) return log::Warn("投资成功时还没有投资的状态");
  ++invest_gun_info_->max_recharge_id;
  Module().Raise(msg_type::CLIENT_INVEST_GUN_BUY_NTF);
}

void InvestGunHub::SendInvestGunFetchRewardReq(int32_t gun_value) { Net().SendInvestGunFetchRewardReq(gun_value); }

}  // namespace coral

// The hub's magic trades: trading items in and out. A screen that uses these includes this header and calls
// `Trades()`. The other trades have headers of their own: the novice guide (guide_hub.h), the agents (agent_hub.h),
// mail gifts (mail_gift_hub.h), real goods (real_goods_hub.h), exchange cards (exchange_card_hub.h), and the first
// package, exchange codes and warheads (claim_hub.h); each has a source of its name,
// and trade_feature.cpp holds them all.
#pragma once

#include <cstdint>

#include "hall/hub/hub_feature.h"

namespace coral {

class TradeHub : public HubFeature {
 public:
  void SendMagicTradeInReq(int32_t item_id, int32_t item_sub_id, int64_t item_count, int64_t factor);
  void SendMagicTradeOutReq(int64_t item_count);

 protected:
  void Listen(BaseModule& hub) override;
};

TradeHub& Trades();

}  // namespace coral

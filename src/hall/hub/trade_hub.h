// The hub's novice guide and magic trades: the guide's finished steps and its next one, trading items in and out. A
// screen that uses these includes this header and calls `Trades()`; `Hub()` reaches the same members. The other
// trades have headers of their own: the agents (agent_hub.h), mail gifts (mail_gift_hub.h), real goods
// (real_goods_hub.h), exchange cards (exchange_card_hub.h), and the first package, exchange codes and warheads
// (claim_hub.h); trade_hub.cpp defines them all.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "hall/hub/hub_feature.h"

namespace coral {

class TradeHub : public HubFeature {
 public:
  void SendGuideDataQueryReq();
  void SendGuideDataActRpt(int32_t flag);
  // Opens the guide at `step` once the finished steps are known, unless it is one of them.
  void CheckFishingGuide(int32_t step);
  const std::optional<std::vector<int32_t>>& GetFinishedGuideFlags() const { return finishedGuideFlagList; }
  void SendMagicTradeInReq(int32_t item_id, int32_t item_sub_id, int64_t item_count, int64_t factor);
  void SendMagicTradeOutReq(int64_t item_count);

 protected:
  void Listen(BaseModule& hub);
  void Reset() { finishedGuideFlagList.reset(); }

 private:
  std::optional<std::vector<int32_t>> finishedGuideFlagList;
};

// The hub, as the screens that use only its guide and magic trades see it.
TradeHub& Trades();

}  // namespace coral

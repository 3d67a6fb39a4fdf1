#include "hall/hub/agent_hub.h"
#include "hall/hub/claim_hub.h"
#include "hall/hub/exchange_card_hub.h"
#include "hall/hub/guide_hub.h"
#include "hall/hub/hub_parts.h"
#include "hall/hub/mail_gift_hub.h"
#include "hall/hub/real_goods_hub.h"
#include "hall/hub/trade_hub.h"

// The feature's list, the accessors of its parts and its maker.
namespace coral {

// The feature's parts, in the order in which they start to listen.
using TradeFeature = FeatureHub<HubFeatureSlot::Trade, GuideHub, TradeHub, AgentHub, MailGiftHub, RealGoodsHub,
                                ExchangeCardHub, ClaimHub>;

AgentHub& Agents() { return TradeFeature::Loaded<AgentHub>(); }

MailGiftHub& MailGifts() { return TradeFeature::Loaded<MailGiftHub>(); }

GuideHub& Guides() { return TradeFeature::Loaded<GuideHub>(); }

TradeHub& Trades() { return TradeFeature::Loaded<TradeHub>(); }

RealGoodsHub& RealGoods() { return TradeFeature::Loaded<RealGoodsHub>(); }

ExchangeCardHub& ExchangeCards() { return TradeFeature::Loaded<ExchangeCardHub>(); }

ClaimHub& Claims() { return TradeFeature::Loaded<ClaimHub>(); }

// What the hub makes this feature with.
std::unique_ptr<HubParts> MakeTradeParts(BaseModule& hub) { return std::make_unique<TradeFeature>(hub); }

}  // namespace coral

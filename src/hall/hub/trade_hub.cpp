// The novice guide and magic trades, agents, mail gifts, real goods, exchange cards, and the rewards claimed at once.
#include "hall/hub/trade_hub.h"

#include <algorithm>

#include "account/events/account_events.h"
#include "account/events/mail_events.h"
#include "account/events/shop_events.h"
#include "account/events/task_events.h"
#include "account/game_player.h"
#include "account/net_controller.h"
#include "framework/core/base_module.h"
#include "framework/core/ui_types/novice_guide_ui.h"
#include "framework/core/ui_types/sail_gift_ui.h"
#include "framework/ui/game_controller.h"
#include "framework/ui/items/item_views.h"
#include "framework/ui/ui_manager.h"
#include "hall/hub/agent_hub.h"
#include "hall/hub/claim_hub.h"
#include "hall/hub/exchange_card_hub.h"
#include "hall/hub/guide_hub.h"
#include "hall/hub/hub_parts.h"
#include "hall/hub/hub_popups.h"
#include "hall/hub/list_pages.h"
#include "hall/hub/lobby_hub.h"
#include "hall/hub/mail_gift_hub.h"
#include "hall/hub/real_goods_hub.h"
#include "hall/hub/shop_hub.h"
#include "net/protocol/platform/agent.h"
#include "net/protocol/platform/exchange_cards.h"
#include "net/protocol/platform/mail.h"
#include "net/protocol/platform/real_goods.h"
#include "net/protocol/platform/tasks.h"
#include "net/protocol/platform/trades.h"
#include "net/protocol/platform/welfare.h"
#include "net/reply_listener.h"

namespace coral {

using namespace KXPROTO;

// The feature's parts, in the order in which they start to listen.
using TradeFeature = FeatureHub<HubFeatureSlot::kTrade, GuideHub, TradeHub, AgentHub, MailGiftHub, RealGoodsHub,
                                ExchangeCardHub, ClaimHub>;

AgentHub& Agency() { return TradeFeature::Loaded<AgentHub>(); }

// Here, where the records their members hold are complete.
AgentHub::AgentHub() = default;
AgentHub::~AgentHub() = default;
MailGiftHub& MailGifts() { return TradeFeature::Loaded<MailGiftHub>(); }

MailGiftHub::MailGiftHub() = default;
MailGiftHub::~MailGiftHub() = default;

void AgentHub::Reset() {
  agentParams.clear();
  agentCurrentAssets = agentTodayAssets = agentHistoryAssets = agentSubAccountAmount = 0;
  agentSubAccountAmountInfo.reset();
  agentsList.clear();
  agentContributionDic.clear();
}

void MailGiftHub::Reset() { mailGiftLogInfoList.clear(); }

GuideHub& Guides() { return TradeFeature::Loaded<GuideHub>(); }

void GuideHub::Reset() { finishedGuideFlagList.reset(); }

void GuideHub::Listen(BaseModule& hub) {
  ListenToReply(hub, MsgType::NET_GUIDE_QUERY_ACK, [this, &hub](const CLPFGuideDataQueryAck& ack) {
    finishedGuideFlagList = ack.flag_array;
    hub.Raise(MsgType::CLIENT_GUIDE_QUERY_ACK);
  });
}

TradeHub& Trades() { return TradeFeature::Loaded<TradeHub>(); }

void TradeHub::Listen(BaseModule& hub) {
  ListenToSuccess(hub, MsgType::NET_MAGIC_TRADE_IN_ACK, [](const CLPFMagicTradeInAck&, const MagicTradeInAsked& echo) {
    GamePlayer& player = Player();
    player.MagicItemId = echo.ItemId;
    player.MagicItemSubId = echo.ItemSubId;
    player.MagicFactor = echo.Factor;
    Bus().SendMessage(MsgType::CLIENT_MAGIC_TRADE_IN_ACK);
  });
  ListenToSuccess(hub, MsgType::NET_MAGIC_TRADE_OUT_ACK,
                  [](const CLPFMagicTradeOutAck& ack, const MagicTradeOutAsked& echo) {
                    if (ack.latest_magic_value == 0) {
                      GamePlayer& player = Player();
                      player.MagicItemId = player.MagicItemSubId = 0;
                      player.MagicFactor = 0;
                    }
                    Bus().SendMessage(MsgType::CLIENT_MAGIC_TRADE_OUT_ACK, {}, echo.Count);
                  });
}

void AgentHub::Listen(BaseModule& hub) {
  ListenToSuccess(hub, MsgType::NET_AGENT_QUERY_INFO_ACK, [this](const CLPFAgentQueryInfoAck& ack) {
    agentParams = ack.url_params;
    agentCurrentAssets = ack.current_assets;
    agentTodayAssets = ack.today_assets;
    agentHistoryAssets = ack.history_assets;
    Bus().SendMessage(MsgType::CLIENT_AGENT_QUERY_INFO_ACK);
  });
  ListenToSuccess(hub, MsgType::NET_AGENT_QUERY_SUB_AMOUNT_ACK, [this](const CLPFAgentQuerySubAccountAmountAck& ack) {
    agentSubAccountAmount = ack.total_amount;
    agentSubAccountAmountInfo = std::make_shared<const std::vector<CLPFAgentSubAccountAmountInfo>>(ack.data_array);
    Bus().SendMessage(MsgType::CLIENT_AGENT_QUERY_SUB_AMOUNT_ACK);
  });
  ListenToSuccess(hub, MsgType::NET_AGENT_QUERY_SUB_LIST_ACK,
                  [this](const CLPFAgentQueryContributionListAck& ack, const ContributionListAsked& echo) {
                    for (size_t i = 0; i < ack.data_array.size(); ++i) {
                      const int64_t position = ContributionPlace(echo.Page, i);
                      if (position < std::ssize(agentsList)) {
                        agentsList[position] = ack.data_array[i];
                      } else {
                        agentsList.push_back(ack.data_array[i]);
                      }
                    }
                    Bus().SendMessage(MsgType::CLIENT_AGENT_QUERY_SUB_LIST_ACK);
                  });
  ListenToSuccess(hub, MsgType::NET_AGENT_QUERY_USER_ACK,
                  [this](const CLPFAgentQueryContributionUserAck& ack, const ContributionUserAsked& echo) {
                    const int32_t user = echo.UserId;
                    auto [list, created] = agentContributionDic.try_emplace(user);
                    if (!created && echo.Page == 0) list->second.clear();
                    list->second.insert(list->second.end(), ack.data_array.begin(), ack.data_array.end());
                    Bus().SendMessage(MsgType::CLIENT_AGENT_QUERY_USER_ACK);
                  });
}

void MailGiftHub::Listen(BaseModule& hub) {
  ListenToSuccess(hub, MsgType::NET_MAIL_GIFT_SEND_ACK, [](const CLPFMailGiftSendAck&) { Toast("赠送成功"); });
  ListenToSuccess(hub, MsgType::NET_MAIL_GIFT_LOG_QUERY_ACK, [this, &hub](const CLPFMailGiftLogQueryAck& ack) {
    mailGiftLogInfoList = ack.log_array;
    hub.Raise(MsgType::CLIENT_MAIL_GIFT_LOG_QUERY_ACK);
  });
  hub.Listen(MsgType::NET_MAIL_GIFT_RECALL_ACK, [&hub](const Message& event) {
    if (event.Content.IsNull() || ToastIfRefused(event.Content.As<CLPFMailGiftRecallAck>())) return;
    hub.Raise(MsgType::CLIENT_MAIL_GIFT_RECALL_ACK, event.Content);
  });
}

RealGoodsHub& GoodsOrders() { return TradeFeature::Loaded<RealGoodsHub>(); }

void RealGoodsHub::Listen(BaseModule& hub) {
  hub.Listen(MsgType::NET_REALGOODS_ADD_QUERY_ACK, [&hub](const Message& event) {
    if (!event.Content.IsNull()) hub.Raise(MsgType::CLIENT_REALGOODS_ADD_QUERY_ACK, event.Content);
  });
  hub.Listen(MsgType::NET_REALGOODS_CREATEORDER_ACK, [&hub](const Message& event) {
    if (event.Content.IsNull() || ToastIfRefused(event.Content.As<CLPFRealGoodsCreateOrderAck>())) return;
    hub.Raise(MsgType::CLIENT_REALGOODS_CREATEORDER_ACK, event.Content);
    Shops().SetRealgoodsBuyCountData(EventOf<RealGoodsOrderAsked>(event).GoodsId);
  });
  hub.Listen(MsgType::NET_REALGOODS_LOG_QUERY_ACK, [&hub](const Message& event) {
    if (!event.Content.IsNull()) hub.Raise(MsgType::CLIENT_REALGOODS_LOG_QUERY_ACK, event.Content);
  });
}

ExchangeCardHub& CardWallet() { return TradeFeature::Loaded<ExchangeCardHub>(); }

void ExchangeCardHub::Listen(BaseModule& hub) {
  ListenToReply(hub, MsgType::NET_EXCARD_QUERY_ACK, [this, &hub](const CLPFCdkeyNumAck& ack) {
    cardNum = ack.cdkey_Num;
    hub.Raise(MsgType::CLIENT_EXCARD_QUERY_ACK);
  });
  ListenToSuccess(hub, MsgType::NET_EXCARD_USE_ACK, [this, &hub](const CLPFCdkeyUseReqAck& ack) {
    cardNum = ack.cdkey_Num;
    ToastDone();
    hub.Raise(MsgType::CLIENT_EXCARD_USE_ACK);
  });
  ListenToSuccess(hub, MsgType::NET_EXCARD_SEND_ACK, [this, &hub](const CLPFCdkeySendAck& ack) {
    cardNum = ack.cdkey_Num;
    ToastDone();
    hub.Raise(MsgType::CLIENT_EXCARD_SEND_ACK);
  });
}

ClaimHub& Claims() { return TradeFeature::Loaded<ClaimHub>(); }

void ClaimHub::Listen(BaseModule& hub) {
  ListenToReply(hub, MsgType::NET_FIRST_PACKAGE_FETCH_ACK, [](const CLPFFirstPackageFetchAck& ack) {
    Player().FetchedFirstPackage = 1;
    if (ack.errcode != 0 || ack.items.empty()) return;
    ValueList items;
    for (const auto& item : ack.items) items.push_back(Value::Of(ToItemInfo(item)));
    UI().OpenUI(EnumUIType::SailGiftUI, items);
  });
  ListenToSuccess(hub, MsgType::NET_CDKEY_FETCH_REWARD_ACK, [&hub](const CLPFCdkeyFetchRewardAck& ack) {
    ShowRewards(ToItemInfos(ack.items));
    hub.Raise(MsgType::CLIENT_CDKEY_FETCH_REWARD_ACK);
  });
  ListenToSuccess(hub, MsgType::NET_WARHEAD_EXCHANGE_ACK, [](const CLPFWarheadExchangeAck& ack) {
    ShowRewards({ItemInfo{ack.item_id, ack.item_sub_id, ack.item_count}}, true);
    Bus().SendMessage(MsgType::CLIENT_WARHEAD_EXCHANGE_ACK);
  });
}

void AgentHub::SendAgentQueryInfoReq() { Net().SendAgentQueryInfoReq(); }
void AgentHub::SendAgentQuerySubAccountAmountReq() { Net().SendAgentQuerySubAccountAmountReq(); }
void AgentHub::SendAgentQueryContributionListReq(int32_t page) { Net().SendAgentQueryContributionListReq(page); }
void AgentHub::SendAgentQueryContributionUserReq(int32_t user_id, int32_t page) {
  Net().SendAgentQueryContributionUserReq(user_id, page);
}
void MailGiftHub::MailGiftSendReq(const std::vector<CLPFMailGiftData>& gifts, int32_t user_id) {
  Net().SendCLPFMailGiftSendReq(gifts, user_id);
}
void MailGiftHub::MailGiftLogQueryReq() { Net().SendCLPFMailGiftLogQueryReq(); }
void MailGiftHub::MailGiftRecallReq(int64_t record_number) { Net().SendCLPFGiftRecallReq(record_number); }
void RealGoodsHub::SendRealGoodsQueryAddressReq() { Net().SendRealGoodsQueryAddressReq(); }
void RealGoodsHub::SendRealGoodsCreateOrderReq(int32_t goods_id, const std::string& name, const std::string& phone,
                                               const std::string& address) {
  Net().SendRealGoodsCreateOrderReq(goods_id, name, phone, address);
}
void RealGoodsHub::SendRealGoodsQueryExchangeLogReq() { Net().SendRealGoodsQueryExchangeLogReq(); }
void GuideHub::SendGuideDataQueryReq() { Net().SendGuideDataQueryReq(); }
void GuideHub::SendGuideDataActRpt(int32_t flag) { Net().SendGuideDataActRpt(flag); }
void ClaimHub::SendFirstPackageFetchReq() { Net().SendFirstPackageFetchReq(); }
void ClaimHub::SendCdkeyFetchRewardReq(const std::string& code) { Net().SendCdkeyFetchRewardReq(code); }
void ExchangeCardHub::SendCdkeyNumQueryReq() { Net().SendCdkeyNumQueryReq(); }
void ExchangeCardHub::SendCdkeyUseReq(int64_t num) { Net().SendCdkeyUseReq(num); }
void ExchangeCardHub::SendCdkeySendReq(int64_t num, int32_t user_id) { Net().SendCdkeySendReq(num, user_id); }
void TradeHub::SendMagicTradeInReq(int32_t item_id, int32_t item_sub_id, int64_t item_count, int64_t factor) {
  Net().SendMagicTradeInReq(item_id, item_sub_id, item_count, factor);
}
void TradeHub::SendMagicTradeOutReq(int64_t item_count) { Net().SendMagicTradeOutReq(item_count); }
void ClaimHub::SendWarheadExchangeReq(int32_t item_id, int32_t item_sub_id, int64_t item_count, int32_t action) {
  Net().SendWarheadExchangeReq(item_id, item_sub_id, item_count, action);
}

void GuideHub::CheckFishingGuide(int32_t step) {
  if (!finishedGuideFlagList || std::ranges::count(*finishedGuideFlagList, step) > 0) return;
  UI().OpenUI(EnumUIType::NoviceGuideUI, {step});
}

const std::vector<CLPFAgentRechargeInfo>& AgentHub::GetAgentContributionList(int32_t user_id) const {
  static const std::vector<CLPFAgentRechargeInfo> kNone;
  const auto list = agentContributionDic.find(user_id);
  return list == agentContributionDic.end() ? kNone : list->second;
}

void lobby::CheckFishingGuide(int32_t step) { Guides().CheckFishingGuide(step); }

// What the hub makes this feature with.
std::unique_ptr<HubParts> MakeTradeParts(BaseModule& hub) { return std::make_unique<TradeFeature>(hub); }

}  // namespace coral

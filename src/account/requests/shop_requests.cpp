/*
 * Sends purchases, trades and redemptions, and names with each one the event that brings its
 * reply. Where a listener needs nothing from the request, the event is a bare message id.
 * Elsewhere it is a struct filled with values from the request, so that a listener can tell which
 * item, shop or goods the reply concerns. Nothing is remembered here between calls.
 */
#include "account/requests/shop_requests.h"

#include "account/events/shop_events.h"
#include "account/events/task_events.h"
#include "framework/ui/client_events.h"
#include "net/protocol/platform/exchange_cards.h"
#include "net/protocol/platform/items.h"
#include "net/protocol/platform/real_goods.h"
#include "net/protocol/platform/shop.h"
#include "net/protocol/platform/trades.h"

namespace coral {

using namespace kxproto;

void ShopRequests::SendItemBuyReq(int32_t item_id, int32_t item_sub_id, int64_t count, Continuation action) {
  // The continuation travels inside the event, so it is the event's listener that runs it, after
  // testing for null.
  Ask(CLPFItemBuyReq{.item = {item_id, item_sub_id, count}}, ItemBuyAsked{.action = Shared(std::move(action))});
}

void ShopRequests::SendShopQueryBuyCountReq() { Ask(CLPFShopQueryBuyCountReq{}, msg_type::NET_SHOP_BUYCOUNT_QUERY); }

void ShopRequests::SendFShopBuyReq(int32_t shop_id) {
  Ask(CLPFShopBuyReq{.shop_id = shop_id}, ShopBuyAsked{.shopId = shop_id});
}

void ShopRequests::SendRechargeReq(int32_t pay_mode, int32_t shop_id, int32_t content_type) {
  // The shop id goes out as content_id, and content_type goes with it. Only the pay mode is put in
  // the event, so a listener can't read from PayAsked what was bought. The field order is the
  // message's, not the parameters', as designated initializers require.
  AskForSuccess(CLPFRechargeReq{.content_type = content_type, .content_id = shop_id, .pay_mode = pay_mode},
                PayAsked{.PayMode = pay_mode});
}

void ShopRequests::SendRechargeDailyQueryReq() {
  Ask(CLPFRechargeDailyQueryReq{}, msg_type::NET_RECHARGEDAILY_QUERY_ACK);
}

void ShopRequests::SendMagicTradeInReq(int32_t item_id, int32_t item_sub_id, int64_t item_count, int64_t factor) {
  // The event repeats the item and the factor but not the count, unlike the trade out below, whose
  // event has only the count.
  Ask(CLPFMagicTradeInReq{.item_id = item_id, .item_sub_id = item_sub_id, .item_count = item_count, .factor = factor},
      MagicTradeInAsked{.ItemId = item_id, .ItemSubId = item_sub_id, .Factor = factor});
}

void ShopRequests::SendMagicTradeOutReq(int64_t item_count) {
  Ask(CLPFMagicTradeOutReq{.item_count = item_count}, MagicTradeOutAsked{.Count = item_count});
}

void ShopRequests::SendWarheadExchangeReq(int32_t item_id, int32_t item_sub_id, int64_t item_count, int32_t action) {
  // The message holds the action in 8 bits, so only -128 to 127 survive the cast. 200 would go out
  // as -56.
  Ask(CLPFWarheadExchangeReq{.item_id = item_id,
                             .item_sub_id = item_sub_id,
                             .item_count = item_count,
                             .action = static_cast<int8_t>(action)},
      msg_type::NET_WARHEAD_EXCHANGE_ACK);
}

void ShopRequests::SendRealGoodsQueryAddressReq() {
  Ask(CLPFRealGoodsQueryAddressReq{}, msg_type::NET_REALGOODS_ADD_QUERY_ACK);
}

void ShopRequests::SendRealGoodsCreateOrderReq(int32_t goods_id, const std::string& name, const std::string& phone,
                                               const std::string& address) {
  // Name, phone and address go into the request alone. The event has just the goods id, which
  // keeps personal details away from its listeners.
  Ask(CLPFRealGoodsCreateOrderReq{.goods_id = goods_id, .real_name = name, .phone = phone, .address = address},
      RealGoodsOrderAsked{.GoodsId = goods_id});
}

void ShopRequests::SendRealGoodsQueryExchangeLogReq() {
  Ask(CLPFRealGoodsQueryExchangeLogReq{}, msg_type::NET_REALGOODS_LOG_QUERY_ACK);
}

void ShopRequests::SendCdkeyFetchRewardReq(const std::string& code) {
  Ask(CLPFCdkeyFetchRewardReq{.code = code}, msg_type::NET_CDKEY_FETCH_REWARD_ACK);
}

void ShopRequests::SendCdkeyNumQueryReq() { Ask(CLPFCdkeyNumReq{}, msg_type::NET_EXCARD_QUERY_ACK); }

void ShopRequests::SendCdkeyUseReq(int64_t count) {
  Ask(CLPFCdkeyUseReq{.cdkey_Num = count}, msg_type::NET_EXCARD_USE_ACK);
}

void ShopRequests::SendCdkeySendReq(int64_t count, int32_t user_id) {
  // Neither the count nor the receiver is put in the event, as it is a bare id.
  Ask(CLPFCdkeySendReq{.cdkey_Num = count, .dest_user_id = user_id}, msg_type::NET_EXCARD_SEND_ACK);
}

}  // namespace coral

/*
 * Keeps three purchase tallies that one query reply fills and later purchases raise locally. Shop
 * buys, recharged shop items and real-goods orders follow one pattern: count the id and raise a
 * refresh, or query the counts again when no entry matched. An empty optional means that no reply
 * has come since the start or the last Reset, which differs from a reply without entries.
 */
#include "hall/hub/shop_hub.h"

#include "account/events/shop_events.h"
#include "account/net_controller.h"
#include "base/log.h"
#include "framework/core/base_module.h"
#include "framework/ui/items/item_views.h"
#include "hall/hub/hub_popups.h"
#include "hall/hub/kept_counts.h"
#include "hall/hub/notice_kinds.h"
#include "hall/hub/welfare_bought.h"
#include "net/protocol/platform/items.h"
#include "net/protocol/platform/shop.h"
#include "net/reply_listener.h"

namespace coral {

using namespace kxproto;

namespace {

// Counts one purchase in every entry of the id, and answers whether there was one.
bool CountIn(std::optional<std::vector<CLPFShopBuyCountItem>>& counts, int32_t id) {
  // Tallies that have not come yet report no match, which leads the callers to query when nothing
  // else matched.
  return counts && CountPurchase(*counts, id);
}

}  // namespace

// Here, where the records its members hold are complete.
ShopHub::ShopHub() = default;

ShopHub::~ShopHub() = default;

void ShopHub::Reset() {
  shop_buy_count_arr_.reset();
  daily_shop_buy_count_arr_.reset();
  dailyreal_goods_buy_count_arr_.reset();
}

void ShopHub::Listen(BaseModule& hub) {
  ListenToReply(hub, msg_type::NET_SHOP_BUYCOUNT_QUERY, [this](const CLPFShopQueryBuyCountAck& ack) {
    shop_buy_count_arr_ = ack.total_item_array;
    daily_shop_buy_count_arr_ = ack.today_item_array;
    dailyreal_goods_buy_count_arr_ = ack.today_real_goods_array;
    Module().Raise(msg_type::CLIENT_SHOP_REFRESH);
  });
  ListenToSuccess(hub, msg_type::NET_SHOP_BUY, [this](const CLPFShopBuyAck& ack, const ShopBuyAsked& echo) {
    ShowRewards(ToItemInfos(ack.items), true);
    // The id comes from the request's echo; the acknowledgement is read for the rewards alone.
    SetShopBuyCountData(echo.shopId);
  });
  ListenToSuccess(hub, msg_type::NET_ITEM_BUY_ACK, [](const CLPFItemBuyAck&, const ItemBuyAsked& echo) {
    // The action travels with the request and may be absent, so it is tested before it is called.
    if (echo.action) (*echo.action)();
  });
}

void ShopHub::SendShopQueryBuyCountReq() { Net().SendShopQueryBuyCountReq(); }

const std::vector<CLPFShopBuyCountItem>* ShopHub::GetShopBuyCountData(int32_t type) const {
  const std::optional<std::vector<CLPFShopBuyCountItem>>* counts = nullptr;
  if (type == 0) counts = &shop_buy_count_arr_;
  if (type == 1) counts = &daily_shop_buy_count_arr_;
  if (type == 2) counts = &dailyreal_goods_buy_count_arr_;
  // The first test covers a type outside 0 to 2, the second a tally that has not come. The result
  // points into the hub's own vector, so it must not be kept past Reset.
  return counts && *counts ? &**counts : nullptr;
}

void ShopHub::SendShopBuy(int32_t shop_id) { Net().SendFShopBuyReq(shop_id); }

void ShopHub::SetShopBuyCountData(int32_t shop_id) {
  // Both tallies are counted before the test: joined in one || expression, a match in the total
  // would skip the daily one. A match in either is enough for a refresh; with none, the query's
  // reply raises it instead.
  const bool in_total = CountIn(shop_buy_count_arr_, shop_id);
  const bool in_daily = CountIn(daily_shop_buy_count_arr_, shop_id);
  if (!in_total && !in_daily) return SendShopQueryBuyCountReq();
  Module().Raise(msg_type::CLIENT_SHOP_REFRESH);
}

void ShopHub::OnRechargeSuccess(int32_t content_type, int32_t content_id) {
  const std::optional<Purchase> purchase = PurchaseOfContent(content_type);
  if (!purchase) return log::Warn("充值成功通知的内容类型 {0} 未知", content_type);
  // The content id matters for shop items alone; other purchases are passed on by their kind.
  if (*purchase == Purchase::ShopItem) return SetShopBuyCountData(content_id);
  OnWelfareBought(*purchase);
}

void ShopHub::SetRealgoodsBuyCountData(int32_t goods_id) {
  if (!CountIn(dailyreal_goods_buy_count_arr_, goods_id)) return SendShopQueryBuyCountReq();
  Module().Raise(msg_type::CLIENT_SHOP_REFRESH);
}

}  // namespace coral

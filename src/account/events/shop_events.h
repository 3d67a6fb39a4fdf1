// The shop's, the charges' and the trades' events. Scripts see these names, so their odd spellings stay.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "framework/core/event.h"
#include "framework/core/msg_type.h"

namespace coral::msg_type {

CORAL_EVENT(CLIENT_SHOP_RECHARGE);
CORAL_EVENT(CLIENT_MONTHCARD_REFRESH);
CORAL_EVENT(CLIENT_FIRSTCHARGE_REFRESH);
CORAL_EVENT(CLIENT_SHOP_REFRESH);
CORAL_EVENT(CLIENT_DAILYCHARGE_REFRESH);
CORAL_EVENT(CLIENT_INVEST_GUN_QUERY_ACK);
// This and CLIENT_INVEST_COST_BUY_NTF have no NET_ namesake in the list below, unlike the query
// and fetch events around them.
CORAL_EVENT(CLIENT_INVEST_GUN_BUY_NTF);
CORAL_EVENT(CLIENT_INVEST_GUN_FETCH_ACK);
CORAL_EVENT(CLIENT_INVEST_COST_QUERY_ACK);
CORAL_EVENT(CLIENT_INVEST_COST_BUY_NTF);
CORAL_EVENT(CLIENT_INVEST_COST_FETCH_ACK);
CORAL_EVENT(CLIENT_REALGOODS_ADD_QUERY_ACK);
CORAL_EVENT(CLIENT_REALGOODS_CREATEORDER_ACK);
CORAL_EVENT(CLIENT_REALGOODS_LOG_QUERY_ACK);
CORAL_EVENT(CLIENT_EXCARD_QUERY_ACK);
CORAL_EVENT(CLIENT_EXCARD_USE_ACK);
CORAL_EVENT(CLIENT_EXCARD_SEND_ACK);
CORAL_EVENT(CLIENT_MAGIC_TRADE_IN_ACK);
CORAL_EVENT(CLIENT_MAGIC_TRADE_OUT_ACK);
CORAL_EVENT(CLIENT_WARHEAD_EXCHANGE_ACK);
CORAL_EVENT(NET_SHOP_BUYCOUNT_QUERY);
CORAL_EVENT(NET_ITEM_BUY_ACK);
// Distinct from NET_ITEM_BUY_ACK above: ShopBuyAsked belongs to this event and ItemBuyAsked to
// that one. It has no _ACK ending, yet it too is the event of a reply.
CORAL_EVENT(NET_SHOP_BUY);
CORAL_EVENT(NET_MONTHCARD_FETCH_ACK);
CORAL_EVENT(NET_RECHARGEDAILY_QUERY_ACK);
CORAL_EVENT(NET_INVEST_GUN_QUERY_ACK);
CORAL_EVENT(NET_INVEST_GUN_FETCH_ACK);
CORAL_EVENT(NET_INVEST_COST_QUERY_ACK);
CORAL_EVENT(NET_INVEST_COST_FETCH_ACK);
CORAL_EVENT(NET_REALGOODS_ADD_QUERY_ACK);
CORAL_EVENT(NET_REALGOODS_CREATEORDER_ACK);
CORAL_EVENT(NET_REALGOODS_LOG_QUERY_ACK);
CORAL_EVENT(NET_FIRST_PACKAGE_FETCH_ACK);
CORAL_EVENT(NET_EXCARD_QUERY_ACK);
CORAL_EVENT(NET_EXCARD_USE_ACK);
CORAL_EVENT(NET_EXCARD_SEND_ACK);
CORAL_EVENT(NET_MAGIC_TRADE_IN_ACK);
CORAL_EVENT(NET_MAGIC_TRADE_OUT_ACK);
CORAL_EVENT(NET_WARHEAD_EXCHANGE_ACK);

}  // namespace coral::msg_type

namespace coral {

// What a request leaves on its reply's event, under the names that scripts read.
struct InvestGunRewardAsked {
  static constexpr std::string_view kName = msg_type::NET_INVEST_GUN_FETCH_ACK;
  // The reward is identified by a gun value here, but by a reward id in InvestCostRewardAsked, so
  // the two structs are not interchangeable although both hold one int32_t.
  CORAL_FIELDS((int32_t, gunValue))
};

struct InvestCostRewardAsked {
  static constexpr std::string_view kName = msg_type::NET_INVEST_COST_FETCH_ACK;
  CORAL_FIELDS((int32_t, rewardId))
};

// The continuation of the caller, or null.
struct ItemBuyAsked {
  static constexpr std::string_view kName = msg_type::NET_ITEM_BUY_ACK;
  // Test the pointer before calling through it. Sharing the function keeps it and whatever it
  // captured alive until the reply's event is done with it, so captured references must remain
  // valid that long.
  CORAL_FIELDS((std::shared_ptr<const std::function<void()>>, action))
};

struct ShopBuyAsked {
  static constexpr std::string_view kName = msg_type::NET_SHOP_BUY;
  CORAL_FIELDS((int32_t, shopId))
};

struct MagicTradeInAsked {
  static constexpr std::string_view kName = msg_type::NET_MAGIC_TRADE_IN_ACK;
  // The two ids together name the item. Factor is 64 bits wide, unlike the ids, so copying it into
  // an int32_t would lose anything above 2147483647.
  CORAL_FIELDS((int32_t, ItemId)(int32_t, ItemSubId)(int64_t, Factor))
};

struct MagicTradeOutAsked {
  static constexpr std::string_view kName = msg_type::NET_MAGIC_TRADE_OUT_ACK;
  // A trade out notes only how many, with no item ids, so a listener that needs the item cannot
  // get it from here. The count is 64 bits wide, as Factor is above.
  CORAL_FIELDS((int64_t, Count))
};

struct RealGoodsOrderAsked {
  static constexpr std::string_view kName = msg_type::NET_REALGOODS_CREATEORDER_ACK;
  // Only the goods id is kept, so other details of the order have to come from elsewhere.
  CORAL_FIELDS((int32_t, GoodsId))
};

}  // namespace coral

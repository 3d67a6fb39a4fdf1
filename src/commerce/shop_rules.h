// What the shop lets a player buy: today's limit, the first-purchase badge, the prices as the player counts them,
// whether the balances cover an offer's costs and where a shortage leads, and the VIP progress beside the offers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/tables/shop_tables.h"
#include "net/protocol/platform/shop.h"

namespace coral::shop_rules {

inline constexpr int32_t kNoLimit = -1;
inline constexpr int32_t kGoldTab = 1;
inline constexpr int32_t kDiamondTab = 2;
// The hub's lists of purchases: in all, today's of game goods, today's of real goods.
inline constexpr int kTotalList = 0;
inline constexpr int kTodaysGoodsList = 1;
inline constexpr int kTodaysRealGoodsList = 2;
inline constexpr int32_t kGameGoods = 1;
inline constexpr int32_t kRealGoods = 2;

// The purchases of an offer in one of the hub's lists; 0 without the list or without an entry for the offer.
int32_t BoughtIn(const std::vector<kxproto::CLPFShopBuyCountItem>* counts, int32_t shop_id);
// The hub's list that holds today's purchases of an offer of that shop type.
int TodaysList(int32_t shop_type);
// Whether today's purchases leave room for one more; an offer without a limit always does.
bool MayBuyToday(int32_t buy_limit, int32_t bought_today);
// An offer that doubles its first purchase shows it until it has been bought once.
bool FirstPurchaseDoubled(int32_t send_times, int32_t total_bought);

// The costs an offer names: a cost type and a price each, as far as both lists go.
size_t CostCount(const TShopView& offer);
// A price in the unit the player counts: whole points for integral, which is stored in ten-thousandths; the price
// itself for every other type.
int64_t PriceInUnits(EnumCostType type, int64_t price);
// A price as its block shows it: yuan for money, whole points for integral, a short number otherwise.
std::string PriceText(EnumCostType type, int64_t price);

struct Balances {
  int64_t gold = 0;
  int64_t diamonds = 0;
  int64_t integral = 0;  // in ten-thousandths, as prices are
  int64_t tickets = 0;
};

// What the balances say of an offer's costs. Money is paid outside and the warheads are the server's to check.
struct CostCheck {
  // The box that offers the tab selling what is short: the last gold or diamond shortage in the costs' order.
  struct GoTo {
    std::string_view message;
    int32_t tab = 0;
  };
  bool affordable = true;
  std::optional<GoTo> go_to;
  // Integral and tickets short, in the costs' order: these are toasted, and only they when nothing leads on.
  std::vector<std::string_view> toasts;
};
CostCheck CheckCosts(const TShopView& offer, const Balances& balances);

// Where a tap on an offer that today's limit allows leads.
enum class Route {
  Nothing,       // no price, or a shop type that sells nothing
  PayChooser,    // the first cost is money
  Short,         // a balance is short: the box or the toasts of the check
  GoodsDetails,  // real goods, paid for: their order form follows
  Buy,           // game goods, paid for: the server takes the costs
};
Route RouteOf(const TShopView& offer, const CostCheck& check);

// The VIP block's way to the next level.
struct VipProgress {
  float fill = 0;       // of the bar, from 0 to 1
  int64_t missing = 0;  // the experience still short of the next level
};
// Against what the next level needs; a level that needs nothing is reached.
VipProgress VipProgressOf(int64_t experience, int64_t next_level_needs);

}  // namespace coral::shop_rules

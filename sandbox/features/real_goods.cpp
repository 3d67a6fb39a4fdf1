/*
 * Sells real goods for the currencies in the shop table and records each order in the account's
 * Orders state. CreateOrder makes its checks, takes the price, and only then counts the purchase,
 * keeps the address and logs the order. QueryAddress and QueryLog read back what it stored.
 */
#include "sandbox/features/real_goods.h"

#include "content/tables/shop_tables.h"
#include "sandbox/features/shop.h"

namespace coral::sandbox {
namespace {

constexpr int kNoAddress = 1;
constexpr int kNoSuchRealGoods = 1;
constexpr int kGoodsTooPoor = 2;
constexpr int kGoodsLimitReached = 3;
constexpr int kGoodsVipTooLow = 4;
constexpr int kIncomplete = 5;
constexpr int32_t kRealGoods = 2;
constexpr int32_t kGoodsNoLimit = -1;

}  // namespace

RealGoodsFeature::RealGoodsFeature(Sandbox& sandbox) : Feature(sandbox) {
  On(&RealGoodsFeature::QueryAddress);
  On(&RealGoodsFeature::CreateOrder);
  On(&RealGoodsFeature::QueryLog);
}

CLPFRealGoodsQueryAddressAck RealGoodsFeature::QueryAddress(Account& player, const CLPFRealGoodsQueryAddressReq&) {
  const Orders& orders = player.State<Orders>();
  // The name doubles as the sign that an address is stored; this works because CreateOrder refuses
  // an empty one.
  Require(!orders.address.real_name.empty(), kNoAddress);
  return orders.address;
}

CLPFRealGoodsCreateOrderAck RealGoodsFeature::CreateOrder(Account& player, const CLPFRealGoodsCreateOrderReq& request) {
  const auto offer = TableOf<TShopView>().LastWhere([&](const TShopView& row) {
    return row.ShopType == kRealGoods && row.ShopId == request.goods_id && row.Show == 1;
  });
  Require(offer != nullptr, kNoSuchRealGoods);
  Require(!request.real_name.empty() && !request.phone.empty(), kIncomplete);
  Require(player.vip_level >= offer->VIPLimit, kGoodsVipTooLow);
  // The count lives in the shop feature's daily state, keyed by ShopId, and is held by reference
  // so that the increment below lands there.
  int32_t& today = Daily<ShopFeature::BoughtToday>(player).real_goods[offer->ShopId];
  // With a limit of 2, counts 0 and 1 pass and 2 is refused.
  Require(offer->BuyLimit == kGoodsNoLimit || today < offer->BuyLimit, kGoodsLimitReached);
  // Last of the checks, because it is the one that takes money: an earlier refusal costs the
  // player nothing.
  Require(Take(player, PriceOf(*offer)), kGoodsTooPoor);
  ++today;

  Orders& orders = player.State<Orders>();
  orders.address = {.real_name = request.real_name, .phone = request.phone, .address = request.address};
  // A missing goods row does not stop the order, which is already paid; it is logged with an empty
  // name.
  const auto goods = TableOf<TRealGoods>().GetRow(request.goods_id);
  orders.log.push_back({.goods_id = request.goods_id,
                        .goods_name = goods ? goods->Name : std::string(),
                        .real_name = request.real_name,
                        .phone = request.phone,
                        .address = request.address,
                        .create_time = sandbox_.NowSeconds()});
  return {};
}

CLPFRealGoodsQueryExchangeLogAck RealGoodsFeature::QueryLog(Account& player, const CLPFRealGoodsQueryExchangeLogReq&) {
  const auto& log = player.State<Orders>().log;
  // The reply holds the newest entries, oldest of them first. If the maximum were 10, a log of 12
  // would give entries 2 to 11; the stored log stays whole.
  const size_t shown = std::min(log.size(), static_cast<size_t>(CLPFRealGoodsQueryExchangeLogAck::kLogArrayMaxLength));
  return {.log_array = {log.end() - static_cast<std::ptrdiff_t>(shown), log.end()}};
}

}  // namespace coral::sandbox

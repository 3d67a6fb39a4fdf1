// The shop: offers bought with game currencies at once, and recharges of shop offers, the month card and the first and
// daily packages, whose pay string is handed out and whose payment succeeds a moment later, as a pay service would
// report it. No money is ever taken. The month card's daily reward is fetched here too.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "content/tables/shop_tables.h"
#include "sandbox/feature.h"

namespace kxproto {
struct CLPFMonthCardFetchRewardAck;
struct CLPFMonthCardFetchRewardReq;
struct CLPFRechargeAck;
struct CLPFRechargeReq;
struct CLPFShopBuyAck;
struct CLPFShopBuyReq;
struct CLPFShopQueryBuyCountAck;
struct CLPFShopQueryBuyCountReq;
}  // namespace kxproto

namespace coral::sandbox {

// What an offer costs in game currencies and warheads; nothing of what is sold for money.
Items PriceOf(const TShopView& offer);

class ShopFeature final : public Feature {
 public:
  // How long after the pay string the payment is reported, in seconds.
  static constexpr double kPaySeconds = 1.5;

  explicit ShopFeature(Sandbox& sandbox);

  // Goods that another feature sells for money, by the recharge's content type. `price` is the price in fen of that
  // content id for the player, 0 when it cannot be bought now; `paid` hands the goods over once the payment arrives.
  struct MoneyGoods {
    std::function<int64_t(Account&, int32_t content_id)> price;
    std::function<Items(Account&, int32_t content_id)> paid;
  };
  void Sell(int32_t content_type, MoneyGoods goods) { other_goods_[content_type] = std::move(goods); }

  // What was bought of each shop id, in all and today.
  struct Bought {
    std::map<int32_t, int32_t> total;
  };
  struct BoughtToday {
    std::map<int32_t, int32_t> offers;
    std::map<int32_t, int32_t> real_goods;
  };
  struct MonthCard {
    uint32_t expiry = 0;  // Unix seconds; 0 when it was never bought
    int64_t fetched_day = -1;
  };
  struct FirstRecharge {
    bool done = false;
  };

  void AddLoginExtras(Account& account, ValueMap& extras) override;

 private:
  CLPFShopQueryBuyCountAck QueryCounts(Account& player, const CLPFShopQueryBuyCountReq&);
  CLPFShopBuyAck Buy(Account& player, const CLPFShopBuyReq& request);
  CLPFRechargeAck Recharge(Account& player, const CLPFRechargeReq& request);
  CLPFMonthCardFetchRewardAck FetchMonthCard(Account& player, const CLPFMonthCardFetchRewardReq&);
  // What a recharge pays for: its price in fen and its goods. Nothing for goods that cannot be bought now.
  struct Goods {
    int64_t fen = 0;
    Items items;
  };
  std::optional<Goods> GoodsOfRecharge(Account& player, int32_t content_type, int32_t content_id);
  void Paid(int32_t user_id, const CLPFRechargeReq& request);
  void Deliver(Account& player, int32_t content_type, int32_t content_id, const Goods& goods);
  bool MonthCardActive(Account& player);
  // The goods of a shop offer, doubled on its first purchase when the offer says so.
  Items GoodsOf(Account& player, int32_t shop_id, int32_t send_times);
  std::string PayString(int32_t pay_mode, const std::string& order_no, int64_t fen) const;

  void PaidOther(int32_t user_id, const CLPFRechargeReq& request);

  int64_t next_order_ = 1;
  std::map<int32_t, MoneyGoods> other_goods_;
};

}  // namespace coral::sandbox

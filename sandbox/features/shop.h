// The shop: offers bought with game currencies at once, and recharges, whose pay string is handed out and whose
// payment succeeds a moment later, as a pay service would report it. No money is ever taken.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "net/protocol/platform/shop.h"
#include "sandbox/feature.h"

namespace coral::sandbox {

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

 private:
  CLPFShopQueryBuyCountAck QueryCounts(Account& player, const CLPFShopQueryBuyCountReq&);
  CLPFShopBuyAck Buy(Account& player, const CLPFShopBuyReq& request);
  CLPFRechargeAck Recharge(Account& player, const CLPFRechargeReq& request);
  void Paid(int32_t user_id, const CLPFRechargeReq& request);
  // The goods of a shop offer, doubled on its first purchase when the offer says so.
  Items GoodsOf(Account& player, int32_t shop_id, int32_t send_times);
  std::string PayString(int32_t pay_mode, const std::string& order_no, int64_t fen) const;

  void PaidOther(int32_t user_id, const CLPFRechargeReq& request);

  int64_t next_order_ = 1;
  std::map<int32_t, MoneyGoods> other_goods_;
};

}  // namespace coral::sandbox

// The hub's shop: what was bought how often, buying, and the purchases that the recharge-success notice reports. A
// screen that uses these includes this header and calls `Shops()`. The shop's other parts have headers of their own:
// paying (recharge_hub.h), nicknames (nickname_hub.h), the announcement and the customer-service text
// (announcement_hub.h) and the last game (last_game_hub.h); each has a source of its name, and
// shop_feature.cpp holds them all.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "hall/hub/hub_feature.h"

namespace kxproto {
struct CLPFShopBuyCountItem;
}  // namespace kxproto

namespace coral {

class ShopHub : public HubFeature {
 public:
  void SendShopQueryBuyCountReq();
  // 0 all time, 1 today, 2 real goods today; null for any other type or before the first answer.
  const std::vector<kxproto::CLPFShopBuyCountItem>* GetShopBuyCountData(int32_t type) const;
  void SendShopBuy(int32_t shop_id);
  void SetShopBuyCountData(int32_t shop_id);
  // Hands the purchase that the recharge-success notice reports to the feature it belongs to.
  void OnRechargeSuccess(int32_t content_type, int32_t content_id);
  void SetRealgoodsBuyCountData(int32_t goods_id);

 protected:
  ShopHub();
  ~ShopHub() override;
  void Listen(BaseModule& hub) override;
  void Reset() override;

 private:
  std::optional<std::vector<kxproto::CLPFShopBuyCountItem>> shop_buy_count_arr_;
  std::optional<std::vector<kxproto::CLPFShopBuyCountItem>> daily_shop_buy_count_arr_;
  std::optional<std::vector<kxproto::CLPFShopBuyCountItem>> dailyreal_goods_buy_count_arr_;
};

// The hub, as the screens that use only its shop see it.
ShopHub& Shops();

}  // namespace coral

// One offer of the shop: its goods, its prices, the first-purchase badge and today's limit. A tap buys it, unless
// today's purchases have reached the limit.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "content/tables/shop_tables.h"
#include "framework/ui/panel.h"

namespace coral {

class RechargeItem final : public Panel {
 public:
  using OnBuy = std::function<void(const TShopView&)>;

  // Without an offer the cell is hidden.
  void SetItemView(std::shared_ptr<const TShopView> offer, OnBuy on_buy, int32_t total_bought, int32_t bought_today);

 private:
  void OnStart() override;
  void Clicked();
  void DrawPrices() const;

  std::shared_ptr<const TShopView> offer_;
  OnBuy on_buy_;
  int32_t bought_today_ = 0;
};

// The picture of a cost type's currency; empty for a type that has none.
std::string CostIconPath(EnumCostType type);

}  // namespace coral

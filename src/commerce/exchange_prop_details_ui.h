// A real-goods prize of the shop: its picture, its name and its costs, with the button to the order form. The shop
// has checked the balances before it opens this; the button holds to today's limit, which an order from here may
// reach. Parameter: the shop's row of the goods.
#pragma once

#include <memory>

#include "content/tables/shop_tables.h"
#include "framework/ui/base_ui.h"

namespace coral {

class ExchangePropDetailsUI final : public BaseUI {
  void SetUI(const Value& params) override;
  void OnStart() override;
  // Whether today's purchases leave room for one more, as the shop's cell asks.
  bool MayExchange() const;
  void DrawButton();

  std::shared_ptr<const TShopView> shop_item_;
};

// The name of a real-goods prize; empty for an id that has no row.
std::string RealGoodsName(int32_t goods_id);

}  // namespace coral

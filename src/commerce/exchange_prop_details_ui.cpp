#include "commerce/exchange_prop_details_ui.h"

#include "commerce/shop_rules.h"
#include "framework/core/ui_types/exchange_fill_order_ui.h"
#include "framework/ui/screen_kit.h"

namespace coral {

std::string RealGoodsName(int32_t goods_id) {
  const auto goods = TRealGoodsHelper::LastWhere([&](const TRealGoods& row) { return row.Id == goods_id; });
  return goods ? goods->Name : std::string();
}

void ExchangePropDetailsUI::SetUI(const Value& params) {
  shop_item_ = params.At(0).AsShared<const TShopView>();
  if (!shop_item_) return Log::Error("the goods details were opened without goods");
  Image("imgItemIcon").SetPicture("UI/Icon/Item/" + shop_item_->Icon);
  SetText("txtDesc", RealGoodsName(shop_item_->ShopId));
  const Node& costs = Child("Condition");
  for (int i = 0; i < costs.ChildCount(); ++i) {
    Node& row = costs.ChildAt(i);
    const bool shown = i < static_cast<int>(shop_rules::CostCount(*shop_item_));
    row.SetActive(shown);
    // In the unit the shop's cell shows: integral in whole points.
    if (shown)
      SetText(row.Child("txtCondition"), shop_rules::PriceInUnits(shop_item_->CostType[i], shop_item_->Price[i]));
  }
}

void ExchangePropDetailsUI::OnStart() {
  OnClick("btnOK", [this] {
    if (shop_item_) UI().OpenUI(EnumUIType::ExchangeFillOrderUI, {Value::Of(*shop_item_)});
  });
}

}  // namespace coral

#include "commerce/exchange_prop_details_ui.h"

#include "account/events/shop_events.h"
#include "commerce/shop_rules.h"
#include "framework/core/ui_types/exchange_fill_order_ui.h"
#include "framework/ui/screen_kit.h"
#include "hall/hub/shop_hub.h"

namespace coral {
namespace {

// As the shop's cell says it.
constexpr const char* kLimitReached = "今日购买次数已达上限";

}  // namespace

std::string RealGoodsName(int32_t goods_id) {
  const auto goods = TRealGoodsHelper::LastWhere([&](const TRealGoods& row) { return row.Id == goods_id; });
  return goods ? goods->Name : std::string();
}

void ExchangePropDetailsUI::SetUI(const Value& params) {
  shop_item_ = params.At(0).AsShared<const TShopView>();
  if (!shop_item_) return log::Error("the goods details were opened without goods");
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
    if (!shop_item_) return;
    if (!MayExchange()) return Toast(kLimitReached);
    UI().OpenUI(enum_ui_type::ExchangeFillOrderUI, {Value::Of(*shop_item_)});
  });
  // An order placed from here counts at once.
  Listen(msg_type::CLIENT_SHOP_REFRESH, &ExchangePropDetailsUI::DrawButton);
  DrawButton();
}

bool ExchangePropDetailsUI::MayExchange() const {
  const auto* today = Shops().GetShopBuyCountData(shop_rules::TodaysList(shop_item_->ShopType));
  return shop_rules::MayBuyToday(shop_item_->BuyLimit, shop_rules::BoughtIn(today, shop_item_->ShopId));
}

void ExchangePropDetailsUI::DrawButton() {
  if (shop_item_) Button("btnOK").SetInteractable(MayExchange());
}

}  // namespace coral

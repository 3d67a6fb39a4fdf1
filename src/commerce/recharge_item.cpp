/*
 * Draws one shop offer in a cell and passes a tap on to the callback it was given. SetItemView
 * stores the offer, the callback and today's count; Clicked later relies on those three, so a cell
 * can be given another offer without new click handlers. The cell checks the daily limit itself
 * and leaves balances and payment to its owner.
 */
#include "commerce/recharge_item.h"

#include "commerce/shop_rules.h"
#include "content/tables/item_table.h"
#include "framework/ui/screen_kit.h"

namespace coral {
namespace {

constexpr int kRechargeShortDecimals = 2;
constexpr int32_t kWarheadItem = 1;

// The title's goods: the real goods' name, or the name of the shop row's item.
std::string GoodsName(const TShopView& offer) {
  // ShopId points into a different table for real goods than for other offers, so the type must be
  // checked first. A missing row gives an empty name.
  if (offer.ShopType == shop_rules::kRealGoods) {
    const auto goods = TRealGoodsHelper::LastWhere([&](const TRealGoods& row) { return row.Id == offer.ShopId; });
    return goods ? goods->Name : "";
  }
  const auto shop = TShopHelper::LastWhere([&](const TShop& row) { return row.Id == offer.ShopId; });
  return shop ? ItemName({shop->ItemId, shop->ItemSubId}) : "";
}

}  // namespace

std::string CostIconPath(EnumCostType type) {
  switch (type) {
    case EnumCostType::RMB:
      return ItemIconPath("Ico_Common_RMB_00");
    case EnumCostType::Diamond:
      return ItemIconPath("Ico_Common_Diamond_00");
    case EnumCostType::Gold:
      return ItemIconPath("Ico_Common_Gold_00");
    case EnumCostType::Score:
      return ItemIconPath("Ico_Common_Integral_01");
    case EnumCostType::Ticket:
      return ItemIconPath("Ico_Common_Ticket_00");
    case EnumCostType::BronzeWarhead:
    case EnumCostType::SilverWarhead:
    case EnumCostType::GoldenWarhead:
    case EnumCostType::PurpleWarhead: {
      // The warhead types double as the item's sub id, so their enum values must match the item
      // table.
      const auto row = TItemHelper::GetRow(kWarheadItem, static_cast<int32_t>(type));
      return row ? ItemIconPath(row->Icon) : "";
    }
  }
  return "";
}

void RechargeItem::OnStart() { OnClick("", &RechargeItem::Clicked, kLockSelfClick); }

void RechargeItem::SetItemView(std::shared_ptr<const TShopView> offer, OnBuy on_buy, int32_t total_bought,
                               int32_t bought_today) {
  offer_ = std::move(offer);
  on_buy_ = std::move(on_buy);
  bought_today_ = bought_today;
  // The member is tested, not the parameter, which has been moved from. Leaving here also keeps
  // the lines below from reading a null offer.
  GetNode().SetActive(offer_ != nullptr);
  if (!offer_) return;

  Image("imgIcon").SetPicture(ItemIconPath(offer_->Icon));
  // Other shop types keep whatever text the cell already has.
  if (offer_->ShopType == shop_rules::kGameGoods || offer_->ShopType == shop_rules::kRealGoods) {
    SetText("txtItemCount",
            GoodsName(*offer_) + " x" + vorn_helper::NumberFormat(offer_->Counts, kRechargeShortDecimals));
  }
  Show("SendCount", shop_rules::FirstPurchaseDoubled(offer_->SendTimes, total_bought));
  SetText("txtSendCount", "首充翻倍");
  DrawPrices();
  Show("DailyLimit", offer_->BuyLimit != shop_rules::kNoLimit);
  SetText("TxtDailyLimit", Format("上限:  {0}/{1}", bought_today_, offer_->BuyLimit));
  Show("VipLimit", offer_->VIPLimit != 0);
  SetText("TxtVipLimit", Format("{0}", offer_->VIPLimit));
}

void RechargeItem::DrawPrices() const {
  // The blocks stand in a row, which centres one price and sets two side by side.
  const Node& blocks = Child("imgPay");
  const int count = static_cast<int>(shop_rules::CostCount(*offer_));
  for (int i = 0; i < blocks.ChildCount(); ++i) {
    Node& block = blocks.ChildAt(i);
    block.SetActive(i < count);
    // Blocks past the last price are hidden and skipped, so the cost arrays are not read beyond
    // CostCount. With two blocks and one price, block 1 stops here.
    if (i >= count) continue;
    const std::string icon = CostIconPath(offer_->CostType[i]);
    // Each block holds its icon as child 0 and its price text as child 1; a cost type without a
    // picture keeps the icon already there.
    if (!icon.empty()) Image(block.ChildAt(0)).SetPicture(icon);
    SetText(block.ChildAt(1), shop_rules::PriceText(offer_->CostType[i], offer_->Price[i]));
  }
}

void RechargeItem::Clicked() {
  if (!offer_) return;
  // The count is the one from the last SetItemView, so it is as fresh as the last draw of the
  // list.
  if (!shop_rules::MayBuyToday(offer_->BuyLimit, bought_today_)) return Toast("今日购买次数已达上限");
  if (on_buy_) on_buy_(*offer_);
}

}  // namespace coral

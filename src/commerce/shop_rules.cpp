/*
 * Answers the shop's purchase questions from the arguments alone and keeps no state between calls.
 * CheckCosts measures an offer's costs against the balances, and RouteOf turns that result and the
 * offer into the next step, so the check has to come first. Both work on prices in their stored
 * units; PriceText converts them for display.
 */
#include "commerce/shop_rules.h"

#include <algorithm>

#include "commerce/commerce_texts.h"
#include "framework/ui/vorn_helper.h"

namespace coral::shop_rules {
namespace {

constexpr int kShortNumberDecimals = 2;
constexpr int64_t kIntegralUnits = 10'000;

}  // namespace

int32_t BoughtIn(const std::vector<kxproto::CLPFShopBuyCountItem>* counts, int32_t shop_id) {
  if (!counts) return 0;
  const auto entry = std::ranges::find(*counts, shop_id, &kxproto::CLPFShopBuyCountItem::shop_id);
  return entry == counts->end() ? 0 : entry->buy_count;
}

int TodaysList(int32_t shop_type) { return shop_type == kGameGoods ? kTodaysGoodsList : kTodaysRealGoodsList; }

// With a limit of 3, two purchases today leave room for another and three do not.
bool MayBuyToday(int32_t buy_limit, int32_t bought_today) { return buy_limit == kNoLimit || bought_today < buy_limit; }

bool FirstPurchaseDoubled(int32_t send_times, int32_t total_bought) { return send_times != 0 && total_bought <= 0; }

// The shorter length keeps CheckCosts from indexing past the end of either list.
size_t CostCount(const TShopView& offer) { return std::min(offer.CostType.size(), offer.Price.size()); }

int64_t PriceInUnits(EnumCostType type, int64_t price) {
  // A stored integral price of 25,000 becomes 2, because integer division drops the remainder.
  return type == EnumCostType::Score ? price / kIntegralUnits : price;
}

std::string PriceText(EnumCostType type, int64_t price) {
  if (type == EnumCostType::RMB) return YuanText(price);
  return vorn_helper::NumberFormat(PriceInUnits(type, price), kShortNumberDecimals);
}

CostCheck CheckCosts(const TShopView& offer, const Balances& balances) {
  CostCheck check;
  const size_t costs = CostCount(offer);
  for (size_t i = 0; i != costs; ++i) {
    const int64_t price = offer.Price[i];
    switch (offer.CostType[i]) {
      case EnumCostType::Diamond:
        if (balances.diamonds >= price) break;
        check.affordable = false;
        // Assigned rather than collected, so a later gold shortage replaces this box, while toasts
        // add up.
        check.go_to = CostCheck::GoTo{"钻石不足，是否前往充值?", kDiamondTab};
        break;
      case EnumCostType::Gold:
        if (balances.gold >= price) break;
        check.affordable = false;
        check.go_to = CostCheck::GoTo{"金币不足，是否前往购买?", kGoldTab};
        break;
      case EnumCostType::Score:
        if (balances.integral >= price) break;
        check.affordable = false;
        check.toasts.emplace_back("积分不足");
        break;
      case EnumCostType::Ticket:
        if (balances.tickets >= price) break;
        check.affordable = false;
        check.toasts.emplace_back("奖券不足");
        break;
      // Money and the remaining types are not measured here and leave the offer affordable.
      default:
        break;
    }
  }
  return check;
}

Route RouteOf(const TShopView& offer, const CostCheck& check) {
  if (CostCount(offer) == 0) return Route::Nothing;
  // Tested before affordability, so an offer led by money reaches the chooser even when a later
  // cost is short.
  if (offer.CostType[0] == EnumCostType::RMB) return Route::PayChooser;
  if (!check.affordable) return Route::Short;
  if (offer.ShopType == kRealGoods) return Route::GoodsDetails;
  if (offer.ShopType == kGameGoods) return Route::Buy;
  return Route::Nothing;
}

VipProgress VipProgressOf(int64_t experience, int64_t next_level_needs) {
  if (next_level_needs <= 0) return {.fill = 1.0f, .missing = 0};
  // The early return keeps the upper bound above 0, which both the clamp and the division need.
  // Experience 250 of 1,000 gives 0.25 with 750 missing; 1,200 gives a full bar and 0.
  const int64_t had = std::clamp<int64_t>(experience, 0, next_level_needs);
  return {.fill = static_cast<float>(had) / static_cast<float>(next_level_needs), .missing = next_level_needs - had};
}

}  // namespace coral::shop_rules

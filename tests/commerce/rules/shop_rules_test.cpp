// The shop's rules at their edges: today's limit, the first-purchase badge, prices in the player's units, what the
// balances cover and where a tap on an offer leads.
#include "commerce/shop_rules.h"

#include <gtest/gtest.h>

#include <limits>

namespace coral::shop_rules {
namespace {

// Checks the shop's decisions as one chain: which purchases count towards today's limit, what a
// price is in the player's units, whether the balances cover an offer, and where the tap then
// leads. CheckCosts turns an offer and the balances into a CostCheck, and RouteOf takes that
// result beside the offer, so the route test can hand in ready-made results. Offers come from one
// helper that sets just the fields these rules are tested on.
constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
using enum EnumCostType;

// Builds an offer with its costs as two parallel lists, matched by position. The lists may differ
// in length, which several tests use to show that an unmatched entry is no cost. Game goods are
// the default because their route is a direct purchase.
TShopView Offer(std::vector<EnumCostType> types, std::vector<int64_t> prices, int32_t shop_type = kGameGoods) {
  TShopView offer;
  offer.Id = 7;
  offer.ShopType = shop_type;
  offer.CostType = std::move(types);
  offer.Price = std::move(prices);
  return offer;
}

TEST(ShopRules, BoughtCountsAreTheOffersEntryOrNone) {
  const std::vector<kxproto::CLPFShopBuyCountItem> counts = {
      {.shop_id = 3, .buy_count = 2}, {.shop_id = 5, .buy_count = 9}, {.shop_id = 3, .buy_count = 4}};
  // Shop 3 is listed twice with 2 and 4; the first entry wins and they are not added up. A null
  // list reads as nothing bought.
  EXPECT_EQ(BoughtIn(&counts, 3), 2);
  EXPECT_EQ(BoughtIn(&counts, 5), 9);
  EXPECT_EQ(BoughtIn(&counts, 4), 0);
  EXPECT_EQ(BoughtIn(nullptr, 3), 0);
  // Game goods count today's purchases in one list, real goods and anything else in the other.
  EXPECT_EQ(TodaysList(kGameGoods), kTodaysGoodsList);
  for (const int32_t type : {kRealGoods, 0, 3}) EXPECT_EQ(TodaysList(type), kTodaysRealGoodsList) << type;
}

TEST(ShopRules, TodaysLimitAllowsPurchasesBelowItAndNoLimitAllowsAll) {
  const struct {
    int32_t limit;
    int32_t bought;
    bool allowed;
  } cases[] = {
      {3, 2, true},
      {3, 3, false},
      {3, 4, false},
      {1, 0, true},
      {0, 0, false},
      {kNoLimit, 0, true},
      {kNoLimit, std::numeric_limits<int32_t>::max(), true},
      {-2, 0, false},  // only -1 lifts the limit
  };
  for (const auto& [limit, bought, allowed] : cases) {
    // The limit is the number of purchases allowed, so with a limit of 3 the third still goes
    // through (2 bought) and the fourth does not. A limit of 0 allows none.
    EXPECT_EQ(MayBuyToday(limit, bought), allowed) << limit << " " << bought;
  }
}

TEST(ShopRules, TheFirstPurchaseIsDoubledUntilTheOfferIsBoughtOnce) {
  EXPECT_TRUE(FirstPurchaseDoubled(1, 0));
  EXPECT_TRUE(FirstPurchaseDoubled(2, 0));
  // A nonzero first argument turns the doubling on, and a bought count of zero or below leaves it
  // on, so negative values on both sides still double.
  EXPECT_TRUE(FirstPurchaseDoubled(-1, -1));
  EXPECT_FALSE(FirstPurchaseDoubled(1, 1));
  EXPECT_FALSE(FirstPurchaseDoubled(0, 0));
}

TEST(ShopRules, PricesCountInThePlayersUnitsAsFarAsBothListsGo) {
  const struct {
    EnumCostType type;
    int64_t price;
    int64_t units;
  } cases[] = {
      {Score, 55'000, 5},     {Score, 10'000, 1},      {Score, 9'999, 0}, {Score, 0, 0},
      {Gold, 55'000, 55'000}, {Diamond, 9'999, 9'999}, {RMB, 650, 650},   {Ticket, kMost, kMost},
  };
  // Score prices are shown in ten thousands with the rest dropped: 55,000 is 5 units and 9,999 is
  // 0. The other currencies in the table pass through unchanged.
  for (const auto& [type, price, units] : cases) EXPECT_EQ(PriceInUnits(type, price), units) << price;
  // The shorter of the two lists sets the count, so a reader that stops at CostCount never indexes
  // past either one.
  EXPECT_EQ(CostCount(Offer({Gold, Diamond}, {1})), 1u);
  EXPECT_EQ(CostCount(Offer({Gold}, {1, 2})), 1u);
  EXPECT_EQ(CostCount(Offer({Gold, Diamond}, {1, 2})), 2u);
  EXPECT_EQ(CostCount(Offer({}, {1})), 0u);
}

TEST(ShopRules, EachBalanceCoversExactlyItsPriceAndNotOneMore) {
  // The four balances all differ, so a price held against the wrong balance fails a row. Integral
  // is compared in full, 50,000 against 50,000, and not in the ten thousands that prices are shown
  // in.
  const Balances full{.gold = 1'000, .diamonds = 100, .integral = 50'000, .tickets = 30};
  const struct {
    EnumCostType type;
    int64_t price;
    bool affordable;
  } cases[] = {
      {Gold, 1'000, true},
      {Gold, 999, true},
      {Gold, 1'001, false},
      {Gold, 0, true},
      {Diamond, 100, true},
      {Diamond, 99, true},
      {Diamond, 101, false},
      {Score, 50'000, true},
      {Score, 50'001, false},
      {Score, 49'999, true},
      {Ticket, 30, true},
      {Ticket, 31, false},
      {Ticket, 29, true},
      {Gold, kMost, false},
      {Diamond, kMost, false},
      // Money is paid outside, and warheads are the server's to count.
      {RMB, kMost, true},
      {PurpleWarhead, kMost, true},
      {BronzeWarhead, kMost, true},
  };
  for (const auto& [type, price, affordable] : cases) {
    const CostCheck check = CheckCosts(Offer({type}, {price}), full);
    EXPECT_EQ(check.affordable, affordable) << static_cast<int>(type) << " " << price;
    // A shortage has to tell the player something, by a box or a toast, and a covered cost must
    // leave both empty.
    EXPECT_EQ(check.go_to.has_value() || !check.toasts.empty(), !affordable) << static_cast<int>(type) << " " << price;
  }
  // Empty balances still cover a price of zero in each currency.
  EXPECT_TRUE(CheckCosts(Offer({Gold, Diamond, Score, Ticket}, {0, 0, 0, 0}), {}).affordable);
  EXPECT_TRUE(CheckCosts(Offer({Gold}, {kMost}), {.gold = kMost}).affordable);
}

TEST(ShopRules, AShortGoldOrDiamondLeadsToItsTabAndTheLastShortageWins) {
  const struct {
    std::vector<EnumCostType> types;
    std::vector<int64_t> prices;
    std::optional<int32_t> tab;
    std::vector<std::string_view> toasts;
  } cases[] = {
      {{Diamond}, {1}, kDiamondTab, {}},
      {{Gold}, {1}, kGoldTab, {}},
      {{Gold, Diamond}, {1, 1}, kDiamondTab, {}},
      {{Diamond, Gold}, {1, 1}, kGoldTab, {}},
      {{Diamond, Gold}, {1, 0}, kDiamondTab, {}},  // the gold is there: the diamonds' box stays
      {{Score, Ticket}, {1, 1}, std::nullopt, {"积分不足", "奖券不足"}},
      {{Ticket, Score}, {1, 1}, std::nullopt, {"奖券不足", "积分不足"}},
      {{Score, Gold}, {1, 1}, kGoldTab, {"积分不足"}},
      {{Gold, Ticket}, {0, 0}, std::nullopt, {}},
      {{}, {}, std::nullopt, {}},
      // Costs past the prices are no costs.
      {{Score, Diamond}, {1}, std::nullopt, {"积分不足"}},
  };
  for (const auto& [types, prices, tab, toasts] : cases) {
    // Against empty balances a price of 1 is short and a price of 0 is covered. Toasts pile up in
    // the order of the costs, while a later gold or diamond shortage replaces the earlier
    // destination: gold then diamonds ends on the diamond tab.
    const CostCheck check = CheckCosts(Offer(types, prices), {});
    EXPECT_EQ(check.go_to ? std::optional(check.go_to->tab) : std::nullopt, tab) << types.size();
    EXPECT_EQ(check.toasts, toasts) << types.size();
  }
  // One diamond against none is a shortage, so go_to holds a value for the arrow to read.
  EXPECT_EQ(CheckCosts(Offer({Diamond}, {1}), {}).go_to->message, "钻石不足，是否前往充值?");
  EXPECT_EQ(CheckCosts(Offer({Gold}, {1}), {}).go_to->message, "金币不足，是否前往购买?");
}

TEST(ShopRules, ATapPaysMoneyOutsideAndElseSpendsOnlyWhatIsThere) {
  // A CostCheck left at its defaults stands for an offer the balances cover.
  const CostCheck covered;
  const CostCheck short_of{.affordable = false};
  const struct {
    TShopView offer;
    // A reference to one of the two results above, which outlive the table.
    const CostCheck& check;
    Route route;
  } cases[] = {
      {Offer({RMB}, {600}), covered, Route::PayChooser},
      {Offer({RMB, Gold}, {600, 1}), short_of, Route::PayChooser},
      {Offer({Gold, RMB}, {1, 600}), short_of, Route::Short},
      {Offer({Gold}, {1}), covered, Route::Buy},
      {Offer({Gold}, {1}, kRealGoods), covered, Route::GoodsDetails},
      {Offer({Gold}, {1}, kRealGoods), short_of, Route::Short},
      {Offer({Gold}, {1}), short_of, Route::Short},
      {Offer({Gold}, {1}, 0), covered, Route::Nothing},
      {Offer({Gold}, {1}, 3), covered, Route::Nothing},
      {Offer({}, {}), covered, Route::Nothing},
      {Offer({RMB}, {}), covered, Route::Nothing},
  };
  // Money as the first cost goes to the pay chooser even when the balances are short; money as the
  // second does not. Next comes the shortage, and last the shop type, so real goods that are short
  // never reach their details. An offer with no matched cost leads nowhere, even one in RMB.
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(RouteOf(cases[i].offer, cases[i].check), cases[i].route) << i;
}

TEST(ShopRules, TheVipBarFillsTowardsWhatTheNextLevelNeeds) {
  const struct {
    int64_t experience;
    int64_t needs;
    float fill;
    int64_t missing;
  } cases[] = {
      {0, 1'000, 0.0f, 1'000}, {250, 1'000, 0.25f, 750}, {999, 1'000, 0.999f, 1}, {1'000, 1'000, 1.0f, 0},
      {1'001, 1'000, 1.0f, 0}, {-5, 1'000, 0.0f, 1'000}, {kMost, 1'000, 1.0f, 0}, {7, 0, 1.0f, 0},
      {7, -1, 1.0f, 0},        {0, 1, 0.0f, 1},
  };
  for (const auto& [experience, needs, fill, missing] : cases) {
    // The fill stays between 0 and 1. An experience of -5 counts as 0, so 1,000 are missing and
    // not 1,005. A need of zero or less gives a full bar with nothing missing, and no division by
    // zero.
    const VipProgress progress = VipProgressOf(experience, needs);
    EXPECT_FLOAT_EQ(progress.fill, fill) << experience << " of " << needs;
    EXPECT_EQ(progress.missing, missing) << experience << " of " << needs;
  }
}

}  // namespace
}  // namespace coral::shop_rules

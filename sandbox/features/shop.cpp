/*
 * Sells shop offers in two ways. A purchase with game currencies is settled within Buy: checks,
 * price, goods, then counts. A recharge takes two steps: Recharge prices the goods, answers with a
 * pay string or takes an item as payment, and schedules Paid or PaidOther, which prices the goods
 * again before handing them over. Content types registered through Sell go through PaidOther and
 * their own callbacks, the others through GoodsOfRecharge and Deliver. Both ways add to the same
 * purchase counts, which decide whether a first purchase is doubled.
 */
#include "sandbox/features/shop.h"

#include "base/format.h"
#include "base/json.h"
#include "content/tables/global_tables.h"
#include "content/tables/shop_tables.h"
#include "net/protocol/platform/shop.h"
#include "net/protocol/platform/welfare.h"
#include "sandbox/features/hall_queries.h"
#include "sandbox/roster.h"

namespace coral::sandbox {
namespace {

// What a code means depends on the request it answers, so the numbers repeat: 2 is too poor for a
// purchase but already fetched for the month card's reward.
constexpr int kNoSuchGoods = 1;
constexpr int kTooPoor = 2;
constexpr int kLimitReached = 3;
constexpr int kVipTooLow = 4;
constexpr int kPayModeClosed = 2;
constexpr int kNoMonthCard = 1;
constexpr int kAlreadyFetched = 2;

constexpr int32_t kShopGoods = 1;
// The content types of a recharge, on which GoodsOfRecharge and Deliver both switch, so a new one
// needs a case in each. They are unrelated to the shop type above, which happens to share the
// number 1.
constexpr int32_t kShopPurchase = 1;
constexpr int32_t kMonthCardPurchase = 2;
constexpr int32_t kFirstRechargePurchase = 3;
constexpr int32_t kDailyPurchase = 4;
constexpr int32_t kItemPay = 14;          // paid with an item in place of money
constexpr int64_t kDailyItemEntries = 3;  // daily tab p is paid by entry 3 - p, from 0
constexpr int64_t kSecondsPerDay = 86'400;
constexpr int64_t kMonthCardDays = 30;
constexpr int32_t kNoLimit = -1;
constexpr int32_t kOpen = 1;
// Pay modes that choose the form of the pay string. Payment with an item is handled before the pay
// mode table is read, so it needs no open row there.
constexpr int32_t kWechatPay = 1;
constexpr int32_t kAliPay = 2;
constexpr int32_t kFirstQrCodePay = 3;
constexpr int32_t kSecondQrCodePay = 4;
constexpr int32_t kAgentPay = 7;
constexpr int64_t kFenPerYuan = 100;
constexpr char kServiceAccount[] = "coral_kefu_01";

std::vector<CLPFShopBuyCountItem> CountsOf(const std::map<int32_t, int32_t>& counts) {
  std::vector<CLPFShopBuyCountItem> records;
  for (const auto& [id, count] : counts) records.push_back({id, count});
  return records;
}

}  // namespace

// What an offer costs, unless it is sold for money.
Items PriceOf(const TShopView& offer) {
  Items price;
  // Costs and prices pair up by index, and the shorter list ends the loop. Costs of diamond and
  // gold with prices 5 and 300 give a price of two items, 5 diamonds and 300 gold.
  for (size_t i = 0; i < offer.CostType.size() && i < offer.Price.size(); ++i) {
    const int32_t type = static_cast<int32_t>(offer.CostType[i]);
    switch (offer.CostType[i]) {
      case EnumCostType::Diamond:
        price.push_back(ItemInfo::Of(kDiamondItem, offer.Price[i]));
        break;
      case EnumCostType::Gold:
        price.push_back(ItemInfo::Of(kGoldItem, offer.Price[i]));
        break;
      case EnumCostType::Score:
        price.push_back(ItemInfo::Of(kIntegralItem, offer.Price[i]));
        break;
      case EnumCostType::Ticket:
        price.push_back(ItemInfo::Of(kTicketItem, offer.Price[i]));
        break;
      default:  // the warheads, whose sub-ids are their cost types
        price.push_back(ItemInfo::Of({1, type}, offer.Price[i]));
    }
  }
  return price;
}

ShopFeature::ShopFeature(Sandbox& sandbox) : Feature(sandbox) {
  On(&ShopFeature::QueryCounts);
  On(&ShopFeature::Buy);
  On(&ShopFeature::Recharge);
  On(&ShopFeature::FetchMonthCard);
}

CLPFShopQueryBuyCountAck ShopFeature::QueryCounts(Account& player, const CLPFShopQueryBuyCountReq&) {
  const BoughtToday& today = Daily<BoughtToday>(player);
  return {.total_item_array = CountsOf(player.State<Bought>().total),
          .today_item_array = CountsOf(today.offers),
          .today_real_goods_array = CountsOf(today.real_goods)};
}

CLPFShopBuyAck ShopFeature::Buy(Account& player, const CLPFShopBuyReq& request) {
  const auto offer = TableOf<TShopView>().GetRow(request.shop_id);
  // The order matters: the row must exist and its cost list must hold something before the first
  // cost is read. Offers whose first cost is money are refused here, since they go through
  // Recharge.
  Require(offer && offer->Show == 1 && offer->ShopType == kShopGoods && !offer->CostType.empty() &&
              offer->CostType[0] != EnumCostType::RMB,
          kNoSuchGoods);
  Require(player.vip_level >= offer->VIPLimit, kVipTooLow);
  // A first purchase inserts a zero here. The reference stays valid through the calls below
  // because a std::map does not move its entries on insertion.
  int32_t& today = Daily<BoughtToday>(player).offers[offer->ShopId];
  Require(offer->BuyLimit == kNoLimit || today < offer->BuyLimit, kLimitReached);
  // The goods are settled before the total is raised, as the first-purchase doubling looks for a
  // total of zero. They are also checked before anything is taken, so an offer without a goods row
  // costs the player nothing.
  const Items goods = GoodsOf(player, offer->ShopId, offer->SendTimes);
  Require(!goods.empty(), kNoSuchGoods);
  Require(Take(player, PriceOf(*offer)), kTooPoor);
  Give(player, goods);
  ++today;
  ++player.State<Bought>().total[offer->ShopId];
  return {.items = ToWire(goods)};
}

void ShopFeature::AddLoginExtras(Account& account, ValueMap& extras) {
  const MonthCard& card = account.State<MonthCard>();
  Put(extras, "month_card_expire_time", static_cast<int64_t>(card.expiry));
  // Compares day numbers, so the flag falls back to 0 by itself when the day changes and nothing
  // has to reset it.
  Put(extras, "month_card_has_fetched", card.fetched_day == sandbox_.Today() ? 1 : 0);
  Put(extras, "finish_first_recharge", account.State<FirstRecharge>().done ? 1 : 0);
}

bool ShopFeature::MonthCardActive(Account& player) {
  const uint32_t expiry = player.State<MonthCard>().expiry;
  // Counts whole days left, rounded toward zero: 86,400 seconds left is one day and active, 86,399
  // is none and inactive. The expiry is widened to 64 bits first, so a past or zero expiry gives a
  // negative difference instead of wrapping around.
  return (static_cast<int64_t>(expiry) - sandbox_.NowSeconds()) / kSecondsPerDay > 0;
}

CLPFMonthCardFetchRewardAck ShopFeature::FetchMonthCard(Account& player, const CLPFMonthCardFetchRewardReq&) {
  MonthCard& card = player.State<MonthCard>();
  Require(MonthCardActive(player), kNoMonthCard);
  Require(card.fetched_day != sandbox_.Today(), kAlreadyFetched);
  const auto global = TableOf<TGlobal>().GetRow(1);
  Require(global != nullptr, kNoMonthCard);
  const Items rewards = global->MonthCardDailyRewards;
  // The day is marked before the reward is given, and a second fetch on the same day then fails
  // the check above.
  card.fetched_day = sandbox_.Today();
  Give(player, rewards);
  return {.items = ToWire(rewards)};
}

std::optional<ShopFeature::Goods> ShopFeature::GoodsOfRecharge(Account& player, int32_t content_type,
                                                               int32_t content_id) {
  // The global row holds the prices of the month card and the first package, but without it no
  // content type can be sold, shop offers included.
  const auto global_row = TableOf<TGlobal>().GetRow(1);
  if (!global_row) return std::nullopt;
  const TGlobal& global = *global_row;
  switch (content_type) {
    case kShopPurchase: {
      // Accepts the offers that Buy refuses, those whose first cost is money. The price list must
      // not be empty because its first entry is read below as the price in fen.
      const auto offer = TableOf<TShopView>().FirstWhere([&](const TShopView& row) {
        return row.ShopId == content_id && row.ShopType == kShopGoods && !row.CostType.empty() &&
               row.CostType[0] == EnumCostType::RMB && !row.Price.empty();
      });
      if (!offer) return std::nullopt;
      return Goods{offer->Price[0], GoodsOf(player, offer->ShopId, offer->SendTimes)};
    }
    case kMonthCardPurchase:
      // The card carries no items: its effect is the later expiry that Deliver sets.
      return Goods{global.MonthCardPrice, {}};
    case kFirstRechargePurchase:
      if (player.State<FirstRecharge>().done) return std::nullopt;
      return Goods{global.FirstRechargePackagePrice, global.FirstRechargePackageRewards};
    case kDailyPurchase: {
      const auto package = TableOf<TRechargeDaily>().GetRow(content_id);
      // The day's list of bought packages belongs to the hall queries' state. Deliver appends to
      // it, so each package can be bought once a day, and a second payment for it finds nothing to
      // deliver.
      const auto& bought = Daily<HallQueriesFeature::DailyPackages>(player).bought;
      if (!package || std::ranges::count(bought, content_id) > 0) return std::nullopt;
      return Goods{package->RMB, package->Rewards};
    }
    default:
      return std::nullopt;
  }
}

CLPFRechargeAck ShopFeature::Recharge(Account& player, const CLPFRechargeReq& request) {
  // Registered content types are looked up first, so a feature that registers one of the numbers
  // handled by GoodsOfRecharge takes it over entirely.
  if (const auto other = other_goods_.find(request.content_type); other != other_goods_.end()) {
    const int64_t fen = other->second.price(player, request.content_id);
    Require(fen > 0, kNoSuchGoods);
    if (request.pay_mode == kItemPay) {
      // Whole items of the first entry, the remainder dropped, as the client prices them.
      const auto global = TableOf<TGlobal>().GetRow(1);
      Require(global && !global->RechargeByItemConfig.empty() && global->RechargeByItemConfig[0].ItemCount > 0,
              kPayModeClosed);
      const ItemInfo& worth = global->RechargeByItemConfig[0];
      // Division rounds down here, unlike the item payment further below: 1,000 fen at 300 fen an
      // item takes 3 items.
      Require(Take(player, {ItemInfo{worth.ItemID, worth.ItemSubID, fen / worth.ItemCount}}), kTooPoor);
      // The callback keeps the user id and a copy of the request, not the account reference, and
      // PaidOther looks the account up again when it runs.
      sandbox_.After(kPaySeconds, [this, user_id = player.user_id, request] { PaidOther(user_id, request); });
      return {};
    }
    const auto mode = TableOf<TPayMode>().GetRow(request.pay_mode);
    Require(mode && mode->IsOpen == kOpen, kPayModeClosed);
    // The running number is shared with the order numbers made below and rises with each one, so
    // two orders within the same second still differ.
    const std::string order_no = Format("CG{0}{1:D6}", sandbox_.NowSeconds(), next_order_++);
    sandbox_.After(kPaySeconds, [this, user_id = player.user_id, request] { PaidOther(user_id, request); });
    return {.pay_envir = PayString(request.pay_mode, order_no, fen)};
  }
  const auto goods = GoodsOfRecharge(player, request.content_type, request.content_id);
  // Refuses unknown content as well as goods that are used up, such as a first package already
  // bought, before any payment is taken.
  Require(goods.has_value(), kNoSuchGoods);
  if (request.pay_mode == kItemPay) {
    // The item that stands for money: the first entry for the card and the first package, the fourth back from the
    // tab for a daily package, as the client prices them.
    static const std::vector<ItemInfo> kNone;
    const auto global = TableOf<TGlobal>().GetRow(1);
    const auto& config = global ? global->RechargeByItemConfig : kNone;
    // Daily package 0 is paid with entry 3 and package 3 with entry 0. Package 4 would give -1,
    // which the next check refuses before the list is indexed.
    const int64_t entry = request.content_type == kDailyPurchase ? kDailyItemEntries - request.content_id : 0;
    Require(entry >= 0 && entry < std::ssize(config) && config[entry].ItemCount > 0, kPayModeClosed);
    const ItemInfo& worth = config[entry];
    // Rounds up, so that a part of an item costs a whole one: 1,000 fen at 300 fen an item is
    // 1,299 / 300 = 4 items, while 900 fen is exactly 3.
    const int64_t count = (goods->fen + worth.ItemCount - 1) / worth.ItemCount;
    Require(Take(player, {ItemInfo{worth.ItemID, worth.ItemSubID, count}}), kTooPoor);
    sandbox_.After(kPaySeconds, [this, user_id = player.user_id, request] { Paid(user_id, request); });
    return {};
  }
  const auto mode = TableOf<TPayMode>().GetRow(request.pay_mode);
  Require(mode && mode->IsOpen == kOpen, kPayModeClosed);
  const std::string order_no = Format("CG{0}{1:D6}", sandbox_.NowSeconds(), next_order_++);
  sandbox_.After(kPaySeconds, [this, user_id = player.user_id, request] { Paid(user_id, request); });
  return {.pay_envir = PayString(request.pay_mode, order_no, goods->fen)};
}

void ShopFeature::Paid(int32_t user_id, const CLPFRechargeReq& request) {
  // The account is found again by its id, because the payment arrives after the request has ended.
  // If the roster no longer has it, nothing is delivered.
  Account* player = sandbox_.GetRoster().Find(user_id);
  if (!player) return;
  // What it pays for is looked at again: a second first package paid meanwhile buys nothing twice.
  const auto goods = GoodsOfRecharge(*player, request.content_type, request.content_id);
  if (!goods) return;
  Deliver(*player, request.content_type, request.content_id, *goods);
}

// The goods were worked out before this call, so raising the total below cannot undo a
// first-purchase doubling. The record kept for each content type is what GoodsOfRecharge consults
// next time.
void ShopFeature::Deliver(Account& player, int32_t content_type, int32_t content_id, const Goods& goods) {
  Give(player, goods.items);
  switch (content_type) {
    case kShopPurchase:
      ++player.State<Bought>().total[content_id];
      ++Daily<BoughtToday>(player).offers[content_id];
      break;
    case kMonthCardPurchase: {
      MonthCard& card = player.State<MonthCard>();
      const int64_t now = sandbox_.NowSeconds();
      // An active card is extended from its expiry, any other starts from now. With 10 days left a
      // new card runs for 40 days, and with less than a whole day left it runs for 30 days from
      // now.
      const int64_t base = MonthCardActive(player) ? static_cast<int64_t>(card.expiry) : now;
      card.expiry = static_cast<uint32_t>(base + kMonthCardDays * kSecondsPerDay);
      break;
    }
    case kFirstRechargePurchase:
      player.State<FirstRecharge>().done = true;
      break;
    case kDailyPurchase:
      Daily<HallQueriesFeature::DailyPackages>(player).bought.push_back(content_id);
      break;
    default:
      break;
  }
  // One point for each whole yuan, the rest dropped: 650 fen adds 6.
  sandbox_.GetLedger().AddVipExp(player, goods.fen / kFenPerYuan);
  Push(player,
       CLPFRechargeSuccessNtf{.content_type = content_type, .content_id = content_id, .items = ToWire(goods.items)});
  Publish(player, Recharged{content_type, content_id, goods.fen});
}

void ShopFeature::PaidOther(int32_t user_id, const CLPFRechargeReq& request) {
  Account* player = sandbox_.GetRoster().Find(user_id);
  const auto other = other_goods_.find(request.content_type);
  if (!player || other == other_goods_.end()) return;
  // The price is asked again at payment time, because it may have dropped to 0 since the request.
  // It must be read before the goods are handed over, which can itself make them unavailable.
  const int64_t fen = other->second.price(*player, request.content_id);
  if (fen <= 0) return;  // bought meanwhile by another payment
  const Items goods = other->second.paid(*player, request.content_id);
  Give(*player, goods);
  sandbox_.GetLedger().AddVipExp(*player, fen / kFenPerYuan);
  Push(*player, CLPFRechargeSuccessNtf{
                    .content_type = request.content_type, .content_id = request.content_id, .items = ToWire(goods)});
  Publish(*player, Recharged{request.content_type, request.content_id, fen});
}

Items ShopFeature::GoodsOf(Account& player, int32_t shop_id, int32_t send_times) {
  const auto shop = TableOf<TShop>().GetRow(shop_id);
  if (!shop) return {};
  // Totals count purchases by either way of paying, so the doubling happens once per shop id. With
  // a count of 100 the first purchase gives 200 and later ones 100. The lookup also inserts a zero
  // total, which then shows up in the buy counts.
  const bool doubled = send_times != 0 && player.State<Bought>().total[shop_id] == 0;
  return {ItemInfo{shop->ItemId, shop->ItemSubId, int64_t{shop->Counts} * (doubled ? 2 : 1)}};
}

std::string ShopFeature::PayString(int32_t pay_mode, const std::string& order_no, int64_t fen) const {
  // The address that a pay page or a scanned code would lead to.
  std::string address = sandbox_.LinkOrigin() + "/pay/" + order_no;
  // Dividing as a double keeps the fraction: 650 fen is 6.5 yuan.
  const std::string yuan = Format("{0}", static_cast<double>(fen) / kFenPerYuan);
  // Each mode gets its own form: a JSON object for WeChat, a query string for Alipay, a nested
  // object with the code's address for the two QR modes, and an account with the order number for
  // the agent. Other modes get the bare address.
  switch (pay_mode) {
    case kWechatPay:
      return ToJson(ValueMap{{"appid", "wxcoral0001"},
                             {"partnerid", "1900000109"},
                             {"prepayid", "wx" + order_no},
                             {"package", "Sign=WXPay"},
                             {"noncestr", order_no},
                             {"timestamp", std::to_string(sandbox_.NowSeconds())},
                             {"sign", "sandbox"}});
    case kAliPay:
      return "out_trade_no=" + order_no + "&total_amount=" + yuan + "&subject=coral";
    case kFirstQrCodePay:
    case kSecondQrCodePay:
      return ToJson(ValueMap{{"data", ValueMap{{"qrcode", address}, {"realprice", yuan}}}});
    case kAgentPay:
      return ToJson(ValueMap{{"content", kServiceAccount}, {"order_no", order_no}});
    default:
      return address;
  }
}

}  // namespace coral::sandbox

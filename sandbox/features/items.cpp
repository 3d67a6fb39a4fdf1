/*
 * Handles the requests that turn items, purchases and codes into something else for the player.
 * Handlers share one shape: look up the table row, check the conditions with Require, take or
 * record what is used up, and then give the result. That order matters, because a failed check has
 * to leave the account as it was. The investments span two paths: callbacks handed to the shop in
 * OnStart record a purchase and a subscription counts spent gold, while the fetch handlers read
 * that same Investments state before paying out. Magic trades likewise share the MagicHolding
 * state with the login extras.
 */
#include "sandbox/features/items.h"

#include <algorithm>

#include "content/tables/global_tables.h"
#include "content/tables/room_tables.h"
#include "content/tables/shop_tables.h"
#include "net/protocol/platform/exchange_cards.h"
#include "net/protocol/platform/investments.h"
#include "net/protocol/platform/trades.h"
#include "net/protocol/room/fishing_hall.h"
#include "sandbox/features/hall_queries.h"
#include "sandbox/features/shop.h"

namespace coral::sandbox {
namespace {

// The error codes, as the texts of the replies' rows read.
constexpr int kNotBought = 1;
// The same number recurs with different meanings in this list, so a code can only be read together
// with the reply that carries it. Pick the constant by request, not by value.
constexpr int kNotReached = 2;
constexpr int kItemAlreadyFetched = 3;
constexpr int kForgeFailed = 1;
constexpr int kTooFewMaterials = 2;
constexpr int kTooFewCrystals = 4;
constexpr int kForgedToTheTop = 5;
constexpr int kCannotForge = 6;
constexpr int kTradeTooFewItems = 1;
constexpr int kNoSuchFactor = 2;
constexpr int kOtherHolding = 3;
constexpr int kTradeBadCount = 4;
constexpr int kTooLittleMagic = 1;
constexpr int kTradeOutBadCount = 2;
constexpr int kTooFewWarheads = 1;
constexpr int kNotAWarhead = 2;
constexpr int kExchangeClosed = 3;
constexpr int kExchangeBadCount = 4;
constexpr int kNoSuchCode = 1;
constexpr int kCodeUsed = 2;

constexpr int32_t kGunInvestment = 5;
constexpr int32_t kCostInvestment = 6;
constexpr int32_t kForged = 1;
constexpr int kItemPercent = 100;
constexpr int8_t kCompose = 1;
constexpr int8_t kDecompose = 2;
constexpr int32_t kWarheadId = 1;
// The item_sub_id range that ExchangeWarheads accepts, both ends included; one step up or down
// this range is one composition or decomposition.
constexpr int32_t kLowestWarhead = 6;
constexpr int32_t kHighestWarhead = 9;
// A failed forge gives one crystal back.
constexpr int32_t kCrystalsBackOnFailure = 1;

using Plan = HallQueriesFeature::Investments;

}  // namespace

ItemsFeature::ItemsFeature(Sandbox& sandbox) : Feature(sandbox) {
  On(&ItemsFeature::FetchGunReward);
  On(&ItemsFeature::FetchCostReward);
  On(&ItemsFeature::Forge);
  On(&ItemsFeature::TradeIn);
  On(&ItemsFeature::TradeOut);
  On(&ItemsFeature::ExchangeWarheads);
  On(&ItemsFeature::Redeem);
  // Gold shot in the rooms is what the spend insurance counts.
  Subscribe<GoldSpent>([](Account& player, const GoldSpent& spent) { player.State<Plan>().gold_spent += spent.gold; });
}

void ItemsFeature::OnStart() {
  ShopFeature& shop = sandbox_.Get<ShopFeature>();
  // A price of 0 is the answer for a tier out of turn or without a row. With max_recharge_id at 2,
  // only tier 3 gets a price; asking for tier 2 again or for tier 4 gives 0.
  shop.Sell(kGunInvestment, {.price = [this](Account& player, int32_t tier) -> int64_t {
                               // Tiers are bought in order, each once.
                               if (tier != player.State<Plan>().max_recharge_id + 1) return 0;
                               const auto row = TableOf<TInvestGunRecharge>().LastWhere(
                                   [tier](const TInvestGunRecharge& recharge) { return recharge.Id == tier; });
                               return row ? row->RMB : 0;
                             },
                             .paid = [this](Account& player, int32_t tier) -> Items {
                               // Moves the sequence on, so the price callback now answers for the
                               // next tier only. It also opens FetchGunReward, which needs a
                               // max_recharge_id above 0.
                               player.State<Plan>().max_recharge_id = tier;
                               const auto row = TableOf<TInvestGunRecharge>().LastWhere(
                                   [tier](const TInvestGunRecharge& recharge) { return recharge.Id == tier; });
                               return row ? row->Rewards : Items{};
                             }});
  // This investment has no tiers, so the second argument is ignored. The cost_recharged flag set
  // by the paid callback makes the price 0 from then on, which keeps it a single purchase.
  shop.Sell(kCostInvestment, {.price = [this](Account& player, int32_t) -> int64_t {
                                const auto global = TableOf<TGlobal>().GetRow(1);
                                return player.State<Plan>().cost_recharged || !global ? 0
                                                                                      : global->InvestCostRechargePrice;
                              },
                              .paid = [this](Account& player, int32_t) -> Items {
                                player.State<Plan>().cost_recharged = true;
                                const auto global = TableOf<TGlobal>().GetRow(1);
                                return global ? global->InvestCostRechargeRewards : Items{};
                              }});
}

void ItemsFeature::AddLoginExtras(Account& player, ValueMap& extras) {
  // With no magic left the stored holding is stale, since TradeOut does not clear it. Returning
  // here leaves the zeros that the login has already put under these names.
  if (player.magic <= 0) return;
  const MagicHolding& holding = player.State<MagicHolding>();
  Put(extras, "magic_item_id", holding.item.id);
  Put(extras, "magic_item_sub_id", holding.item.sub_id);
  Put(extras, "magic_factor", holding.factor);
}

// A reward is open once any tier has been bought and the player's best gun value has reached the
// row's Id. The row is dereferenced after the first check, so this relies on Require not returning
// when it fails.
CLPFInvestGunFetchRewardAck ItemsFeature::FetchGunReward(Account& player, const CLPFInvestGunFetchRewardReq& request) {
  const auto row = TableOf<TInvestGunReward>().LastWhere(
      [&](const TInvestGunReward& reward) { return reward.Id == request.gun_value; });
  Require(row != nullptr, kNotReached);
  Plan& plan = player.State<Plan>();
  Require(plan.max_recharge_id > 0, kNotBought);
  Require(player.max_gun_value >= row->Id, kNotReached);
  Require(!Holds(plan.gun_rewards, row->Id), kItemAlreadyFetched);
  // The Id is recorded before the items are given, and the Holds check above reads this list, so
  // each reward is paid once.
  plan.gun_rewards.push_back(row->Id);
  Give(player, row->Rewards);
  return {.items = ToWire(row->Rewards)};
}

CLPFInvestCostFetchRewardAck ItemsFeature::FetchCostReward(Account& player,
                                                           const CLPFInvestCostFetchRewardReq& request) {
  const auto row = TableOf<TInvestCostReward>().LastWhere(
      [&](const TInvestCostReward& reward) { return reward.Id == request.reward_id; });
  Require(row != nullptr, kNotReached);
  Plan& plan = player.State<Plan>();
  Require(plan.cost_recharged, kNotBought);
  // gold_spent grows with every GoldSpent event, whether or not the investment has been bought, so
  // gold shot before the purchase counts towards the threshold too.
  Require(plan.gold_spent >= row->NeedCurrencyCost, kNotReached);
  Require(!Holds(plan.cost_rewards, row->Id), kItemAlreadyFetched);
  plan.cost_rewards.push_back(row->Id);
  Give(player, {row->Rewards});
  return {.items = ToWire(Items{row->Rewards})};
}

kxproto::CLFMGunForgeAck ItemsFeature::Forge(Account& player, const kxproto::CLFMGunForgeReq& request) {
  const auto& steps = TableOf<TFishGunForge>();
  // The player's position in the forge is not stored; it is found from max_gun_value. The next
  // step is the row whose Id is one higher, so the table needs consecutive Ids, and a gap would
  // read as the top.
  const auto current =
      steps.FirstWhere([&](const TFishGunForge& step) { return step.GunValue == player.max_gun_value; });
  Require(current != nullptr, kCannotForge);
  const auto next = steps.FirstWhere([&](const TFishGunForge& step) { return step.Id == current->Id + 1; });
  Require(next != nullptr, kForgedToTheTop);
  Require(next->UpgradeJudge == kForged, kCannotForge);
  const auto fishing = TableOf<TFishGlobal>().GetRow(1);
  Require(fishing != nullptr, kCannotForge);
  const bool certain = request.use_crystal != 0;
  // Checked apart from the Take below, so that missing crystals and missing materials give
  // different codes. The crystals are still only taken together with the materials, as one price.
  Require(!certain || player.Count(fishing->ForgeSuccessNeed.Key()) >= fishing->ForgeSuccessNeed.ItemCount,
          kTooFewCrystals);
  Items price = next->ItemNeed;
  if (certain) price.push_back(fishing->ForgeSuccessNeed);
  Require(Take(player, price), kTooFewMaterials);
  // Reached after the price is taken, so a failure costs the materials. At 50 percent a draw of 49
  // succeeds and a draw of 50 fails; with the crystal no draw is made. The failure is returned as
  // a filled reply, not raised through Require, because it has to report the crystal given back.
  if (!certain && sandbox_.GetRandom().Range(0, kItemPercent) >= forge_success_percent) {
    const ItemKey crystal = fishing->ForgeSuccessNeed.Key();
    Give(player, {ItemInfo::Of(crystal, kCrystalsBackOnFailure)});
    return {.errcode = kForgeFailed,
            .crystal_id = crystal.id,
            .crystal_sub_id = crystal.sub_id,
            .crystal_count = kCrystalsBackOnFailure};
  }
  player.max_gun_value = next->GunValue;
  // The reply carries the gold, which the client adds itself.
  Give(player, {ItemInfo::Of(kGoldItem, next->CoinGet)}, Notify::No);
  // Published after max_gun_value is raised, so a subscriber that looks at the account sees the
  // new value.
  Publish(player, GunUnlocked{next->GunValue});
  return {.max_gun_value = next->GunValue, .currency_delta = next->CoinGet};
}

CLPFMagicTradeInAck ItemsFeature::TradeIn(Account& player, const CLPFMagicTradeInReq& request) {
  const ItemKey item{request.item_id, request.item_sub_id};
  const auto trade = TableOf<TMagicTradeItems>().FirstWhere(
      [&](const TMagicTradeItems& row) { return row.ItemId == item.id && row.ItemSubId == item.sub_id; });
  Require(trade != nullptr && std::ranges::find(trade->SupportFactors, request.factor) != trade->SupportFactors.end(),
          kNoSuchFactor);
  Require(request.item_count > 0, kTradeBadCount);
  MagicHolding& holding = player.State<MagicHolding>();
  // Magic is one number with one item and factor behind it, so while some is held only the same
  // pair may add to it. Mixing pairs would leave TradeOut unable to tell what the value is worth.
  // At zero the pair is free to change.
  Require(player.magic <= 0 || (holding.item == item && holding.factor == request.factor), kOtherHolding);
  Require(Take(player, {ItemInfo::Of(item, request.item_count)}), kTradeTooFewItems);
  holding = {item, request.factor};
  // Three items at factor 100 add 300 magic.
  sandbox_.GetLedger().Add(player, Resource::Magic, request.item_count * request.factor);
  return {.latest_magic_value = player.magic};
}

CLPFMagicTradeOutAck ItemsFeature::TradeOut(Account& player, const CLPFMagicTradeOutReq& request) {
  const MagicHolding& holding = player.State<MagicHolding>();
  Require(request.item_count > 0, kTradeOutBadCount);
  // The factor is tested first because it is 0 before the first trade, and the division would then
  // be by zero. The division rounds down: 250 magic at factor 100 allows two items, and the
  // remaining 50 stays as magic.
  Require(holding.factor > 0 && request.item_count <= player.magic / holding.factor, kTooLittleMagic);
  sandbox_.GetLedger().Add(player, Resource::Magic, -request.item_count * holding.factor);
  Give(player, {ItemInfo::Of(holding.item, request.item_count)});
  return {.latest_magic_value = player.magic};
}

CLPFWarheadExchangeAck ItemsFeature::ExchangeWarheads(Account& player, const CLPFWarheadExchangeReq& request) {
  const auto global = TableOf<TGlobal>().GetRow(1);
  Require(global != nullptr && global->WarheadExchangeSwitch == 1 && global->WarheadExchangeFactor > 0,
          kExchangeClosed);
  const int64_t factor = global->WarheadExchangeFactor;
  const bool compose = request.action == kCompose;
  Require(compose || request.action == kDecompose, kNotAWarhead);
  // The bounds shift with the direction so that the result stays in range: composing accepts sub
  // ids 6 to 8 and decomposing 7 to 9.
  Require(request.item_id == kWarheadId && request.item_sub_id >= kLowestWarhead + (compose ? 0 : 1) &&
              request.item_sub_id <= kHighestWarhead - (compose ? 1 : 0),
          kNotAWarhead);
  // Composing needs a whole multiple of the factor, otherwise the division below would drop the
  // remainder after it had been taken. Decomposing multiplies, so any positive count will do.
  Require(request.item_count > 0 && (!compose || request.item_count % factor == 0), kExchangeBadCount);
  Require(Take(player, {ItemInfo{request.item_id, request.item_sub_id, request.item_count}}), kTooFewWarheads);
  // With a factor of 10, composing 30 of sub id 6 makes 3 of sub id 7, and decomposing those 3
  // makes 30 of sub id 6 again.
  const ItemInfo made{request.item_id, request.item_sub_id + (compose ? 1 : -1),
                      compose ? request.item_count / factor : request.item_count * factor};
  Give(player, {made});
  return {.item_id = made.ItemID, .item_sub_id = made.ItemSubID, .item_count = made.ItemCount};
}

CLPFCdkeyFetchRewardAck ItemsFeature::Redeem(Account& player, const CLPFCdkeyFetchRewardReq& request) {
  const auto code = codes.find(request.code);
  Require(code != codes.end(), kNoSuchCode);
  // The insert both tests and marks: second is false if this player already has the code. It comes
  // after the lookup, so unknown codes are not recorded. The shared codes map is left alone, and
  // other players can still use the code.
  Require(player.State<Redeemed>().codes.insert(request.code).second, kCodeUsed);
  Give(player, code->second);
  return {.items = ToWire(code->second)};
}

}  // namespace coral::sandbox

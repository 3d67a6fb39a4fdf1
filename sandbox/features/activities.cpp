/*
 * Runs the golden pig from hammer pieces to smash to repeated searches, and spins the VIP wheel.
 * Smash opens a run in the player's state, Search goes on only within an open run, and a failed
 * search breaks the pig, which bars both. The pig and the daily records are types of
 * HallQueriesFeature kept in the account. Require throws, so nothing after a failed check is
 * carried out.
 */
#include "sandbox/features/activities.h"

#include "content/tables/global_tables.h"
#include "content/tables/progress_tables.h"
#include "sandbox/features/hall_queries.h"

namespace coral::sandbox {
namespace {

constexpr int kActivityAlreadyFetched = 1;
constexpr int kTooFewPieces = 1;
constexpr int kPigBroken = 2;
constexpr int kNotSmashed = 1;
constexpr int kNothingFound = 2;
constexpr int kSearchesUsedUp = 3;
constexpr int kNoSpinsLeft = 1;
constexpr int kActivityTooPoor = 2;
constexpr int kActivityVipTooLow = 3;
// A run is the first pig and at most this many found ones.
constexpr int32_t kMostSearches = 4;
// Each found pig holds this many times the last one's gold.
constexpr int32_t kFoundPigFactor = 2;
constexpr int kPercent = 100;

using Pig = HallQueriesFeature::GoldenPig;
using Run = ActivitiesFeature::PigRun;

}  // namespace

ActivitiesFeature::ActivitiesFeature(Sandbox& sandbox) : Feature(sandbox) {
  On(&ActivitiesFeature::FetchHammer);
  On(&ActivitiesFeature::Smash);
  On(&ActivitiesFeature::Search);
  On(&ActivitiesFeature::Spin);
}

void ActivitiesFeature::OnLogin(Session& session) {
  Pig& pig = session.Player().State<Pig>();
  // No gold and not broken means a new pig. A broken one is left as it is, so logging in again
  // does not refill it.
  if (pig.welfare == 0 && !pig.broken) pig.welfare = kFirstPigGold;
}

CLPFWelfarePigFetchMaterialAck ActivitiesFeature::FetchHammer(Account& player, const CLPFWelfarePigFetchMaterialReq&) {
  auto& today = Daily<HallQueriesFeature::PigToday>(player);
  Require(!today.fetched, kActivityAlreadyFetched);
  const auto global = TableOf<TGlobal>().GetRow(1);
  Require(global != nullptr, kActivityAlreadyFetched);
  // Marked only once both checks have passed, so a refused request does not use up the day's
  // pieces.
  today.fetched = true;
  const ItemInfo pieces = ItemInfo::Of(global->WelfarePigBrokenNeedItem.Key(), kDailyHammerPieces);
  Give(player, {pieces});
  return {.item = ToWire(Items{pieces}).front()};
}

CLPFWelfarePigBrokenAck ActivitiesFeature::Smash(Account& player, const CLPFWelfarePigBrokenReq&) {
  Pig& pig = player.State<Pig>();
  Run& run = player.State<Run>();
  Require(!pig.broken && pig.welfare > 0, kPigBroken);
  const auto global = TableOf<TGlobal>().GetRow(1);
  Require(global != nullptr, kTooFewPieces);
  // Take is both the last check and the payment, so it has to follow the others: a refusal above
  // costs no pieces.
  Require(Take(player, {global->WelfarePigBrokenNeedItem}), kTooFewPieces);
  const int64_t gold = pig.welfare;
  Give(player, {ItemInfo::Of(kGoldItem, gold)});
  run = Run{.searches = 0, .smashed = true};
  return {.currency_delta = gold};
}

CLPFWelfarePigSearchAck ActivitiesFeature::Search(Account& player, const CLPFWelfarePigSearchReq&) {
  Pig& pig = player.State<Pig>();
  Run& run = player.State<Run>();
  Require(run.smashed && !pig.broken, kNotSmashed);
  Require(run.searches < kMostSearches, kSearchesUsedUp);
  // A roll at or above the percentage fails. At 50, a roll of 49 finds a pig and a roll of 50 does
  // not; at 0 every roll fails.
  if (sandbox_.GetRandom().Range(0, kPercent) >= search_found_percent) {
    // Must be stored before the refusal, because Require throws and the lines below it are not
    // reached.
    pig.broken = true;
    Require(false, kNothingFound);
  }
  // The found pig is smashed on the spot: its gold is paid with the reply.
  ++run.searches;
  // The raised amount stays in the pig, so the finds build on each other: from 20,000 gold, four
  // of them pay 40,000, 80,000, 160,000 and 320,000.
  pig.welfare *= kFoundPigFactor;
  Give(player, {ItemInfo::Of(kGoldItem, pig.welfare)});
  return {.currency_delta = pig.welfare};
}

CLPFActVipWheelAck ActivitiesFeature::Spin(Account& player, const CLPFActVipWheelReq&) {
  auto& wheel = Daily<HallQueriesFeature::VipWheel>(player);
  Require(player.vip_level > 0, kActivityVipTooLow);
  Require(wheel.used < HallQueriesFeature::VipWheelSpins(player.vip_level), kNoSpinsLeft);
  const auto& rows = TableOf<TVipWheel>().Rows();
  const auto global = TableOf<TGlobal>().GetRow(1);
  Require(!rows.empty() && global != nullptr, kNoSpinsLeft);
  const auto& row = *rows[sandbox_.GetRandom().Range(0, static_cast<int>(rows.size()))];
  // Paid after the other checks and before the spin is counted, so a player with too few diamonds
  // does not lose a spin.
  Require(Take(player, {ItemInfo::Of(kDiamondItem, global->VipWheelCost)}), kActivityTooPoor);
  ++wheel.used;
  Give(player, {row.Item});
  return {.reward_id = row.Id, .items = ToWire(Items{row.Item})};
}

}  // namespace coral::sandbox

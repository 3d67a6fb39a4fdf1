/*
 * Handles what a player does in a fishing room besides shooting: using and buying items, setting
 * the multiple hit, unlocking guns and asking for the integral gained. Its per-account Seat state
 * holds cooldowns, the chosen rate, the bonus pool and the integral at entry, and is reached
 * through SeatOf, which fills in the default rate. OnStart registers it with the fishing room,
 * whose OnEnter call sets the starting point for IntegralGain. Each FishCaught event feeds both
 * the bonus pool and the integral.
 */
#include "sandbox/features/room_extras.h"

#include <algorithm>
#include <limits>

#include "content/tables/fish_tables.h"
#include "content/tables/item_table.h"
#include "content/tables/room_tables.h"
#include "net/protocol/platform/items.h"
#include "net/protocol/room/entry.h"
#include "net/protocol/room/fish.h"
#include "net/protocol/room/seat.h"
#include "sandbox/features/fishing_room.h"
#include "sandbox/roster.h"

namespace coral::sandbox {
namespace {

using namespace kxproto;

// Refusal codes are counted per reply, so the same number means different things in different
// groups.
constexpr int kExtrasNotInRoom = 1;
// Item use.
constexpr int kNoSuchItem = 2;
// The client passes over this one in silence: an automatic use that came too soon.
constexpr int kCoolingDown = 3;
constexpr int kTooFewHeld = 4;
// Item purchase.
constexpr int kNotForSale = 1;
constexpr int kVipTooLowToBuy = 2;
constexpr int kTooPoorToBuy = 3;
// Multiple hits.
constexpr int kNoSuchRate = 1;
constexpr int kVipTooLowForRate = 2;
// Gun unlock.
constexpr int kLastGun = 1;
constexpr int kForgedOnly = 2;
constexpr int kTooFewDiamonds = 3;

constexpr int32_t kForDiamonds = 1;
constexpr int32_t kForGold = 2;
constexpr int32_t kUnlockedByDiamonds = 0;
// A freeze stops every fish's clock; the reason tells the client to draw the fish frozen.
constexpr int32_t kStopped = 0;
constexpr int32_t kFrozenReason = 1;

}  // namespace

RoomExtrasFeature::RoomExtrasFeature(Sandbox& sandbox) : Feature(sandbox) {
  On(&RoomExtrasFeature::UseItem);
  On(&RoomExtrasFeature::BuyItem);
  On(&RoomExtrasFeature::ChangeMultipleHit);
  On(&RoomExtrasFeature::UnlockGun);
  On(&RoomExtrasFeature::IntegralGain);
  Subscribe<FishCaught>([this](Account& player, const FishCaught& caught) {
    FillPool(player, caught.fish_config_id, caught.gold);
    EarnIntegral(player, caught);
  });
}

RoomExtrasFeature::Seat& RoomExtrasFeature::SeatOf(Account& player) {
  Seat& seat = player.State<Seat>();
  const auto& rates = TableOf<TFishMultipleHit>().Rows();
  // Zero means no rate chosen yet; the first table row is then the default. With an empty table it
  // stays zero.
  if (seat.multiple_hit == 0 && !rates.empty()) seat.multiple_hit = rates.front()->MultipleHit;
  return seat;
}

void RoomExtrasFeature::OnStart() { sandbox_.Get<FishingRoomFeature>().AddRules(*this); }

void RoomExtrasFeature::OnEnter(Account& player, const FishingRoomFeature::Room&, CLFREnterGameWithPasswordAck&) {
  // Recorded anew at each entry, so the gain covers the current stay alone.
  SeatOf(player).integral_at_entry = player.integral;
}

CLPFItemUseAck RoomExtrasFeature::UseItem(Account& player, const CLPFItemUseReq& request) {
  FishingRoomFeature& rooms = sandbox_.Get<FishingRoomFeature>();
  FishingRoomFeature::Room* room = rooms.RoomOf(player);
  Require(room != nullptr, kExtrasNotInRoom);
  const ItemKey key{request.item.item_id, request.item.item_sub_id};
  const auto row = TableOf<TItem>().GetRow(key.id, key.sub_id);
  Require(row != nullptr && request.item.item_count > 0, kNoSuchItem);
  Seat& seat = SeatOf(player);
  const int64_t now = sandbox_.NowMs();
  // Cooldowns are kept per item key. An item not used before has an entry of 0, so its first use
  // passes.
  Require(now >= seat.cool_until[key], kCoolingDown);
  // Comes after the cooldown check, so a use that is too early costs nothing, and before the
  // cooldown is set, so a player who holds too few does not start one.
  Require(Take(player, {ItemInfo::Of(key, request.item.item_count)}), kTooFewHeld);
  seat.cool_until[key] = now + row->Cd;
  Publish(player, ItemUsed{ItemInfo::Of(key, request.item.item_count)});
  if (row->Effect == EnumItemEffectType::Frozen && !row->EffectParam.empty()) {
    Freeze(*room, now, row->EffectParam.front());
  }
  // The player has a room at this point, so the search finds their seat, and its position in the
  // array is the seat id.
  const auto at = std::ranges::find(room->seats, &player, &FishingRoomFeature::Seat::player);
  const auto seat_id = static_cast<int32_t>(at - room->seats.begin());
  const CLFRSeatItemUsedNtf notice{
      .seat_id = seat_id,
      .item = {.item_id = key.id, .item_sub_id = key.sub_id, .item_count = request.item.item_count}};
  for (const FishingRoomFeature::Seat& other : room->seats) {
    // Robot and empty seats have no player to push to, the user gets the reply instead, and
    // players who are not ready are passed over.
    if (other.player && other.player != &player && other.ready) Push(*other.player, notice);
  }
  return {};
}

// Stops the fish that are in the room now; those that swim in later move normally.
void RoomExtrasFeature::Freeze(FishingRoomFeature::Room& room, int64_t now_ms, int32_t duration_ms) {
  if (duration_ms <= 0) return;
  FishingRoomFeature& rooms = sandbox_.Get<FishingRoomFeature>();
  const CLFRFishTimeRateInfo stop{.time = static_cast<uint64_t>(now_ms),
                                  .duration = static_cast<uint64_t>(duration_ms),
                                  .rate = kStopped,
                                  .reason = kFrozenReason};
  for (auto& [id, fish] : room.fish) {
    // Freezes add up: two of 5000 ms hold a fish for 10000 ms. This and the notice below happen
    // even when the list of rates is full.
    fish.held_ms += duration_ms;
    // Kept for whoever sits down meanwhile, as far as the appearance has room for it.
    if (fish.info.rates.size() < static_cast<size_t>(CLFRFishAppearInfo::kRatesMaxLength)) {
      fish.info.rates.push_back(stop);
      // The length travels beside the list and must be updated with it.
      fish.info.rate_len = static_cast<int32_t>(fish.info.rates.size());
    }
    rooms.Tell(room, CLFRFishTimeRateChangeNtf{.fish_id = id, .rate = stop});
  }
}

CLPFItemBuyAck RoomExtrasFeature::BuyItem(Account& player, const CLPFItemBuyReq& request) {
  const ItemKey key{request.item.item_id, request.item.item_sub_id};
  const auto row = TableOf<TItem>().GetRow(key.id, key.sub_id);
  const int64_t count = request.item.item_count;
  // Also shuts out items whose price is in neither diamonds nor gold, so the choice of money below
  // has just two cases.
  Require(row != nullptr && count > 0 && (row->PriceType == kForDiamonds || row->PriceType == kForGold), kNotForSale);
  Require(player.vip_level >= row->MinVipLevelForPurchase, kVipTooLowToBuy);
  const ItemKey money = row->PriceType == kForDiamonds ? kDiamondItem : kGoldItem;
  // Three items at a unit price of 20 cost 60. Payment comes first, so a player who is too poor
  // gets nothing.
  Require(Take(player, {ItemInfo::Of(money, static_cast<int64_t>(row->UnitPrice) * count)}), kTooPoorToBuy);
  Give(player, {ItemInfo::Of(key, count)});
  return {.item = request.item};
}

CLFRMultipleHitChangeAck RoomExtrasFeature::ChangeMultipleHit(Account& player,
                                                              const CLFRMultipleHitChangeReq& request) {
  const auto& rows = TableOf<TFishMultipleHit>().Rows();
  // The value must match a table row exactly; there is no rounding to the nearest rate.
  const auto row = std::ranges::find(rows, request.value, [](const auto& r) { return r->MultipleHit; });
  Require(row != rows.end(), kNoSuchRate);
  Require(player.vip_level >= (*row)->VipLevelNeed, kVipTooLowForRate);
  SeatOf(player).multiple_hit = request.value;
  return {.value = request.value};
}

// The next step of the gun ladder, for its diamonds; it pays coins of its own. The reply carries both changes.
CLFRGunUnlockAck RoomExtrasFeature::UnlockGun(Account& player, const CLFRGunUnlockReq&) {
  const auto& ladder = TableOf<TFishGunForge>().Rows();
  // Takes the first row above the current gun, so the table must be in rising order. With rows
  // 100, 200 and 500 and a gun of 200, the next step is 500.
  const auto next = std::ranges::find_if(ladder, [&](const auto& row) { return row->GunValue > player.max_gun_value; });
  Require(next != ladder.end(), kLastGun);
  const TFishGunForge& row = **next;
  // Tested before the diamonds are taken, so a step that needs forging costs nothing here.
  Require(row.UpgradeJudge == kUnlockedByDiamonds, kForgedOnly);
  Require(Take(player, {ItemInfo::Of(kDiamondItem, row.DiamondNeed)}, Notify::No), kTooFewDiamonds);
  Give(player, {ItemInfo::Of(kGoldItem, row.CoinGet)}, Notify::No);
  // Set before the event goes out, so its subscribers already find the new gun on the account.
  player.max_gun_value = row.GunValue;
  Publish(player, GunUnlocked{row.GunValue});
  return {.max_gun_value = row.GunValue, .diamond_delta = -row.DiamondNeed, .currency_delta = row.CoinGet};
}

CLFRIntegralGainQueryAck RoomExtrasFeature::IntegralGain(Account& player, const CLFRIntegralGainQueryReq&) {
  Require(sandbox_.Get<FishingRoomFeature>().RoomOf(player) != nullptr, kExtrasNotInRoom);
  // A plain difference: 1000 at entry and 1250 now give 250. Integral spent during the stay lowers
  // it.
  return {.gain_integral = player.integral - SeatOf(player).integral_at_entry};
}

void RoomExtrasFeature::EarnIntegral(Account& player, const FishCaught& caught) {
  const FishingRoomFeature::Room* room = sandbox_.Get<FishingRoomFeature>().RoomOf(player);
  // A player without a room yields a null row, so the one test below covers both cases.
  const auto row = room ? TableOf<TFishRoom>().GetRow(room->config_id) : nullptr;
  if (!row || (row->Type != EnumFishingRoomType::Common && row->Type != EnumFishingRoomType::Energy)) return;
  // Dividing the maximum tests for overflow without causing it; a win too large to multiply earns
  // nothing.
  if (caught.gold <= 0 || caught.gold > std::numeric_limits<int64_t>::max() / kIntegralPerGoldWon) return;
  Give(player, {ItemInfo::Of(kIntegralItem, caught.gold * kIntegralPerGoldWon)});
}

// Bonus fish fill the player's pool and count towards a free draw.
void RoomExtrasFeature::FillPool(Account& player, int32_t fish_config_id, int64_t gold) {
  const auto row = TableOf<TFish>().GetRow(fish_config_id);
  if (!row || row->PicType != EnumFishPicType::Bonus) return;
  Seat& seat = SeatOf(player);
  // The fraction is dropped: at a share of 0.01, a catch of 250 gold would add 2. The count below
  // rises even if nothing was added.
  seat.bonus_pool += static_cast<int64_t>(static_cast<double>(gold) * kPoolShare);
  ++seat.bonus_count;
  // After the hit's reply, which tells of the catch first.
  sandbox_.After(0, [this, user_id = player.user_id] {
    if (Account* account = sandbox_.GetRoster().Find(user_id)) {
      const Seat& now = SeatOf(*account);
      Push(*account, CLFRBonusPoolChangedNtf{.bonus_pool = now.bonus_pool, .bonus_count = now.bonus_count});
    }
  });
}

}  // namespace coral::sandbox

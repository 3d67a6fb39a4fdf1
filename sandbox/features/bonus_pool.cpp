/*
 * Trades a player's caught bonus fish and pool gold for one random prize. Both numbers live in the
 * Seat state of RoomExtrasFeature; Draw checks them, gives the prize and sets them back to zero,
 * while Set writes them directly. A refusal throws before the prize is given, so the pool stays as
 * it was.
 */
#include "sandbox/features/bonus_pool.h"

#include "content/tables/global_tables.h"
#include "content/tables/room_tables.h"
#include "sandbox/features/room_extras.h"
#include "sandbox/sandbox.h"

namespace coral::sandbox {
namespace {

using namespace kxproto;

constexpr int kTooFewFish = 1;
constexpr int kPoolTooLow = 2;
constexpr int kNoPrizes = 3;

}  // namespace

BonusPoolFeature::BonusPoolFeature(Sandbox& sandbox) : Feature(sandbox) { On(&BonusPoolFeature::Draw); }

void BonusPoolFeature::Set(Account& player, int64_t gold, int32_t fish) {
  auto& seat = player.State<RoomExtrasFeature::Seat>();
  seat.bonus_pool = gold;
  seat.bonus_count = fish;
  Push(player, CLFRBonusPoolChangedNtf{.bonus_pool = gold, .bonus_count = fish});
}

CLFRBonusWheelAck BonusPoolFeature::Draw(Account& player, const CLFRBonusWheelReq&) {
  auto& pool = player.State<RoomExtrasFeature::Seat>();
  const auto global = TableOf<TFishGlobal>().GetRow(1);
  Require(global && pool.bonus_count >= global->BonusNeedFishCount, kTooFewFish);
  int32_t level = 0;
  // The last row that the pool covers wins, so the rows need to come in rising order of
  // NeedBonusPool. With needs of 100, 500 and 1,000, a pool of 700 gets the second row's level,
  // and a pool of 50 stays at 0 and is refused.
  for (const auto& row : TableOf<TFishBonusLevel>().Rows()) {
    if (row->NeedBonusPool <= pool.bonus_pool) level = row->Id;
  }
  Require(level > 0, kPoolTooLow);
  const auto prizes = TableOf<TFishBonusReward>().GetSubRows(level);
  Require(!prizes.empty(), kNoPrizes);
  const ItemInfo prize =
      prizes[static_cast<size_t>(sandbox_.GetRandom().Range(0, static_cast<int>(prizes.size())))]->Item;
  // The client credits the gold and diamonds of the reply itself; anything else comes with its notice.
  const ItemKey key{prize.ItemID, prize.ItemSubID};
  Give(player, {prize}, key == kGoldItem || key == kDiamondItem ? Notify::No : Notify::Yes);
  pool.bonus_pool = 0;
  pool.bonus_count = 0;
  return {.item = {.item_id = prize.ItemID, .item_sub_id = prize.ItemSubID, .item_count = prize.ItemCount}};
}

}  // namespace coral::sandbox

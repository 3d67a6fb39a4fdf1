/*
 * Two requests share one Locked record in the player's state: Lock checks the request, spends the
 * warheads and arms the record, and Boom empties it and settles. Boom takes the fish, the item and
 * the count from that record and nothing from its own request, so the payment rests on what was
 * spent. Both look up the room first, and its fish list decides at the blast whether there is
 * still something to pay for.
 */
#include "sandbox/features/warheads.h"

#include "content/tables/fish_tables.h"
#include "content/tables/item_table.h"
#include "net/protocol/room/fish.h"
#include "sandbox/sandbox.h"

namespace coral::sandbox {
namespace {

using namespace kxproto;

constexpr int kWarheadNotInRoom = 1;
constexpr int kComposeNotAWarhead = 2;
constexpr int kTooFew = 3;
constexpr int kNoSuchFish = 4;
constexpr int kNothingLocked = 5;
constexpr int32_t kWarheadEffect = 6;
// The fish shows its coin value as it goes.
constexpr int32_t kRemovedByWarhead = 2;

}  // namespace

WarheadsFeature::WarheadsFeature(Sandbox& sandbox) : Feature(sandbox) {
  On(&WarheadsFeature::Lock);
  On(&WarheadsFeature::Boom);
}

void WarheadsFeature::OnStart() { rooms_ = &sandbox_.Get<FishingRoomFeature>(); }

// The checks on room, item, count and fish all come before Take, so a lock refused by one of them
// costs no warheads.
CLFRWarheadLockAck WarheadsFeature::Lock(Account& player, const CLFRWarheadLockReq& request) {
  FishingRoomFeature::Room* room = rooms_->RoomOf(player);
  Require(room != nullptr, kWarheadNotInRoom);
  const auto item = TableOf<TItem>().GetRow(request.item_id, request.item_sub_id);
  // An item without an effect parameter is refused here because Boom reads the first parameter as
  // the worth of one warhead.
  Require(item && static_cast<int32_t>(item->Effect) == kWarheadEffect && !item->EffectParam.empty(),
          kComposeNotAWarhead);
  Require(request.item_count >= 1, kTooFew);
  const auto fish = room->fish.find(request.fish_id);
  // An unknown fish id gives a null row, so a fish that is gone and one that warheads can't remove
  // get the same refusal.
  const auto row = fish == room->fish.end() ? nullptr : TableOf<TFish>().GetRow(fish->second.info.config_id);
  Require(row && row->WarheadRemove == 1, kNoSuchFish);
  const ItemInfo spent{request.item_id, request.item_sub_id, request.item_count};
  Require(Take(player, {spent}), kTooFew);
  player.State<Locked>() = {.armed = true, .fish_id = request.fish_id, .item = spent};
  rooms_->Tell(*room,
               CLFRWarheadLockNtf{.seat_id = rooms_->SeatOf(player),
                                  .item_id = request.item_id,
                                  .item_sub_id = request.item_sub_id,
                                  .item_count = request.item_count,
                                  .fish_id = request.fish_id},
               rooms_->SeatOf(player));
  return {};
}

CLFRWarheadBoomAck WarheadsFeature::Boom(Account& player, const CLFRWarheadBoomReq&) {
  FishingRoomFeature::Room* room = rooms_->RoomOf(player);
  Require(room != nullptr, kWarheadNotInRoom);
  // The record is emptied as it is read, so a second blast finds nothing armed and isn't paid
  // again. The room check stands before this, so a request from outside a room leaves the lock as
  // it was.
  const Locked locked = std::exchange(player.State<Locked>(), {});
  Require(locked.armed, kNothingLocked);
  const auto item = TableOf<TItem>().GetRow(locked.item.ItemID, locked.item.ItemSubID);
  // With a first parameter of 500 and 3 warheads the worth is 1500; it is 0 if the item's row
  // can't be found.
  const int64_t worth = item && !item->EffectParam.empty() ? item->EffectParam.front() * locked.item.ItemCount : 0;
  const int32_t seat = rooms_->SeatOf(player);
  // The fish may have swum off or been caught since the lock; the warheads are spent all the same.
  if (room->fish.erase(locked.fish_id) == 0) return {};
  Give(player, {ItemInfo::Of(kGoldItem, worth)}, Notify::No);
  rooms_->Tell(*room, CLFRWarheadBoomNtf{.seat_id = seat,
                                         .item_id = locked.item.ItemID,
                                         .item_sub_id = locked.item.ItemSubID,
                                         .item_count = static_cast<int32_t>(locked.item.ItemCount),
                                         .fish_id = locked.fish_id,
                                         .boom_result = 1});
  rooms_->Tell(*room, CLFRFishRemoveNtf{
                          .seat_id = seat, .fish_ids = {locked.fish_id}, .reason = kRemovedByWarhead, .delta = worth});
  return {};
}

}  // namespace coral::sandbox

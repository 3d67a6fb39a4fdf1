// The fish and bullet registries of the room.
#include <algorithm>
#include <unordered_set>

#include "base/log.h"
#include "content/tables/fish_tables.h"
#include "net/protocol/room/fish.h"
#include "room/model/bullet_events.h"
#include "room/model/fish_events.h"
#include "room/model/fishing_room_module.h"
#include "room/model/room_outside.h"

namespace coral {

using namespace kxproto;

namespace {

// Keeps the room's fish and bullets by id and turns their changes into events. An announced fish
// waits in appear_ and appear_by_id_ until the step's BirthFish moves it to fish_, so removals by
// id go through DropQueued first and drop a waiting fish without an event. Functional kills wait
// in delayed_kills_ until RunDelayedKills has counted their delay down. A bullet is in bullets_
// under its present id or in the waiting list, and AcceptNewBulletInfo serves both, sending the
// hits that were stored on it.
constexpr int32_t kHornBoss = 1;
constexpr int32_t kWheelKill = 5;

bool IsHornBoss(int32_t config_id) {
  const auto row = TFishHelper::GetRow(config_id);
  return row && row->TheOne == kHornBoss;
}

}  // namespace

void FishingRoomModule::AddFish(const CLFRFishAppearInfo& info) {
  auto fish = std::make_shared<RoomFish>(info.fish_id, info.config_id);
  const auto row = TFishHelper::GetRow(info.config_id);
  if (!row) {
    log::Error("鱼 {0} 的配置 {1} 不存在，不出生", info.fish_id, info.config_id);
    return;
  }
  fish->view_floor = row->ViewFloor;
  fish->path_id = info.path_id;
  if (!fish->AddPath(info.path_id, info.start_time, info.stop_time, info.offset_x, info.offset_y, paths_,
                     seats_->IsServerSeatNegative())) {
    log::Error("鱼 {0} 的路径 {1} 不存在，不出生", info.fish_id, info.path_id);
    return;
  }
  fish->is_multiple_group = info.is_multiple_group == 1;
  for (const CLFRFishTimeRateInfo& rate : info.rates)
    fish->AddTimeRate(rate.time, rate.duration, rate.rate, rate.reason);
  // The list and the id index must hold the same fish. A repeated id is not refused: both wait,
  // and at birth the later one ends the live one before it.
  appear_.push_back(fish);
  appear_by_id_.emplace(fish->fish_id, fish);
  appear_dirty_ = true;
}

void FishingRoomModule::AddTimeRateToNotBornFish(int32_t fish_id, uint64_t real_time, uint64_t duration, int32_t rate,
                                                 int32_t reason) {
  const auto found = appear_by_id_.find(fish_id);
  if (found == appear_by_id_.end()) return;
  found->second->AddTimeRate(real_time, duration, rate, reason);
  // BirthFish stops at the first fish that is not yet due, so a stale order would hold back due
  // fish behind it.
  appear_dirty_ = true;
}

RoomFishPtr FishingRoomModule::GetFishById(int32_t fish_id) const {
  const RoomFishPtr* fish = fish_.Find(fish_id);
  return fish ? *fish : nullptr;
}

RoomFish* FishingRoomModule::FishById(int32_t fish_id) const {
  const RoomFishPtr* fish = fish_.Find(fish_id);
  return fish ? fish->get() : nullptr;
}

void FishingRoomModule::RemoveFish(const RoomFishPtr& fish, FishRemoveReason reason) {
  RemoveFish(FishDestroyed{.Fish = fish}, reason);
}

void FishingRoomModule::RemoveFish(FishDestroyed removal, FishRemoveReason reason) {
  const RoomFishPtr fish = removal.Fish;
  if (removal.Player) {
    // With 500 gold and 3 integral, the 3 count now and the 500 are owed; with no gold, the 3 are
    // owed. This comes before the event, which carries the debt's id.
    if (removal.DeltaGold != 0) {
      removal.Player->DeltaGameIntegral(removal.DeltaIntegral);
      removal.Payout = OwePayout(removal.Player, {.gold = removal.DeltaGold});
    } else {
      removal.Payout = OwePayout(removal.Player, {.integral = removal.DeltaIntegral});
    }
  }
  Raise(removal);
  // The event goes out while the fish can still be found by its id. The pointers are compared
  // because a delayed kill may name a fish whose id another has since taken, and that one must
  // stay.
  if (const RoomFishPtr* listed = fish_.Find(fish->fish_id); listed && *listed == fish) fish_.Erase(fish->fish_id);
  // The depth list holds bare pointers, so the fish must leave it before its last share goes.
  UnlistForDepth(*fish);
  if (IsHornBoss(fish->config_id)) {
    Bus().Send(HornBossDead{.FishId = fish->fish_id, .ConfigId = fish->config_id, .Reason = reason});
  }
}

// Splits the ids: waiting fish are dropped, and the other ids are added once each to live_ids,
// whether or not such a fish lives. With 7 waiting, {7, 7, 9} drops 7 and passes on 9.
void FishingRoomModule::DropQueued(const std::vector<int32_t>& ids, std::vector<int32_t>& live_ids) {
  std::unordered_set<int32_t> queued;
  for (const int32_t id : ids) {
    if (appear_by_id_.contains(id)) {
      // Erasing is left until after the loop; otherwise a repeated id would no longer be found
      // waiting and would pass as live.
      queued.insert(id);
    } else if (std::ranges::find(live_ids, id) == live_ids.end()) {
      live_ids.push_back(id);
    }
  }
  if (queued.empty()) return;
  std::erase_if(appear_, [&](const RoomFishPtr& fish) { return queued.contains(fish->fish_id); });
  for (const int32_t id : queued) appear_by_id_.erase(id);
}

void FishingRoomModule::RemoveFish(const CLFRFishRemoveNtf& notice, const RoomPlayerPtr& player) {
  std::vector<int32_t> live_ids;
  DropQueued(notice.fish_ids, live_ids);
  const std::unordered_set<int32_t> wanted(live_ids.begin(), live_ids.end());
  // Copied out, since each removal below changes the list being walked. Ids without a live fish
  // fall away here.
  std::vector<RoomFishPtr> fish_list;
  for (const RoomFishPtr& fish : fish_.Values()) {
    if (wanted.contains(fish->fish_id)) fish_list.push_back(fish);
  }
  // Silent only when there is no delta and no id was left over from the queue; the list may be
  // empty in the event.
  if (!live_ids.empty() || notice.delta != 0) {
    Raise(FishRemoved{.FishList = fish_list,
                      .Reason = notice.reason == 1 ? 0 : notice.reason,
                      .Player = player,
                      .Delta = notice.delta});
  }
  for (const RoomFishPtr& fish : fish_list) {
    // A listener may already have ended or replaced a fish of the list; it must not be ended
    // twice.
    if (GetFishById(fish->fish_id) == fish) RemoveFish(fish, FishRemoveReason::Taken);
  }
}

void FishingRoomModule::RemoveFish(FunctionalFish functional) {
  std::vector<int32_t> ids;
  if (functional.func_fish) ids.push_back(functional.func_fish->fish_id);
  ids.insert(ids.end(), functional.related_ids.begin(), functional.related_ids.end());
  std::vector<int32_t> live_ids;
  DropQueued(ids, live_ids);
  // The main fish is kept apart from the related ones. If it was still waiting for birth it has
  // just been dropped, and the kill goes on with the related fish alone, without delay or event.
  if (functional.func_fish && std::ranges::find(live_ids, functional.func_fish->fish_id) != live_ids.end()) {
    std::erase(live_ids, functional.func_fish->fish_id);
  } else {
    functional.func_fish.reset();
  }
  const std::unordered_set<int32_t> wanted(live_ids.begin(), live_ids.end());
  for (const RoomFishPtr& fish : fish_.Values()) {
    if (wanted.contains(fish->fish_id)) functional.related_fish.push_back(fish);
  }
  functional.delay_time = 0;
  if (functional.func_fish) {
    const auto effect = TFishFunctionalEffectHelper::FirstWhere(
        [&](const TFishFunctionalEffect& row) { return row.FunctionalId == functional.reason; });
    if (effect) {
      const auto low = static_cast<float>(effect->DurationMin);
      const auto high = static_cast<float>(effect->DurationMax);
      // The minimum counts per related fish and the maximum caps it: with 2 and 5, one fish gives
      // 2, two give 4 and four give 5. A minimum of 0 takes the maximum outright. The inner max
      // keeps the bounds in order, as clamp requires.
      functional.delay_time =
          effect->DurationMin == 0
              ? high
              : std::clamp(low * static_cast<float>(functional.related_fish.size()), low, std::max(low, high));
    }
    Raise(msg_type::ROOM_FUNCTIONAL_REMOVE_FISH, Value::Of(functional));
  }
  delayed_kills_.push_back(std::move(functional));
}

void FishingRoomModule::RunDelayedKills(float frame_seconds) {
  // Backwards, so that erasing moves no entry still to be visited, and a kill queued by a listener
  // waits for the next call.
  for (size_t i = delayed_kills_.size(); i-- > 0;) {
    FunctionalFish& kill = delayed_kills_[i];
    kill.delay_time -= frame_seconds;
    if (kill.delay_time > 0) continue;
    // Taken out of the list before any event, because a listener that queues another kill could
    // move the list's storage under the reference.
    const FunctionalFish done = std::move(kill);
    delayed_kills_.erase(delayed_kills_.begin() + static_cast<std::ptrdiff_t>(i));
    if (done.func_fish) {
      RemoveFish({.Fish = done.func_fish,
                  .DeltaGold = done.delta_gold,
                  .Player = done.player,
                  .ItemList = std::make_shared<const std::vector<ItemInfo>>(done.item_list),
                  .DeltaIntegral = done.delta_integral,
                  .ForceWheel = done.reason == kWheelKill ? EnumFishEffect::Roulette : EnumFishEffect::Common},
                 FishRemoveReason::Taken);
    }
    // Related fish end without a player and so owe nothing; the event after each names the player
    // for its gold.
    for (const RoomFishPtr& fish : done.related_fish) {
      RemoveFish(fish, FishRemoveReason::Taken);
      Raise(FishCreateGold{.Fish = fish, .Player = done.player});
    }
  }
}

void FishingRoomModule::AddBullet(const RoomBulletPtr& bullet, const RoomPlayerPtr& player) {
  // A bullet already under this id is ended properly, so that its event goes out and the own count
  // stays right.
  if (bullets_.Find(bullet->BulletId())) RemoveBullet(bullet->BulletId(), false);
  bullets_.Set(bullet->BulletId(), bullet);
  if (player && player == playerself_) ++player_bullet_active_count;
  Raise(BulletCreated{.Bullet = bullet, .Player = player});
}

RoomBulletPtr FishingRoomModule::GetBulletById(int32_t bullet_id) const {
  const RoomBulletPtr* found = bullets_.Find(bullet_id);
  return found ? *found : nullptr;
}

bool FishingRoomModule::RemoveBullet(int32_t bullet_id, bool is_show_net) {
  const RoomBulletPtr* found = bullets_.Find(bullet_id);
  if (!found) return false;
  // Holds a share, as the erase below frees the list's own and `found` points into the list.
  const RoomBulletPtr bullet = *found;
  if (playerself_ && bullet->SeatId() == playerself_->server_seat) --player_bullet_active_count;
  Raise(BulletDestroyed{.Bullet = bullet, .IsShowNet = is_show_net});
  bullets_.Erase(bullet_id);
  return true;
}

void FishingRoomModule::AcceptNewBulletInfo(const RoomBulletPtr& bullet, int32_t new_bullet_id, int32_t lock_fish_id) {
  if (const RoomBulletPtr* found = bullets_.Find(bullet->BulletId()); found && *found == bullet) {
    // The old id must be told and erased before the bullet takes the new one, since the list is
    // keyed by BulletId().
    Raise(BulletRenumbered{.Bullet = bullet, .NewBulletId = new_bullet_id});
    bullets_.Erase(bullet->BulletId());
    bullet->AcceptNewBulletInfo(new_bullet_id, lock_fish_id);
    bullets_.Set(new_bullet_id, bullet);
  } else {
    RemoveBulletFromWaitingQueue(bullet);
    bullet->AcceptNewBulletInfo(new_bullet_id, lock_fish_id);
  }
  // Hits stored on the bullet go out under the new id; a fish id below 1 stands for the boss.
  for (const auto& [fish_id, related] : bullet->waiting_hit_fish_list) {
    if (bullet->IsPenetrate()) {
      const int64_t index = CheckPenetrateHit(bullet->GunValue());
      // The seat's gold would not cover this hit, so it is dropped unsent.
      if (index == -1) continue;
      if (fish_id < 1) {
        RoomOut().SendAcrossBossHitReq(new_bullet_id, index);
      } else {
        RoomOut().SendAcrossHitReq(new_bullet_id, fish_id, related, index);
      }
    } else if (fish_id < 1) {
      RoomOut().SendBossHitReq(new_bullet_id);
    } else {
      RoomOut().SendHitReq(new_bullet_id, fish_id, related);
    }
  }
  // Emptied so that a later renumbering does not send the same hits again.
  bullet->waiting_hit_fish_list.clear();
}

void FishingRoomModule::AddBulletToWaitingList(const RoomBulletPtr& bullet) {
  if (std::ranges::find(waiting_bullets_, bullet) == waiting_bullets_.end()) waiting_bullets_.push_back(bullet);
}

bool FishingRoomModule::RemoveBulletFromWaitingQueue(const RoomBulletPtr& bullet) {
  return std::erase(waiting_bullets_, bullet) > 0;
}

void FishingRoomModule::ClearBulletWhenPlayerLeave(int32_t seat_id) {
  // Gathered first, because erasing during the walk would disturb the list.
  std::vector<RoomBulletPtr> leaving;
  for (const RoomBulletPtr& bullet : bullets_.Values()) {
    if (bullet->SeatId() == seat_id) leaving.push_back(bullet);
  }
  for (const RoomBulletPtr& bullet : leaving) {
    Raise(BulletDestroyed{.Bullet = bullet, .IsShowNet = false});
    bullets_.Erase(bullet->BulletId());
  }
}

}  // namespace coral

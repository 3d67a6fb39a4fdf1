/*
 * Fires penetrating bullets and the laser on top of the fishing room feature, which owns the
 * bullets, fish, purse and payouts. A penetrating shot creates a bullet, and each later hit report
 * names it, pays its gun value and tries for the catch or strikes the boss. The laser works in two
 * steps: storing turns energy into a stake on the seat, and firing uses up that stake on the
 * listed fish. Other players in the room get a notice of shots and hits.
 */
#include "sandbox/features/piercing_and_laser.h"

#include <set>
#include <utility>

#include "content/tables/room_tables.h"
#include "net/protocol/room/boss.h"
#include "net/protocol/room/penetrating.h"
#include "net/protocol/room/weapons.h"
#include "sandbox/features/world_boss.h"

namespace coral::sandbox {
namespace {

using namespace kxproto;

// The numbers repeat between the two weapons: 2 is an unknown bullet for penetrating fire, but
// missing energy or a missing stored shot for the laser.
constexpr int kPiercingNoSuchBullet = 2;
constexpr int kPiercingNoBoss = 3;
constexpr int kPiercingTooPoor = 4;
constexpr int kNotEnoughEnergy = 2;
constexpr int kLaserStored = 3;
constexpr int kLaserNotStored = 2;

}  // namespace

PiercingAndLaserFeature::PiercingAndLaserFeature(Sandbox& sandbox) : Feature(sandbox) {
  On(&PiercingAndLaserFeature::Shoot);
  On(&PiercingAndLaserFeature::MultiShoot);
  On(&PiercingAndLaserFeature::Hit);
  On(&PiercingAndLaserFeature::BossHit);
  On(&PiercingAndLaserFeature::StoreLaser);
  On(&PiercingAndLaserFeature::FireLaser);
}

void PiercingAndLaserFeature::OnStart() {
  // The handlers use both pointers without checking them, so this must run before the first
  // request.
  rooms_ = &sandbox_.Get<FishingRoomFeature>();
  bosses_ = &sandbox_.Get<WorldBossFeature>();
}

CLFRAcrossShootAck PiercingAndLaserFeature::Shoot(Account& player, const CLFRAcrossShootReq& request) {
  const FishingRoomFeature::Volley volley = rooms_->Fire(player, 1, true);
  const int32_t bullet_id = volley.bullet_ids.front();
  rooms_->Tell(*volley.room, CLFRAcrossShootNtf{.seat_id = volley.seat, .bullet_id = bullet_id, .angle = request.angle},
               volley.seat);
  return {.bullet_id = bullet_id};
}

CLFRAcrossMultiShootAck PiercingAndLaserFeature::MultiShoot(Account& player, const CLFRAcrossMultiShootReq& request) {
  const FishingRoomFeature::Volley volley = rooms_->Fire(player, request.shoot_array.size(), true);
  CLFRAcrossMultiShootAck ack;
  for (size_t i = 0; i < request.shoot_array.size(); ++i) {
    // Ids and angles are paired by position, which needs one id from Fire for each requested
    // angle, in the same order.
    ack.bullet_array.push_back({.bullet_id = volley.bullet_ids[i], .angle = request.shoot_array[i]});
  }
  ack.bullet_len = static_cast<int8_t>(ack.bullet_array.size());
  rooms_->Tell(
      *volley.room,
      CLFRAcrossMultiShootNtf{.seat_id = volley.seat, .bullet_len = ack.bullet_len, .bullet_array = ack.bullet_array},
      volley.seat);
  return ack;
}

// An id alone is not enough: the bullet must be in the player's room, come from the player's seat
// and be penetrating, so an ordinary bullet or a neighbour's is refused. The reference points into
// the room's bullets, and callers copy the gun value out at once.
FishingRoomFeature::Bullet& PiercingAndLaserFeature::RequireOwnBullet(FishingRoomFeature::Seated seated,
                                                                      int32_t bullet_id) {
  const auto bullet = seated.room.bullets.find(bullet_id);
  Require(bullet != seated.room.bullets.end() && bullet->second.seat == seated.seat && bullet->second.penetrating,
          kPiercingNoSuchBullet);
  return bullet->second;
}

// The bullet stays: it may touch more fish on its way out.
CLFRAcrossHitAck PiercingAndLaserFeature::Hit(Account& player, const CLFRAcrossHitReq& request) {
  const FishingRoomFeature::Seated seated = rooms_->RequireSeated(player);
  FishingRoomFeature::Room& room = seated.room;
  // The price is fixed by the bullet, so changing the gun while it flies does not alter what a hit
  // costs.
  const int64_t cost = RequireOwnBullet(seated, request.bullet_id).gun_value;
  // A fish that has gone meanwhile was not touched, and costs nothing.
  if (!room.fish.contains(request.fish_id)) return {};
  // Checked on every touch, since one bullet can charge several times: at a gun value of 100,
  // three fish cost 300, and the purse may run dry in between.
  Require(rooms_->Purse(player, room.config_id) >= cost, kPiercingTooPoor);

  // The stake is spent before the catch is tried and is not returned when the fish survives. Cost
  // and win are reported apart: a 100 bullet that wins 500 answers -100 and 500, not 400.
  CLFRAcrossHitAck ack{.currency_delta = -cost, .energy_delta = rooms_->Spend(player, room, seated.seat, cost)};
  const auto payout = rooms_->Catch(room, seated.seat, cost, request.fish_id);
  if (payout) {
    ack.is_boom = 1;
    ack.win_currency = payout->gold;
    ack.related_fish_len = static_cast<int8_t>(payout->along.size());
    ack.related_fish_array = payout->along;
    ack.related_remove_reason = payout->reason;
    rooms_->Pay(player, room.config_id, payout->gold);
    Publish(player, payout->caught);
  }
  // Sent with or without a payout, so the others in the room also see touches that kill nothing.
  rooms_->Tell(room, FishingRoomFeature::AcrossHitNotice(seated.seat, request.bullet_id, request.fish_id, cost, payout),
               seated.seat);
  return ack;
}

CLFRAcrossBossHitAck PiercingAndLaserFeature::BossHit(Account& player, const CLFRAcrossBossHitReq& request) {
  const FishingRoomFeature::Seated seated = rooms_->RequireSeated(player);
  FishingRoomFeature::Room& room = seated.room;
  const int64_t cost = RequireOwnBullet(seated, request.bullet_id).gun_value;
  // Both checks stand before Spend, so a shot at an absent boss costs nothing.
  Require(bosses_->BossOf(player) != nullptr, kPiercingNoBoss);
  Require(rooms_->Purse(player, room.config_id) >= cost, kPiercingTooPoor);

  CLFRAcrossBossHitAck ack{.currency_delta = -cost, .energy_delta = rooms_->Spend(player, room, seated.seat, cost)};
  // The callback fills the answer and captures locals by reference, so Strike has to run it before
  // this handler returns; the win is known there and nowhere else.
  bosses_->Strike(player, room, cost, [&](int64_t won) {
    ack.is_boom = static_cast<int8_t>(won > 0 ? 1 : 0);
    ack.win_currency = won;
    rooms_->Pay(player, room.config_id, won);
    rooms_->Tell(room,
                 CLFRAcrossBossHitNtf{.seat_id = seated.seat,
                                      .bullet_id = request.bullet_id,
                                      .currency_delta = -cost,
                                      .is_boom = ack.is_boom,
                                      .win_currency = won},
                 seated.seat);
  });
  return ack;
}

// The shot is paid for at the gun value of the moment, and the beam that follows kills at that value.
CLFREnergyStoreAck PiercingAndLaserFeature::StoreLaser(Account& player, const CLFREnergyStoreReq&) {
  const FishingRoomFeature::Seated seated = rooms_->RequireSeated(player);
  FishingRoomFeature::Seat& seat = seated.room.seats[seated.seat];
  // The stake doubles as the flag for a stored shot: 0 means none, so a seat holds one shot at a
  // time.
  Require(seat.laser_stake == 0, kLaserStored);
  const auto global = TableOf<TFishGlobal>().GetRow(1);
  // Energy is priced in proportion to the gun: a gun value of 200 at 50 energy per unit costs
  // 10000. Without the table row the price is 0, which the check below turns into a refusal
  // instead of a free shot.
  const int64_t price = global ? seat.gun_value * global->EnergyCostDegreeForShoot : 0;
  int64_t& energy = player.State<LaserCharge>().energy;
  Require(price > 0 && energy >= price, kNotEnoughEnergy);
  energy -= price;
  seat.laser_stake = seat.gun_value;
  return {.energy_delta = -price};
}

CLFREnergyShootAck PiercingAndLaserFeature::FireLaser(Account& player, const CLFREnergyShootReq& request) {
  const FishingRoomFeature::Seated seated = rooms_->RequireSeated(player);
  FishingRoomFeature::Room& room = seated.room;
  // Reading and clearing in one step makes the stored shot good for a single beam, which is used
  // up even if it kills nothing.
  const int64_t stake = std::exchange(room.seats[seated.seat].laser_stake, 0);
  Require(stake > 0, kLaserNotStored);

  CLFREnergyShootAck ack;
  int64_t won = 0;
  std::set<int32_t> seen;
  for (const int32_t fish_id : request.related_fish_array) {
    // A fish listed twice by the client is handled once.
    if (!seen.insert(fish_id).second) continue;
    const auto payout = rooms_->Catch(room, seated.seat, stake, fish_id, true);
    // Fish without a payout are left out of the answer and do not stop the beam; the rest of the
    // list is still tried.
    if (!payout) continue;
    ack.boom_array.push_back({.fish_id = fish_id,
                              .currency_delta = payout->gold,
                              .related_fish_len = static_cast<int8_t>(payout->along.size()),
                              .related_fish_array = payout->along,
                              .related_remove_reason = payout->reason});
    // Wins are gathered and given in one sum after the loop, while each catch is published on its
    // own.
    won += payout->gold;
    Publish(player, payout->caught);
  }
  ack.boom_length = static_cast<int8_t>(ack.boom_array.size());
  // The client adds the beam's wins to the gold in any room.
  if (won > 0) Give(player, {ItemInfo::Of(kGoldItem, won)}, Notify::No);
  rooms_->Tell(room,
               CLFREnergyShootNtf{.seat_id = seated.seat,
                                  .angle = request.angle,
                                  .related_fish_len = request.related_fish_len,
                                  .related_fish_array = request.related_fish_array,
                                  .boom_length = ack.boom_length,
                                  .boom_array = ack.boom_array},
               seated.seat);
  return ack;
}

}  // namespace coral::sandbox

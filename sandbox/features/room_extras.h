// What a fishing room offers beyond shots and catches: its items, used and bought at the seat, the multiple-hit rate,
// unlocking the next gun value for diamonds, the bonus pool that bonus fish fill and the integral won during a stay.
#pragma once

#include <map>

#include "sandbox/features/fishing_room.h"

namespace kxproto {
struct CLFREnterGameWithPasswordAck;
struct CLFRGunUnlockAck;
struct CLFRGunUnlockReq;
struct CLFRIntegralGainQueryAck;
struct CLFRIntegralGainQueryReq;
struct CLFRMultipleHitChangeAck;
struct CLFRMultipleHitChangeReq;
struct CLPFItemBuyAck;
struct CLPFItemBuyReq;
struct CLPFItemUseAck;
struct CLPFItemUseReq;
}  // namespace kxproto

namespace coral::sandbox {

class RoomExtrasFeature final : public Feature, public FishingRoomFeature::Rules {
 public:
  // Of each catch of a bonus fish, this part goes into the pool.
  static constexpr double kPoolShare = 0.02;
  // Fishing earns integral by what each catch is worth, so that a higher gun value earns it faster: a point (ten
  // thousand units) for every thousand won. Matches count points of their own instead.
  static constexpr int64_t kIntegralPerGoldWon = 10;

  struct Seat {
    // Server milliseconds until which each item cools down.
    std::map<ItemKey, int64_t> cool_until;
    // The first rate of the table until the player chooses one.
    int32_t multiple_hit = 0;
    int64_t bonus_pool = 0;
    int32_t bonus_count = 0;
    // The integral held when the present stay began.
    int64_t integral_at_entry = 0;
  };

  explicit RoomExtrasFeature(Sandbox& sandbox);

  void OnStart() override;
  // Each entry begins a stay, in whatever room and however often the player has sat there before.
  void OnEnter(Account& player, const FishingRoomFeature::Room& room,
               kxproto::CLFREnterGameWithPasswordAck& ack) override;
  // The player's room state, with the multiple-hit rate filled in.
  Seat& SeatOf(Account& player);

 private:
  kxproto::CLPFItemUseAck UseItem(Account& player, const kxproto::CLPFItemUseReq& request);
  kxproto::CLPFItemBuyAck BuyItem(Account& player, const kxproto::CLPFItemBuyReq& request);
  kxproto::CLFRMultipleHitChangeAck ChangeMultipleHit(Account& player,
                                                      const kxproto::CLFRMultipleHitChangeReq& request);
  kxproto::CLFRGunUnlockAck UnlockGun(Account& player, const kxproto::CLFRGunUnlockReq& request);
  kxproto::CLFRIntegralGainQueryAck IntegralGain(Account& player, const kxproto::CLFRIntegralGainQueryReq& request);
  // Stops every fish in the room for the freeze's time, on every seat's screen and in the room's own reckoning.
  void Freeze(FishingRoomFeature::Room& room, int64_t now_ms, int32_t duration_ms);
  void FillPool(Account& player, int32_t fish_config_id, int64_t gold);
  void EarnIntegral(Account& player, const FishCaught& caught);
};

}  // namespace coral::sandbox

// The room's handlers: one for every room reply and notice that the client acts on. They change the room module and
// the profile, whose operations raise the events that the scene and the screens redraw on. The facade reaches the
// replies through RoomReplyHandler, and the room's dispatcher the notices.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "account/room_reply_handler.h"
#include "net/protocol/net_protocol.h"
#include "room/model/fishing_room_module.h"

namespace kxproto {
// Forward declarations are enough while the handlers take these messages by reference; a source
// that reads a field has to include the protocol header that defines it.
struct CLFRAcrossBossHitAck;
struct CLFRAcrossBossHitNtf;
struct CLFRAcrossHitAck;
struct CLFRAcrossHitNtf;
struct CLFRAcrossMultiShootAck;
struct CLFRAcrossMultiShootNtf;
struct CLFRAcrossShootAck;
struct CLFRAcrossShootNtf;
struct CLFRBonusPoolChangedNtf;
struct CLFRBossAppearNtf;
struct CLFRBossDefenceBloodChangedNtf;
struct CLFRBossHitAck;
struct CLFRBossHitNtf;
struct CLFRBossKilledNtf;
struct CLFREnergyShootAck;
struct CLFREnergyShootNtf;
struct CLFREnergyStoreAck;
struct CLFREnterGameWithPasswordAck;
struct CLFRExitGameAck;
struct CLFRFishAppearNtf;
struct CLFRFishRemoveNtf;
struct CLFRFishSummonNtf;
struct CLFRFishTideStartNtf;
struct CLFRFishTimeRateChangeNtf;
struct CLFRGetReadyAck;
struct CLFRGunSwitchAck;
struct CLFRGunSwitchNtf;
struct CLFRGunUnlockAck;
struct CLFRGunValueChangeAck;
struct CLFRGunValueChangeNtf;
struct CLFRHitAck;
struct CLFRHitNtf;
struct CLFRHornWheelResultNtf;
struct CLFRJoinMatchAck;
struct CLFRJoinMatchNtf;
struct CLFRMatchOverNtf;
struct CLFRMultiShootAck;
struct CLFRMultiShootNtf;
struct CLFRPlayerJoinNtf;
struct CLFRPlayerLeaveNtf;
struct CLFRSeatItemUsedNtf;
struct CLFRSeatResourceChangedNtf;
struct CLFRShootAck;
struct CLFRShootNtf;
struct CLFRShowWheel1Ntf;
struct CLFRShowWheel2Ntf;
struct CLFRShowWheel3Ntf;
struct CLFRTreasureGameAppearForOtherPlayerNtf;
struct CLFRTreasureGameBalanceNtf;
struct CLFRTreasureGameEnterNtf;
struct CLFRWarheadBoomNtf;
struct CLFRWarheadLockNtf;
struct CLPFItemUseAck;
}  // namespace kxproto

namespace coral {

// The controller keeps little state of its own: the shared module, one flag and the bullet
// counter. The item, gun and laser replies test errcode before they change anything. Replies
// concern the own player, whereas seat notices name a seat that has to be looked up first.
class FishingRoomController final : public RoomReplyHandler {
 public:
  // The module must not be null: the accessors and handlers dereference it without a check.
  explicit FishingRoomController(std::shared_ptr<FishingRoomModule> module) : module_(std::move(module)) {}

  // Const covers the pointer and not what it points to, so a caller with a const controller can
  // still change the room.
  FishingRoomModule& GetRoomModule() const { return *module_; }
  // Empties the room's fish, players, bullets and boss through InitData. The controller's own flag
  // and bullet counter are not touched by it.
  void InitRoomModule() { module_->InitData(); }
  bool IsSpecifiedRoom() const { return is_specified_room_; }
  // The room's step; the fish spawner calls it first in each frame.
  void Update(float frame_seconds) { module_->Update(frame_seconds); }

  void ProcessEnterFishingRoomAck(const kxproto::CLFREnterGameWithPasswordAck& ack, int32_t config_id,
                                  bool specified_room) override;
  void ProcessGetReadyAck(const kxproto::CLFRGetReadyAck& ack) override;
  void ProcessExitGameAck(const kxproto::CLFRExitGameAck& ack, const std::function<void()>& action) override;
  void ProcessJoinMatchAck(const kxproto::CLFRJoinMatchAck& ack) override;

  Bullet CreateVirtualBulletForPlayerSelf(int32_t angle, int32_t lock_fish_id, bool is_penetrate,
                                          int32_t bullet_index) override;
  void RemoveVirtualBullet(const Bullet& bullet) override;
  void ProcessShootAck(const kxproto::CLFRShootAck& ack, int32_t angle, const Bullet& bullet) override;
  void ProcessCloneShootAck(const kxproto::CLFRMultiShootAck& ack, const Bullets& bullets) override;
  void ProcessAcrossShootAck(const kxproto::CLFRAcrossShootAck& ack, int32_t angle, const Bullet& bullet) override;
  void ProcessAcrossMultiShootAck(const kxproto::CLFRAcrossMultiShootAck& ack, const Bullets& bullets) override;
  void ProcessHitAck(const kxproto::CLFRHitAck& ack, int32_t bullet_id, int32_t fish_id) override;
  void ProcessBossHitAck(const kxproto::CLFRBossHitAck& ack, int32_t bullet_id) override;
  void ProcessAcrossHitAck(const kxproto::CLFRAcrossHitAck& ack, int32_t bullet_id, int32_t fish_id,
                           int64_t hit_cache) override;
  void ProcessAcrossBossHitAck(const kxproto::CLFRAcrossBossHitAck& ack, int32_t bullet_id, int64_t hit_cache) override;

  // The item comes from the request's arguments, since the handler reads nothing but the error
  // code from the reply itself.
  void ProcessItemUseAck(const kxproto::CLPFItemUseAck& ack, int32_t item_id, int32_t item_sub_id,
                         int64_t count) override;
  // The value applied is the one in the reply, so the server has the last word on the gun's value.
  void ProcessGunValueChangeAck(const kxproto::CLFRGunValueChangeAck& ack) override;
  void ProcessGunUnlockAck(const kxproto::CLFRGunUnlockAck& ack) override;
  // The reply is read for its error code; the gun to switch to is the requested gun_id.
  void ProcessGunSwitchAck(const kxproto::CLFRGunSwitchAck& ack, int32_t gun_id) override;
  void ProcessEnergyStoreAck(const kxproto::CLFREnergyStoreAck& ack) override;
  void ProcessEnergyShootAck(const kxproto::CLFREnergyShootAck& ack) override;

  // A bullet object has touched a fish, or part -fish_id of the world boss.
  void ProcessHitLogic(int32_t bullet_id, int32_t fish_id);

  // A join notice carries a whole player, while a leave notice has just the seat, so the module
  // finds the player by server seat.
  void ProcessPlayerJoinNtf(const kxproto::CLFRPlayerJoinNtf& notice);
  void ProcessPlayerLeaveNtf(const kxproto::CLFRPlayerLeaveNtf& notice);
  void ProcessFishAppearNtf(const kxproto::CLFRFishAppearNtf& notice);
  void ProcessFishSummonNtf(const kxproto::CLFRFishSummonNtf& notice);
  void ProcessFishTideStartNtf(const kxproto::CLFRFishTideStartNtf& notice);
  // May come before the fish has been born. The module then keeps the rate under the fish's id
  // instead of dropping it.
  void ProcessFishTimeRateChangeNtf(const kxproto::CLFRFishTimeRateChangeNtf& notice);
  void ProcessFishRemoveNtf(const kxproto::CLFRFishRemoveNtf& notice);

  void ProcessShootNtf(const kxproto::CLFRShootNtf& notice);
  void ProcessMultiShootNtf(const kxproto::CLFRMultiShootNtf& notice);
  void ProcessAcrossShootNtf(const kxproto::CLFRAcrossShootNtf& notice);
  void ProcessAcrossMultiShootNtf(const kxproto::CLFRAcrossMultiShootNtf& notice);
  void ProcessHitNtf(const kxproto::CLFRHitNtf& notice);
  void ProcessBossHitNtf(const kxproto::CLFRBossHitNtf& notice);
  void ProcessAcrossHitNtf(const kxproto::CLFRAcrossHitNtf& notice);
  void ProcessAcrossBossHitNtf(const kxproto::CLFRAcrossBossHitNtf& notice);

  // The seat notices from here to the laser shot look the seat up among the module's players and
  // change nothing if it is empty.
  void ProcessGunValueChangeNtf(const kxproto::CLFRGunValueChangeNtf& notice);
  void ProcessGunSwitchNtf(const kxproto::CLFRGunSwitchNtf& notice);
  void ProcessSeatResourceChangedNtf(const kxproto::CLFRSeatResourceChangedNtf& notice);
  void ProcessSeatItemUsedNtf(const kxproto::CLFRSeatItemUsedNtf& notice);
  void ProcessSeatBombLockNtf(const kxproto::CLFRWarheadLockNtf& notice);
  void ProcessSeatBombBoomNtf(const kxproto::CLFRWarheadBoomNtf&) {}
  // Turns the seat's cannon, announces the laser and then settles the fish it hit. The own
  // player's laser is settled by ProcessEnergyShootAck instead.
  void ProcessEnergyShootNtf(const kxproto::CLFREnergyShootNtf& notice);

  void ProcessBossAppearNtf(const kxproto::CLFRBossAppearNtf& notice);
  void ProcessBossDefenceBloodChangedNtf(const kxproto::CLFRBossDefenceBloodChangedNtf& notice);
  // The kill is announced before the boss is removed, because the announcement takes the boss's id
  // from the module.
  void ProcessBossKilledNtf(const kxproto::CLFRBossKilledNtf& notice);
  // For the three wheels, the own player's win is credited on the way and the wheel is shown
  // whoever sits at the seat. An empty seat shows nothing.
  void ProcessShowWheel1Ntf(const kxproto::CLFRShowWheel1Ntf& notice);
  void ProcessShowWheel2Ntf(const kxproto::CLFRShowWheel2Ntf& notice);
  void ProcessShowWheel3Ntf(const kxproto::CLFRShowWheel3Ntf& notice);
  void ProcessHornWheelResultNtf(const kxproto::CLFRHornWheelResultNtf& notice);
  void ProcessTreasureGameEnterNtf(const kxproto::CLFRTreasureGameEnterNtf& notice);
  // This notice and the balance below leave the own player out; the own balance arrives as a reply
  // that the module listens for.
  void ProcessTreasureGameAppearForOtherPlayerNtf(const kxproto::CLFRTreasureGameAppearForOtherPlayerNtf& notice);
  void ProcessTreasureGameBalanceNtf(const kxproto::CLFRTreasureGameBalanceNtf& notice);
  void ProcessBonusPoolChangedNtf(const kxproto::CLFRBonusPoolChangedNtf& notice);
  void ProcessJoinMatchNtf(const kxproto::CLFRJoinMatchNtf& notice);
  void ProcessMatchOverNtf(const kxproto::CLFRMatchOverNtf& notice);

 private:
  // What one catch won. Callers fill it by position, so the order of the fields matters: a laser
  // hit worth 500 gold and 2 diamonds is passed as {500, 0, 2}, with no integral.
  struct Catch {
    int64_t gold = 0;
    int32_t integral = 0;
    int64_t diamonds = 0;
  };

  // One bullet of another seat's notice, its lock re-aimed.
  struct SeatShot {
    int32_t bullet_id = 0;
    int32_t angle = 0;
    int32_t lock = 0;
  };

  void RemoveRefusedBullet(const Bullet& bullet);
  // A shot that the server refused (`reply` carries its error code): the reason is shown and the bullets that flew
  // ahead of the answer go.
  void RefuseShot(const INetProtocol& reply, std::span<const Bullet> bullets);
  void FireSeatShots(const RoomPlayerPtr& player, const std::vector<SeatShot>& shots, bool burst, bool penetrate,
                     int32_t bullets_used);
  int32_t ReAimRobot(const RoomPlayer& player, int32_t lock_fish_id) const;
  // The two templates have no body here. A source that calls one without seeing its definition
  // links only if another source instantiates it for that message type.
  template <class Ack, class Settle>
  void SettleAcrossHit(const Ack& ack, int64_t hit_cache, Settle settle);
  // The laser handlers call this with one CLFREnergyFishBoomInfo for a fish that the room still
  // holds, and pass the player credited with it, who must not be null there.
  template <class Message>
  void SettleCatch(const Message& message, int32_t fish_id, const Catch& won, const RoomPlayerPtr& player);
  // The notice handlers pass the server's delta as it stands, sign included, and do so after
  // checking that the seat is the own player's.
  void Charge(int64_t amount, int32_t reason) const;
  // Expects a taken seat. With an empty seat and no own player both lookups give null, and the two
  // would compare equal.
  void CreditOwnWheel(int32_t seat_id, int64_t delta);

  // Shared ownership keeps the module alive as long as the controller, so references from
  // GetRoomModule hold for that time.
  std::shared_ptr<FishingRoomModule> module_;
  // Not reset by InitRoomModule, so emptying the room leaves it as it was.
  bool is_specified_room_ = false;
  // Provisional ids count down for the life of the client, across rooms.
  int32_t current_virtual_bullet_index_ = 0;
};

}  // namespace coral

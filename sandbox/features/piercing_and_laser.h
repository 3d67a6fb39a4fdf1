// Penetrating fire and the laser in the fishing rooms. A penetrating shot is free and its bullet flies on through the
// fish, each fish it touches paid for at the bullet's gun value. The laser spends the charge that paid shots fill:
// storing a shot takes the charge for it at the seat's gun value, and the beam then kills every fish it crosses,
// paid in gold at that gun value as catches are.
#pragma once

#include "sandbox/feature.h"
#include "sandbox/features/fishing_room.h"

namespace KXPROTO {
struct CLFRAcrossBossHitAck;
struct CLFRAcrossBossHitReq;
struct CLFRAcrossHitAck;
struct CLFRAcrossHitReq;
struct CLFRAcrossMultiShootAck;
struct CLFRAcrossMultiShootReq;
struct CLFRAcrossShootAck;
struct CLFRAcrossShootReq;
struct CLFREnergyShootAck;
struct CLFREnergyShootReq;
struct CLFREnergyStoreAck;
struct CLFREnergyStoreReq;
}  // namespace KXPROTO

namespace coral::sandbox {

class WorldBossFeature;

class PiercingAndLaserFeature final : public Feature {
 public:
  explicit PiercingAndLaserFeature(Sandbox& sandbox);

  void OnStart() override;

 private:
  KXPROTO::CLFRAcrossShootAck Shoot(Account& player, const KXPROTO::CLFRAcrossShootReq& request);
  KXPROTO::CLFRAcrossMultiShootAck MultiShoot(Account& player, const KXPROTO::CLFRAcrossMultiShootReq& request);
  KXPROTO::CLFRAcrossHitAck Hit(Account& player, const KXPROTO::CLFRAcrossHitReq& request);
  KXPROTO::CLFRAcrossBossHitAck BossHit(Account& player, const KXPROTO::CLFRAcrossBossHitReq& request);
  KXPROTO::CLFREnergyStoreAck StoreLaser(Account& player, const KXPROTO::CLFREnergyStoreReq& request);
  KXPROTO::CLFREnergyShootAck FireLaser(Account& player, const KXPROTO::CLFREnergyShootReq& request);

  // The player's own penetrating bullet of that id, or the handler ends with the no-such-bullet code.
  FishingRoomFeature::Bullet& RequireOwnBullet(FishingRoomFeature::Seated seated, int32_t bullet_id);

  FishingRoomFeature* rooms_ = nullptr;
  WorldBossFeature* bosses_ = nullptr;
};

}  // namespace coral::sandbox

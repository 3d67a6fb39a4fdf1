// Penetrating fire and the laser in the fishing rooms. A penetrating shot is free and its bullet flies on through the
// fish, each fish it touches paid for at the bullet's gun value. The laser spends the charge that paid shots fill:
// storing a shot takes the charge for it at the seat's gun value, and the beam then kills every fish it crosses,
// paid in gold at that gun value as catches are.
#pragma once

#include "sandbox/feature.h"
#include "sandbox/features/fishing_room.h"

namespace kxproto {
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
}  // namespace kxproto

namespace coral::sandbox {

class WorldBossFeature;

class PiercingAndLaserFeature final : public Feature {
 public:
  explicit PiercingAndLaserFeature(Sandbox& sandbox);

  void OnStart() override;

 private:
  kxproto::CLFRAcrossShootAck Shoot(Account& player, const kxproto::CLFRAcrossShootReq& request);
  kxproto::CLFRAcrossMultiShootAck MultiShoot(Account& player, const kxproto::CLFRAcrossMultiShootReq& request);
  kxproto::CLFRAcrossHitAck Hit(Account& player, const kxproto::CLFRAcrossHitReq& request);
  kxproto::CLFRAcrossBossHitAck BossHit(Account& player, const kxproto::CLFRAcrossBossHitReq& request);
  kxproto::CLFREnergyStoreAck StoreLaser(Account& player, const kxproto::CLFREnergyStoreReq& request);
  kxproto::CLFREnergyShootAck FireLaser(Account& player, const kxproto::CLFREnergyShootReq& request);

  // The player's own penetrating bullet of that id, or the handler ends with the no-such-bullet code.
  FishingRoomFeature::Bullet& RequireOwnBullet(FishingRoomFeature::Seated seated, int32_t bullet_id);

  FishingRoomFeature* rooms_ = nullptr;
  WorldBossFeature* bosses_ = nullptr;
};

}  // namespace coral::sandbox

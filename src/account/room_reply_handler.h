// What the request facade needs of the fishing room, whose replies are too many and too urgent to go over the bus.
// The room model implements it, and is connected as Service<RoomReplyHandler>.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/core/service.h"

namespace kxproto {
struct CLFRAcrossBossHitAck;
struct CLFRAcrossHitAck;
struct CLFRAcrossMultiShootAck;
struct CLFRAcrossShootAck;
struct CLFRBossHitAck;
struct CLFREnergyShootAck;
struct CLFREnergyStoreAck;
struct CLFREnterGameWithPasswordAck;
struct CLFRExitGameAck;
struct CLFRGetReadyAck;
struct CLFRGunSwitchAck;
struct CLFRGunUnlockAck;
struct CLFRGunValueChangeAck;
struct CLFRHitAck;
struct CLFRJoinMatchAck;
struct CLFRMultiShootAck;
struct CLFRShootAck;
struct CLPFItemUseAck;
}  // namespace kxproto

namespace coral {

class RoomBullet;

// Each handler checks the error code itself. None is called for a request that was lost with the connection.
class RoomReplyHandler {
 public:
  using Bullet = std::shared_ptr<RoomBullet>;
  using Bullets = std::vector<Bullet>;

  virtual ~RoomReplyHandler() = default;

  virtual void ProcessEnterFishingRoomAck(const kxproto::CLFREnterGameWithPasswordAck& ack, int32_t config_id,
                                          bool specified_room) = 0;
  virtual void ProcessGetReadyAck(const kxproto::CLFRGetReadyAck& ack) = 0;
  // `action` may be empty.
  virtual void ProcessExitGameAck(const kxproto::CLFRExitGameAck& ack, const std::function<void()>& action) = 0;
  virtual void ProcessJoinMatchAck(const kxproto::CLFRJoinMatchAck& ack) = 0;

  // Adds a provisional bullet to the room; null when it cannot. The index is 0, or the clone cannon's from 1.
  virtual Bullet CreateVirtualBulletForPlayerSelf(int32_t angle, int32_t lock_fish_id, bool is_penetrate,
                                                  int32_t bullet_index) = 0;
  // Takes one back, without a net, because its shot will not be sent after all.
  virtual void RemoveVirtualBullet(const Bullet& bullet) = 0;
  virtual void ProcessShootAck(const kxproto::CLFRShootAck& ack, int32_t angle, const Bullet& bullet) = 0;
  virtual void ProcessCloneShootAck(const kxproto::CLFRMultiShootAck& ack, const Bullets& bullets) = 0;
  virtual void ProcessAcrossShootAck(const kxproto::CLFRAcrossShootAck& ack, int32_t angle, const Bullet& bullet) = 0;
  virtual void ProcessAcrossMultiShootAck(const kxproto::CLFRAcrossMultiShootAck& ack, const Bullets& bullets) = 0;

  virtual void ProcessHitAck(const kxproto::CLFRHitAck& ack, int32_t bullet_id, int32_t fish_id) = 0;
  virtual void ProcessBossHitAck(const kxproto::CLFRBossHitAck& ack, int32_t bullet_id) = 0;
  virtual void ProcessAcrossHitAck(const kxproto::CLFRAcrossHitAck& ack, int32_t bullet_id, int32_t fish_id,
                                   int64_t hit_cache) = 0;
  virtual void ProcessAcrossBossHitAck(const kxproto::CLFRAcrossBossHitAck& ack, int32_t bullet_id,
                                       int64_t hit_cache) = 0;

  virtual void ProcessItemUseAck(const kxproto::CLPFItemUseAck& ack, int32_t item_id, int32_t item_sub_id,
                                 int64_t count) = 0;
  virtual void ProcessGunValueChangeAck(const kxproto::CLFRGunValueChangeAck& ack) = 0;
  virtual void ProcessGunUnlockAck(const kxproto::CLFRGunUnlockAck& ack) = 0;
  virtual void ProcessGunSwitchAck(const kxproto::CLFRGunSwitchAck& ack, int32_t gun_id) = 0;
  virtual void ProcessEnergyStoreAck(const kxproto::CLFREnergyStoreAck& ack) = 0;
  virtual void ProcessEnergyShootAck(const kxproto::CLFREnergyShootAck& ack) = 0;
};

inline RoomReplyHandler& RoomHandlers() { return Service<RoomReplyHandler>::Get(); }

// A reply callback that calls one of the handlers with the reply and then with the values kept from the request.
auto ToRoom(auto handler, auto... kept) {
  return [=](const auto& reply) { (RoomHandlers().*handler)(reply, kept...); };
}

}  // namespace coral

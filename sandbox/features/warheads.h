// Warheads: a lock takes the warheads from the player's items (with their notice) and marks the bonus fish; the
// blast a moment later removes that fish for everybody and pays the warheads' worth to the seat, in the removal's
// notice, which the client credits.
#pragma once

#include <cstdint>

#include "net/protocol/room/weapons.h"
#include "sandbox/features/fishing_room.h"

namespace coral::sandbox {

class WarheadsFeature final : public Feature {
 public:
  struct Locked {
    bool armed = false;
    int32_t fish_id = 0;
    ItemInfo item{};
  };

  explicit WarheadsFeature(Sandbox& sandbox);
  void OnStart() override;

 private:
  kxproto::CLFRWarheadLockAck Lock(Account& player, const kxproto::CLFRWarheadLockReq& request);
  kxproto::CLFRWarheadBoomAck Boom(Account& player, const kxproto::CLFRWarheadBoomReq& request);

  FishingRoomFeature* rooms_ = nullptr;
};

}  // namespace coral::sandbox

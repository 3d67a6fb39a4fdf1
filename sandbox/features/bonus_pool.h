// The bonus pool of each player: a share of what the catches pay goes into it, and each golden fish caught counts
// towards the draw. The draw pays one prize of the level the pool has reached and empties the pool. Its gold and
// diamonds come with no notice, as the client credits them from the reply.
#pragma once

#include <cstdint>

#include "net/protocol/room/seat.h"
#include "sandbox/features/fishing_room.h"

namespace coral::sandbox {

class BonusPoolFeature final : public Feature, public FishingRoomFeature::Rules {
 public:
  // Of each catch's pay, this share goes into the pool.
  static constexpr int64_t kSharePerMille = 20;

  struct Pool {
    int64_t gold = 0;
    int32_t fish = 0;
  };

  explicit BonusPoolFeature(Sandbox& sandbox);
  void OnStart() override;
  void OnEnter(Account& player, const FishingRoomFeature::Room& room,
               KXPROTO::CLFREnterGameWithPasswordAck& ack) override;

  // For tests: the pool as it stands, with its notice.
  void Set(Account& player, int64_t gold, int32_t fish);

 private:
  KXPROTO::CLFRBonusWheelAck Draw(Account& player, const KXPROTO::CLFRBonusWheelReq& request);
  void Tell(Account& player);

  FishingRoomFeature* rooms_ = nullptr;
};

}  // namespace coral::sandbox

// The bonus-pool draw: once enough bonus fish are caught, one prize of the level the player's pool has reached, and
// the pool empties. The gold and diamonds of a prize come with no notice, as the client credits them from the reply.
#pragma once

#include <cstdint>

#include "net/protocol/room/seat.h"
#include "sandbox/feature.h"

namespace coral::sandbox {

class BonusPoolFeature final : public Feature {
 public:
  explicit BonusPoolFeature(Sandbox& sandbox);

  // For tests: the pool as it stands, with its notice.
  void Set(Account& player, int64_t gold, int32_t fish);

 private:
  kxproto::CLFRBonusWheelAck Draw(Account& player, const kxproto::CLFRBonusWheelReq& request);
};

}  // namespace coral::sandbox

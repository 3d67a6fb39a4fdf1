// The treasure game: catching the treasure crab in a normal room deals the player a game of falling objects, sent
// ahead of the catch's reply; the game's result pays its multiple times the gun value of the catch, in the reply
// only, which the client credits. A treasure crab swims into each normal room now and then.
#pragma once

#include <cstdint>
#include <vector>

#include "net/protocol/room/treasure.h"
#include "sandbox/features/fishing_room.h"

namespace coral::sandbox {

class TreasureFeature final : public Feature, public FishingRoomFeature::Rules {
 public:
  static constexpr int32_t kTreasureFish = 44;
  static constexpr int32_t kObjects = 14;
  static constexpr int64_t kCrabEveryMs = 120'000;

  struct Game {
    bool dealt = false;
    std::vector<int8_t> objects;
    int64_t gun_value = 0;
  };

  explicit TreasureFeature(Sandbox& sandbox);
  void OnStart() override;
  void OnTick() override;
  void OnCatch(Account& player, const FishingRoomFeature::Room& room, const FishCaught& caught,
               kxproto::CLFRHitAck& ack) override;

  // For tests: how many objects the games dealt from now on hold.
  void SetObjects(int32_t count) { objects_ = count; }

 private:
  kxproto::CLFRTreasureGameBalanceAck Balance(Account& player, const kxproto::CLFRTreasureGameBalanceReq& request);

  FishingRoomFeature* rooms_ = nullptr;
  int64_t next_crab_ms_ = 0;
  int32_t objects_ = kObjects;
};

}  // namespace coral::sandbox

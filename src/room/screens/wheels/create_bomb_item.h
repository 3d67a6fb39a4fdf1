// One reward wheel waiting its turn on the room screen: which wheel, whose seat, and what the server says it pays.
#pragma once

#include <cstdint>

#include "room/model/room_player.h"

namespace coral {

// CommonFish is never queued.
enum class EnumCreateBombType : int32_t { CommonFish = 0, SlotMachineFish = 1, TurntableFish = 2, HornBossFish = 3 };

class CreateBombItem {
 public:
  explicit CreateBombItem(EnumCreateBombType type) : BombType(type) {}

  EnumCreateBombType GetBombType() const { return BombType; }

  const RoomPlayerPtr& GetPlayer() const { return Player; }
  void SetPlayer(RoomPlayerPtr player) { Player = std::move(player); }
  int32_t GetMultiple() const { return Multiple; }
  void SetMultiple(int32_t multiple) { Multiple = multiple; }
  int64_t GetDeltaGold() const { return DeltaGold; }
  void SetDeltaGold(int64_t delta) { DeltaGold = delta; }
  int32_t GetFishConfigId() const { return FishConfigId; }
  void SetFishConfigId(int32_t id) { FishConfigId = id; }
  int32_t GetDegree() const { return Degree; }
  void SetDegree(int32_t degree) { Degree = degree; }
  int64_t GetGunValue() const { return GunValue; }
  void SetGunValue(int64_t value) { GunValue = value; }

 private:
  EnumCreateBombType BombType;
  RoomPlayerPtr Player;
  int32_t Multiple = 0;
  // Coins, or the magic value in an energy room.
  int64_t DeltaGold = 0;
  int32_t FishConfigId = 0;
  // In ten-thousandths.
  int32_t Degree = 0;
  int64_t GunValue = 0;
};

}  // namespace coral

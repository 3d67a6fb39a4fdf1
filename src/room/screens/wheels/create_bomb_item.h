// One reward wheel waiting its turn on the room screen: which wheel, whose seat, and what the server says it pays.
#pragma once

#include <cstdint>

#include "room/model/room_player.h"

namespace coral {

// CommonFish is never queued.
enum class EnumCreateBombType : int32_t { CommonFish = 0, SlotMachineFish = 1, TurntableFish = 2, HornBossFish = 3 };

class CreateBombItem {
 public:
  explicit CreateBombItem(EnumCreateBombType type) : BombType_(type) {}

  EnumCreateBombType GetBombType() const { return BombType_; }

  const RoomPlayerPtr& GetPlayer() const { return Player_; }
  void SetPlayer(RoomPlayerPtr player) { Player_ = std::move(player); }
  int32_t GetMultiple() const { return Multiple_; }
  void SetMultiple(int32_t multiple) { Multiple_ = multiple; }
  int64_t GetDeltaGold() const { return DeltaGold_; }
  void SetDeltaGold(int64_t delta) { DeltaGold_ = delta; }
  int32_t GetFishConfigId() const { return FishConfigId_; }
  void SetFishConfigId(int32_t id) { FishConfigId_ = id; }
  int32_t GetDegree() const { return Degree_; }
  void SetDegree(int32_t degree) { Degree_ = degree; }
  int64_t GetGunValue() const { return GunValue_; }
  void SetGunValue(int64_t value) { GunValue_ = value; }

 private:
  EnumCreateBombType BombType_;
  RoomPlayerPtr Player_;
  int32_t Multiple_ = 0;
  // Coins, or the magic value in an energy room.
  int64_t DeltaGold_ = 0;
  int32_t FishConfigId_ = 0;
  // In ten-thousandths.
  int32_t Degree_ = 0;
  int64_t GunValue_ = 0;
};

}  // namespace coral

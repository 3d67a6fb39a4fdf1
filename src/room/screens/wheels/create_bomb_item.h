// One reward wheel waiting its turn on the room screen: which wheel, whose seat, and what the server says it pays.
#pragma once

#include <cstdint>

#include "room/model/room_player.h"

namespace coral {

// CommonFish is never queued.
enum class EnumCreateBombType : int32_t { CommonFish = 0, SlotMachineFish = 1, TurntableFish = 2, HornBossFish = 3 };

class CreateBombItem {
 public:
  explicit CreateBombItem(EnumCreateBombType type) : bomb_type_(type) {}

  EnumCreateBombType GetBombType() const { return bomb_type_; }

  const RoomPlayerPtr& GetPlayer() const { return player_; }
  void SetPlayer(RoomPlayerPtr player) { player_ = std::move(player); }
  int32_t GetMultiple() const { return multiple_; }
  void SetMultiple(int32_t multiple) { multiple_ = multiple; }
  int64_t GetDeltaGold() const { return delta_gold_; }
  void SetDeltaGold(int64_t delta) { delta_gold_ = delta; }
  int32_t GetFishConfigId() const { return fish_config_id_; }
  void SetFishConfigId(int32_t id) { fish_config_id_ = id; }
  int32_t GetDegree() const { return degree_; }
  void SetDegree(int32_t degree) { degree_ = degree; }
  int64_t GetGunValue() const { return gun_value_; }
  void SetGunValue(int64_t value) { gun_value_ = value; }

 private:
  EnumCreateBombType bomb_type_;
  RoomPlayerPtr player_;
  int32_t multiple_ = 0;
  // Coins, or the magic value in an energy room.
  int64_t delta_gold_ = 0;
  int32_t fish_config_id_ = 0;
  // In ten-thousandths.
  int32_t degree_ = 0;
  int64_t gun_value_ = 0;
};

}  // namespace coral

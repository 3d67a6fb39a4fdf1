// A catch whose fish takes others along after a delay: fire, lightning, the fish king, the black hole.
#pragma once

#include <cstdint>
#include <vector>

#include "content/tables/item_info.h"
#include "room/model/room_fish.h"
#include "room/model/room_player.h"

namespace coral {

struct FunctionalFish {
  // Null when the caught fish had not been born.
  RoomFishPtr func_fish;
  std::vector<int32_t> related_ids;
  // The related fish that are alive.
  std::vector<RoomFishPtr> related_fish;
  // The kind; 5 shows the wheel instead of the fish's own effect.
  int32_t reason = 0;
  // Seconds.
  float delay_time = 0;
  RoomPlayerPtr player;
  int32_t delta_integral = 0;
  int64_t delta_gold = 0;
  std::vector<ItemInfo> item_list;
};

}  // namespace coral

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
  RoomFishPtr FuncFish;
  std::vector<int32_t> RelatedIds;
  // The related fish that are alive.
  std::vector<RoomFishPtr> RelatedFish;
  // The kind; 5 shows the wheel instead of the fish's own effect.
  int32_t Reason = 0;
  // Seconds.
  float DelayTime = 0;
  RoomPlayerPtr Player;
  int32_t DeltaIntegral = 0;
  int64_t DeltaGold = 0;
  std::vector<ItemInfo> ItemList;
};

}  // namespace coral

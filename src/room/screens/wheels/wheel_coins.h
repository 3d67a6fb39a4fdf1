// The coins a wheel pays, flying from where the wheel stood to the seat's coin counter. When the last one lands the
// follow-up runs and then the seat is credited, so that the seat shows the win only once it has arrived. A seat whose
// player has left gets no coins, and the follow-up still runs at once, so that what waits behind it goes on.
#pragma once

#include <functional>

#include "engine/component.h"
#include "room/model/room_player.h"

namespace coral {

class FishRoomPlayersProperty;

class WheelCoins {
 public:
  static constexpr float kFlightSeconds = 0.7f;
  static constexpr float kSpacingSeconds = 0.05f;

  // `layer` holds the coins; `start` is local to it. The tweens belong to `owner` and end with it.
  static void Fly(Component& owner, Node& layer, FishRoomPlayersProperty& seats, const RoomPlayerPtr& player,
                  int32_t multiple, Vec3 start, int64_t amount, std::function<void()> then);
  // Whether the player still sits in the room.
  static bool Seated(const RoomPlayerPtr& player);
  // How many coins a multiple shows.
  static int CoinCount(int32_t multiple);
};

}  // namespace coral

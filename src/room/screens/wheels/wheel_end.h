// How a wheel that a seat wins ends, and only once: at the end of its show it removes itself and then calls back;
// when its player leaves the room first, it stops its show and removes itself without calling back.
#pragma once

#include <functional>

#include "engine/tween.h"
#include "room/model/room_player.h"

namespace coral {

class Node;
struct PlayerLeft;

class WheelEnd {
 public:
  void Set(std::function<void()> action, RoomPlayerPtr player);
  const RoomPlayerPtr& Player() const { return player_; }

  // The show is over: `wheel` goes, then the caller is called.
  void Finish(Node& wheel);
  // A player left the room: when it is this wheel's, `show` stops and `wheel` goes.
  void OnPlayerLeave(const PlayerLeft& event, Node& wheel, Tween& show);

 private:
  std::function<void()> action_;
  RoomPlayerPtr player_;
  bool ended_ = false;
};

}  // namespace coral

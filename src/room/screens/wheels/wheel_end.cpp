/*
 * Holds the callback and the player of a wheel and lets it end one way only, through a flag both
 * endings set.
 */
#include "room/screens/wheels/wheel_end.h"

#include <utility>

#include "engine/node.h"
#include "room/model/room_player_events.h"

namespace coral {

void WheelEnd::Set(std::function<void()> action, RoomPlayerPtr player) {
  action_ = std::move(action);
  player_ = std::move(player);
}

void WheelEnd::Finish(Node& wheel) {
  if (std::exchange(ended_, true)) return;
  wheel.Destroy();
  if (action_) action_();
}

void WheelEnd::OnPlayerLeave(const PlayerLeft& event, Node& wheel, Tween& show) {
  // The player is compared first, so that another player's leaving does not set the flag.
  if (event.Player != player_ || std::exchange(ended_, true)) return;
  show.Kill();
  wheel.Destroy();
}

}  // namespace coral

// The small turntable shown at another seat: only the multiple, the degree and the product counting up. It pays
// nothing: at the end it removes itself and then calls back, and when its player leaves the room it removes itself
// without calling back.
#pragma once

#include <functional>

#include "engine/tween.h"
#include "framework/ui/panel.h"
#include "room/model/room_player.h"
#include "room/screens/wheels/wheel_end.h"

namespace coral {

struct PlayerLeft;

class LotteryTurntableOther final : public Panel {
 public:
  void SetParameters(int32_t config_id, int32_t multiple, int32_t degree, int64_t delta_currency,
                     std::function<void()> action, RoomPlayerPtr room_player);
  const RoomPlayerPtr& Player() const { return end_.Player(); }

  float multiple_move_time = 1;
  float degree_move_time = 1;
  float value_change_time = 5;
  float stay_time = 0.8f;

 private:
  void OnAwake() override;
  void SetAnimation();
  void EndAnimation();
  void OnPlayerLeave(const PlayerLeft& event);

  int32_t multiple_ = 0;
  int32_t degree_input_ = 0;
  Tween quence_;
  WheelEnd end_;
};

}  // namespace coral

// The small turntable shown at another seat: only the multiple, the degree and the product counting up. It pays
// nothing: at the end it removes itself and then calls back, and when its player leaves the room it removes itself
// without calling back.
#pragma once

#include <functional>

#include "engine/tween.h"
#include "framework/ui/panel.h"
#include "room/model/room_player.h"

namespace coral {

struct PlayerLeft;

class LotteryTurntableOther final : public Panel {
 public:
  static constexpr int32_t TEN_THOUSAND = 10'000;

  void SetParameters(int32_t configId, int32_t multiple, int32_t degree, int64_t deltaCurrency,
                     std::function<void()> action, RoomPlayerPtr roomPlayer);
  const RoomPlayerPtr& Player() const { return mRoomPlayer; }

  float MultipleMoveTime = 1;
  float DegreeMoveTime = 1;
  float ValueChangeTime = 5;
  float StayTime = 0.8f;

 private:
  void OnAwake() override;
  void setAnimation();
  void endAnimation();
  void onPlayerLeave(const PlayerLeft& event);

  int32_t _multiple = 0;
  int32_t _degreeInput = 0;
  float _degree = 0;
  std::function<void()> action;
  Tween quence;
  RoomPlayerPtr mRoomPlayer;
  bool ended_ = false;
};

}  // namespace coral

// The turntable the own seat wins: a disc of multiples spins and stops on the server's multiple, a column of degrees
// scrolls to the server's degree, and the product counts up. The player may start it early with its button; otherwise
// it starts by itself. It pays nothing: at the end it removes itself and then calls back, and when its player leaves
// the room it removes itself without calling back.
#pragma once

#include <functional>
#include <vector>

#include "engine/tween.h"
#include "framework/ui/panel.h"
#include "room/model/room_player.h"
#include "room/screens/wheels/turntable_rows.h"
#include "room/screens/wheels/turntable_start.h"

namespace coral {

struct PlayerLeft;

class DynamicInfinityList;

class LotteryTurntable final : public Panel {
 public:
  static constexpr int32_t TEN_THOUSAND = 10'000;

  void SetParameters(int32_t configId, int32_t multiple, int32_t degree, int64_t deltaCurrency,
                     std::function<void()> action, RoomPlayerPtr roomPlayer);
  const RoomPlayerPtr& Player() const { return mRoomPlayer; }

  // Where the show has come to: the disc's angle, the degree in the column's marked row, and the result line.
  float DiscAngle() const;
  float MarkedDegree() const;
  int32_t IndexOfMultiple() const { return _idxMultiple; }
  bool Started() const { return start_.Started(); }

  float DelayTime = 0.8f;
  float StayTime = 0.8f;
  int32_t DiscTurns = 1;
  float DiscTime = 3;
  float DeclineTime = 0.5f;
  float TurnTime = 1.5f;
  float MultipleMoveTime = 0.2f;
  float DegreeMoveTime = 0.2f;
  float ValueChangeTime = 1;
  int32_t ScrollTurns = 3;
  float CentralAngle = 22.5f;
  // The column's marked row, counted from the top of its window.
  int32_t MarkedRow = 2;

 private:
  void Configure(const Value& fields) override;
  void OnAwake() override;

  void initData(int32_t configId, int32_t multiple, int32_t degree);
  void initView();
  void setAnimation();
  void endAnimation();
  void onPlayerLeave(const PlayerLeft& event);
  static void EnableAnimator(Node& node, bool enabled);

  Ref<DynamicInfinityList> DynamicScript;
  std::vector<Ref<Node>> txtNumArray;
  int32_t _multiple = 0;
  // The degree as ten-thousandths, and as the factor it stands for.
  int32_t _degreeInput = 0;
  float _degree = 0;
  int32_t _idxDegree = -1;
  int32_t _idxMultiple = -1;
  Tween quence;
  // The fish's multiples and degrees.
  TurntableRows rows_;
  std::function<void()> action;
  RoomPlayerPtr mRoomPlayer;
  TurntableStart start_;
  bool ended_ = false;
};

}  // namespace coral

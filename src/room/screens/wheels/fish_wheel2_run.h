// An earlier form of the own seat's turntable that pays the win itself when it ends: the same disc, degree column,
// start button and delayed start, with the result in its title box, and it shrinks away at the end. Nothing in the
// room shows it now; it is kept for templates that still attach it.
#pragma once

#include <functional>
#include <vector>

#include "engine/tween.h"
#include "framework/ui/panel.h"
#include "room/screens/wheels/turntable_rows.h"
#include "room/screens/wheels/turntable_start.h"

namespace coral {

class DynamicInfinityList;

class FishWheel2Run final : public Panel {
 public:
  static constexpr int32_t TEN_THOUSAND = 10'000;

  void SetParameters(int32_t configId, int32_t multiple, int32_t degree, int64_t deltaCurrency,
                     std::function<void()> action);

  float DelayTime = 1.5f;
  float StayTime = 1.5f;
  int32_t DiscTurns = 1;
  float DiscTime = 3;
  float DeclineTime = 0.5f;
  float TurnTime = 1.5f;
  float MultipleMoveTime = 0.2f;
  float DegreeMoveTime = 0.2f;
  float ValueChangeTime = 1;
  int32_t ScrollTurns = 3;
  float CentralAngle = 22.5f;
  int32_t MarkedRow = 2;

 private:
  void Configure(const Value& fields) override;

  void initData(int32_t configId, int32_t multiple, int32_t degree);
  void setAnimation();
  void endAnimation();

  Ref<DynamicInfinityList> DynamicScript;
  std::vector<Ref<Node>> txtNumArray;
  int32_t _multiple = 0;
  int32_t _degree = 0;
  int32_t _idxDegree = -1;
  int32_t _idxMultiple = -1;
  int64_t _deltaCurrency = 0;
  Tween quence;
  TurntableRows rows_;
  std::function<void()> action;
  TurntableStart start_;
  bool ended_ = false;
};

}  // namespace coral

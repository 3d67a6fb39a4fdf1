// A number on a label that drifts towards its target in steps and jitters about where it is, as a jackpot does.
// Fields: showText, targetNumber, duration, interval, deltaRatio.
#pragma once

#include <cstdint>

#include "engine/component.h"

namespace coral {

class FluctuationNumber final : public Component {
 public:
  // The first jumps there and the second drifts. A negative target counts as 0.
  void InitTargetNumber(int64_t target);
  void SetTargetNumber(int64_t target);

 private:
  void Configure(const Value& fields) override;
  void Start() override { current_ = target_; }
  void Update() override;

  void Drift();
  int64_t Jittered() const;
  void Write(int64_t number) const;

  Ref<Node> label_;
  int64_t target_ = 0;
  // The seconds that a drift takes, and those between two of its steps.
  float duration_ = 3;
  float interval_ = 0.5f;
  int jitter_percent_ = 2;

  int64_t current_ = 0;
  int64_t step_ = 0;
  float since_redraw_ = 0;
};

}  // namespace coral

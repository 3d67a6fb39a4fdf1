// An effect that goes back to the object pool a set time after each showing: nets, sparks and bursts.
#pragma once

#include "engine/component.h"

namespace coral {

class LiveEff final : public Component {
 public:
  static constexpr float kDefaultLiveTime = 0.1f;

 private:
  void Configure(const Value& fields) override;
  void OnEnable() override;
  // Back to the pool, unless something hid it first.
  void UnspawnEff();

  float live_time_ = kDefaultLiveTime;
};

}  // namespace coral

// Ties a trigger of a fish object back to the object, and numbers it: a bullet or the laser that touches the trigger
// knows which fish, or which part of the world boss, it hit.
#pragma once

#include <cstdint>

#include "engine/component.h"

namespace coral {

class FishBase;

class FishColliderBinder final : public Component {
 public:
  void Bind(FishBase& target, int32_t index);
  // Empty once the fish object is gone.
  Ref<FishBase> GetTarget() const { return target_; }
  // From 1, in the fish object's trigger order.
  int32_t GetPartIndex() const { return index_; }

 private:
  Ref<FishBase> target_;
  int32_t index_ = 0;
};

}  // namespace coral

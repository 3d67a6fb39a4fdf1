/*
 * Places the node from the clock in each update rather than moving it step by step, so rounding
 * errors do not add up.
 */
#include "hall/screens/background_roll.h"

#include <cmath>

#include "engine/game_time.h"
#include "engine/node.h"

namespace coral {

void BackgroundRoll::Configure(const Value& fields) {
  speed_ = fields["speed"].AsFloat();
  repeat_ = fields["repeatDis"].AsFloat();
  if (fields.Has("horizontal")) horizontal_ = fields["horizontal"].AsBool();
}

void BackgroundRoll::Awake() { start_ = GetNode().LocalPosition(); }

void BackgroundRoll::Update() {
  if (repeat_ <= 0) return;
  float travelled = std::fmod(static_cast<float>(game_time::Now()) * speed_, repeat_);
  // fmod keeps the sign of a negative speed: with a repeat of 100, -30 becomes 70.
  if (travelled < 0) travelled += repeat_;
  const Vec3 direction = horizontal_ ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
  GetNode().SetLocalPosition(start_ + direction * travelled);
}

}  // namespace coral

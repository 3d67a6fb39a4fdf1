// A coin that hops twice where it lands and then flies, faster and faster, to a target, where it reports and goes
// back to its pool. Heights, speeds and the target are in world units.
#pragma once

#include <functional>

#include "engine/component.h"

namespace coral {

class CoinEff final : public Component {
 public:
  using Action = std::function<void(bool is_last)>;

  void Play(float x, float y, float z, Action action, bool is_last, float stay_time);
  // Keeps the action and whether this is the last coin.
  void Play(float x, float y, float z, float stay_time);

  bool IsDone() const { return is_done_; }

  float jump_height = 0.6f;
  float jump_speed = 3;
  int32_t jump_count = 2;
  float start_speed = 2;
  float min_speed = 1;
  float max_speed = 10;
  float acc = 1;
  bool hide_when_done = true;

 private:
  static constexpr float kArrived = 0.001f;

  void Configure(const Value& fields) override;
  void Update() override;
  Task Stay();

  float height_ = 0;
  float move_speed_ = 0;
  int32_t count_ = 0;
  bool up_tag_ = false;
  bool down_tag_ = false;
  float stay_time_ = 0.5f;
  bool is_stay_ = true;
  bool is_done_ = false;
  Vec3 move_to_pos_{};
  Action action_;
  bool is_last_ = false;
};

}  // namespace coral

// The floating "+amount" of a catch: it pops up, stays a moment, then rises and fades and goes back to its pool. It
// moves in world units, as the coins do.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.h"

namespace coral {

class TextCoinEff final : public Component {
 public:
  // `scale` is the rest scale; the text shown is "+" and the amount.
  void Play(float scale, std::string number);

  float scale_max_rat = 1.4f;
  float stay_time = 0.4f;
  // World units a second.
  float move_speed = 1;
  float fade_time = 0.8f;
  float scale_speed = 0.8f;
  float fade_speed = 1;

  bool IsRising() const { return is_move_; }

  // What the amount must not cover, the seats and the controls: it steps aside from them, and from the amounts that
  // came after it, never leaving the window. An amount given none stays where it is played.
  void KeepClearOf(std::vector<Ref<Node>> seats, std::vector<Ref<Node>> controls) {
    seats_ = std::move(seats);
    keep_clear_ = std::move(controls);
  }

 private:
  void Configure(const Value& fields) override;
  void Update() override;
  Task Move();

  // Lifts this amount above a newer one that covers it.
  void KeepAboveNewer();
  void StepAside();

  // Later amounts have larger numbers, counted for the running engine.
  uint64_t serial_ = 0;
  float scale_max_ = 0;
  bool is_scale1_ = false;
  bool is_scale2_ = false;
  bool is_move_ = false;
  float scale_ = 1;
  std::string number_str_;
  TaskHandle move_;
  std::vector<Ref<Node>> seats_;
  std::vector<Ref<Node>> keep_clear_;
};

}  // namespace coral

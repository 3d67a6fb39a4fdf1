// The bubble of what a fish says: it sits over the fish while the fish swims and goes back to its pool when its time
// is up, when the fish is gone or hidden, or when the room is left.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.h"

namespace coral {

class FishTalkItem final : public Component {
 public:
  // The bubble grows around the text by this much each way, once the text is laid out.
  static constexpr float kPadding = 100;

  void SetFishTalk(std::string talk, Node& target, float time);
  // What the bubble must not cover: it steps aside from the controls and from the bubbles that came before it, and
  // when the screen is too crowded for that, still from the seats, never leaving the window.
  void KeepClearOf(std::vector<Ref<Node>> seats, std::vector<Ref<Node>> controls) {
    seats_ = std::move(seats);
    keep_clear_ = std::move(controls);
  }

 private:
  void Update() override;
  Task SizeBubble(std::string talk);

  void StepAside();

  Ref<Node> trans_target_;
  float exist_time_ = 0;
  std::vector<Ref<Node>> seats_;
  std::vector<Ref<Node>> keep_clear_;
  // Later bubbles have larger numbers, counted for the running engine.
  uint64_t serial_ = 0;
};

}  // namespace coral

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

  float scaleMaxRat = 1.4f;
  float stayTime = 0.4f;
  // World units a second.
  float moveSpeed = 1;
  float fadeTime = 0.8f;
  float scaleSpeed = 0.8f;
  float fadeSpeed = 1;

  bool IsRising() const { return isMove; }

  // What the amount must not cover, the seats and the controls: it steps aside from them, and from the amounts that
  // came after it, never leaving the window. An amount given none stays where it is played.
  void KeepClearOf(std::vector<Ref<Node>> seats, std::vector<Ref<Node>> controls) {
    seats_ = std::move(seats);
    keep_clear_ = std::move(controls);
  }

 private:
  void Configure(const Value& fields) override;
  void Update() override;
  Task move();

  // Lifts this amount above a newer one that covers it.
  void KeepAboveNewer();
  void StepAside();

  // Later amounts have larger numbers.
  inline static uint64_t next_serial_ = 0;
  uint64_t serial_ = 0;
  float scaleMax = 0;
  bool isScale1 = false;
  bool isScale2 = false;
  bool isMove = false;
  float Scale = 1;
  std::string NumberStr;
  TaskHandle move_;
  std::vector<Ref<Node>> seats_;
  std::vector<Ref<Node>> keep_clear_;
};

}  // namespace coral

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

  bool IsDone() const { return isDone; }

  float jumpHeight = 0.6f;
  float jumpSpeed = 3;
  int32_t jumpCount = 2;
  float startSpeed = 2;
  float minSpeed = 1;
  float maxSpeed = 10;
  float acc = 1;
  bool HideWhenDone = true;

 private:
  static constexpr float kArrived = 0.001f;

  void Configure(const Value& fields) override;
  void Update() override;
  Task Stay();

  float height = 0;
  float moveSpeed = 0;
  int32_t count = 0;
  bool upTag = false;
  bool downTag = false;
  float stayTime = 0.5f;
  bool isStay = true;
  bool isDone = false;
  Vec3 moveToPos{};
  Action action;
  bool isLast = false;
};

}  // namespace coral

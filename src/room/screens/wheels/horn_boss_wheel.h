// The own seat's horn-boss wheel: ten covered boxes; each box the player opens shows the next digit of the server's
// multiple, units first, and a slow player has the rest opened for them. The boxes choose only where a digit shows,
// never what it is. At the end it calls back once, stops its music and removes itself.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "framework/ui/panel.h"
#include "room/model/room_player.h"
#include "room/screens/wheels/wheel_numbers.h"

namespace coral {

class HornBossWheel final : public Panel {
 public:
  static constexpr int32_t kBoxes = 10;
  static constexpr float kFirstSoundAt = 1;
  static constexpr float kLoopSoundAt = 2.5f;
  static constexpr float kOpenAt = 3;
  static constexpr int32_t kCountFrom = 10;
  static constexpr float kFinishAfter = 1;

  void SetParameters(int32_t multiple, int64_t delta_currency, std::function<void()> action, RoomPlayerPtr room_player);

  bool IsActive() const { return active_; }
  // The digit a box or a result slot shows, or -1 while it is covered or empty.
  int32_t BoxDigit(int32_t box) const;
  int32_t ResultDigit(int32_t slot) const;
  const std::vector<int32_t>& Opened() const { return selected_indexs_; }

 private:
  void OnAwake() override;

  void OnOpenNumberClick(int32_t box);
  void Reveal(int32_t box, bool with_effects);
  void CountDown(int32_t left);
  void ForceEnd();
  void EndTimer();
  Node& Box(int32_t box) const;
  Node& Slot(int32_t slot) const;
  static int32_t DigitOf(const Node& label_owner);

  bool active_ = false;
  int32_t multiple_ = 0;
  std::array<int32_t, WheelNumbers::kHornDigits> multiple_numbers_{};
  int64_t delta_currency_ = 0;
  std::function<void()> action_;
  RoomPlayerPtr room_player_;
  int32_t cur_select_count_ = 0;
  int32_t max_select_count_ = WheelNumbers::kHornDigits;
  std::vector<int32_t> selected_indexs_;
  bool finishing_ = false;
  bool finished_ = false;
};

}  // namespace coral

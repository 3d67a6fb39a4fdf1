// The VIP wheel: a spin costs diamonds, the server picks the reward, and the wheel turns to its segment before the
// reward popup shows. While it spins, neither the spin button nor the close button does anything, and the hall's
// balances keep what they read before the spin.
#pragma once

#include "framework/ui/base_ui.h"
#include "net/protocol/platform/welfare.h"

namespace coral {

class VIPLottery final : public BaseUI {
 public:
  static constexpr float kSegmentDegrees = 36;
  static constexpr float kTurnSeconds = 3;
  // Three whole turns before the steps to the reward.
  static constexpr float kExtraDegrees = 1080;

 private:
  void OnAwake() override;
  void OnStart() override;
  void OnEnable() override;
  void OnRelease() override;
  void OnBtnRelease() override;
  void SetAwardsView();
  void InitView();
  void OnBtnStart();
  void ActVipWheel(const Message& message);
  void SetAnimation(int target);
  void EndAnimation();

  int used_count_ = 0;
  int total_count_ = 0;
  int total_awards_count_ = 0;
  int cur_point_index_ = 0;
  bool is_wheeling_ = false;
  float angle_ = 0;  // where the last turn ends
  kxproto::CLPFActVipWheelAck cur_item_;
};

}  // namespace coral

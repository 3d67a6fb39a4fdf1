// Asks whether to leave the fishing room, with the integral won during this stay; it closes itself after ten seconds
// and leaves the player in the room.
#pragma once

#include "framework/ui/base_ui.h"

namespace coral {

class MessageLeaveFishUI final : public BaseUI {
 public:
  static constexpr int kCloseSeconds = 10;
  // Integral travels in ten-thousandths.
  static constexpr int64_t kIntegralUnit = 10'000;

  static std::string AwardText(int64_t gain_integral);

 private:
  void OnStart() override;
  void OnIntegralQueryAck(const Message& message);
  void OnBtnOk();

  int count_ = kCloseSeconds;
};

}  // namespace coral

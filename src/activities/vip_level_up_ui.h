// The short congratulation on a new VIP level; it closes itself after a few seconds.
#pragma once

#include "framework/ui/base_ui.h"

namespace coral {

class VIPLevelUpUI final : public BaseUI {
 public:
  static constexpr int kSeconds = 5;

 private:
  void OnStart() override;
  Task CountDown();

  int left_time_ = kSeconds;
};

}  // namespace coral

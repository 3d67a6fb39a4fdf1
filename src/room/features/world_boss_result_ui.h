// The player's own result of a world boss's kill: the boss, the reward of the place and the payout worked out as
// the boss's multiple times the shots' worth times the place's factor. Parameter: a map of "BossId", "Rank", "Delta"
// and "OnClose", which runs once when it closes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/ui/base_ui.h"

namespace coral {

class WorldBossResultUI final : public BaseUI {
 public:
  // "{multiple}x{worth}x{factor}={gain}".
  static std::string GoldText(int32_t multiple, const std::vector<double>& factors, int32_t rank, int64_t gain);

 private:
  void SetUI(const Value& params) override;
  void OnRelease() override;

  std::function<void()> on_close_callback_;
};

}  // namespace coral

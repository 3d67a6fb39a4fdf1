// The world boss's damage ranking, asked afresh when it opens and redrawn on each ranking that arrives. Parameter:
// a map whose "OnClose" runs once when it closes.
#pragma once

#include <functional>

#include "framework/ui/base_ui.h"

namespace coral {

class WorldBossRankUI final : public BaseUI {
 private:
  void SetUI(const Value& params) override;
  void OnStart() override;
  void OnRelease() override;
  void OnRank();

  std::function<void()> on_close_callback_;
};

}  // namespace coral

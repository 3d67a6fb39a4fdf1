// The golden pig's result: each pig of the run with its stars and gold, a row a moment, then the total.
#pragma once

#include "engine/task.h"
#include "framework/ui/base_ui.h"

namespace coral {

class WelfarePigAwardUI final : public BaseUI {
 private:
  void SetUI(const Value& params) override;
  void OnStart() override;
  Task FillResults();

  ValueList results_;
};

}  // namespace coral

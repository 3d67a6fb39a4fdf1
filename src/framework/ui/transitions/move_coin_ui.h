// The wave of coins that sweeps across as the client goes between the hall and an inner game. It closes itself.
#pragma once

#include "framework/ui/base_ui.h"

namespace coral {

class MoveCoinUI final : public BaseUI {
  void OnStart() override;
};

}  // namespace coral

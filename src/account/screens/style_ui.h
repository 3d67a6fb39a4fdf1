// Lets the player choose the lobby's look.
#pragma once

#include "framework/ui/base_ui.h"

namespace coral {

class StyleUI final : public BaseUI {
  void OnStart() override;
  void KeepChoice();
};

}  // namespace coral

// The player's strip in the hall: head, name, level, gold and diamonds. It follows the profile's change events.
#pragma once

#include "framework/ui/panel.h"

namespace coral {

class PlayerInfoCtrl final : public Panel {
  void OnStart() override;
  void Redraw();
};

}  // namespace coral

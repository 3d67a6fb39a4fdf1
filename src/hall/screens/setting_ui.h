// The settings: the player's name and ID, the music and sound volumes, which act at once and are kept, and the
// switch back to the sign-in.
#pragma once

#include "framework/ui/base_ui.h"

namespace coral {

class SettingUI final : public BaseUI {
  void OnStart() override;
};

}  // namespace coral

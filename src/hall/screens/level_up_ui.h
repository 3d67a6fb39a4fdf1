// Congratulates on a new level: the level reached and its rewards, with the level-up sound.
#pragma once

#include "framework/ui/base_ui.h"

namespace coral {

class LevelUpUI final : public BaseUI {
  void OnStart() override;
};

}  // namespace coral

#include "hall/screens/register.h"

#include "engine/component.h"
#include "hall/screens/background_roll.h"
#include "hall/screens/main_bg_set.h"
#include "hall/screens/main_ui.h"
#include "hall/screens/player_info_ctrl.h"

namespace coral {

void RegisterHall() { RegisterComponents<MainUI, PlayerInfoCtrl, MainBgSet, BackgroundRoll>(); }

}  // namespace coral

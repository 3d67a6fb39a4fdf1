/*
 * Registers the hall's screens and the components of its templates in a single call. The type list
 * and the includes go together: a class added to the list needs its header above.
 */
#include "hall/screens/register.h"

#include "engine/component.h"
#include "hall/screens/background_roll.h"
#include "hall/screens/fish_3d_game_item.h"
#include "hall/screens/fishing_select_ui.h"
#include "hall/screens/level_up_ui.h"
#include "hall/screens/main_bg_set.h"
#include "hall/screens/main_ui.h"
#include "hall/screens/novice_guide_ui.h"
#include "hall/screens/personal_info_ui.h"
#include "hall/screens/phone_bind_ui.h"
#include "hall/screens/phone_verify_ui.h"
#include "hall/screens/player_info_ctrl.h"
#include "hall/screens/room_password_ui.h"
#include "hall/screens/room_select_item.h"
#include "hall/screens/room_select_ui.h"
#include "hall/screens/setting_ui.h"
#include "hall/screens/wait_for_game_end_ui.h"

namespace coral {

// Screens and the smaller parts they are filled with, such as RoomSelectItem, stand side by side
// in this list; a new one of either kind is added here.
void RegisterHall() {
  RegisterComponents<MainUI, PlayerInfoCtrl, MainBgSet, BackgroundRoll, PersonalInfoUI, PhoneBindUI, PhoneVerifyUI,
                     SettingUI, LevelUpUI, NoviceGuideUI, WaitForGameEndUI, FishingSelectUI, RoomSelectUI,
                     RoomSelectItem, RoomPasswordUI, Fish3DGameItem>();
}

}  // namespace coral

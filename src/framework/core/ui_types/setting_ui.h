// The screen type of src/hall/screens/setting_ui.h, for the code that opens or awaits that screen without including it.
// Scripts know a type by its number, which never changes.
#pragma once

#include "framework/core/enum_ui_type.h"

namespace coral::enum_ui_type {

inline constexpr UIType SettingUI{19};

}  // namespace coral::enum_ui_type

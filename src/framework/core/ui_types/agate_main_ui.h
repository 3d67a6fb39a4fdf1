// The screen type of src/room/features/agate_main_ui.h, for the code that opens or awaits that screen without including
// it. Scripts know a type by its number, which never changes.
#pragma once

#include "framework/core/enum_ui_type.h"

namespace coral::enum_ui_type {

inline constexpr UIType AgateMainUI{85};

}  // namespace coral::enum_ui_type

// The screen type of src/framework/ui/transitions/move_coin_ui.h, for the code that opens or awaits that screen without
// including it. Scripts know a type by its number, which never changes.
#pragma once

#include "framework/core/enum_ui_type.h"

namespace coral::enum_ui_type {

inline constexpr UIType MoveCoinUI{92};

}  // namespace coral::enum_ui_type

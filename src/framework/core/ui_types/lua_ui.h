// The type of the screens that scripts build themselves (LuaBaseUI in src/framework/ui/base_ui.h), for the code that
// opens or awaits them. Scripts know a type by its number, which never changes.
#pragma once

#include "framework/core/enum_ui_type.h"

namespace coral::enum_ui_type {

inline constexpr UIType LuaUI{0};

}  // namespace coral::enum_ui_type

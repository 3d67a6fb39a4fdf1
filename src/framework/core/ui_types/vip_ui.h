// A screen type that scripts know by its number, which never changes, and that no class of ours has.
#pragma once

#include "framework/core/enum_ui_type.h"

namespace coral::enum_ui_type {

inline constexpr UIType VIPUI{20};

}  // namespace coral::enum_ui_type

// The screen types of src/social/guild_setup_ui.h, for the code that opens or awaits those screens without including
// them. Scripts know a type by its number, which never changes.
#pragma once

#include "framework/core/enum_ui_type.h"

namespace coral::enum_ui_type {

inline constexpr UIType GuildSetupUI{32};
inline constexpr UIType GuildSelectBadgeUI{33};

}  // namespace coral::enum_ui_type

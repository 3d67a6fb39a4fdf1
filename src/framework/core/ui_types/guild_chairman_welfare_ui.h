// The screen types of src/social/guild_chairman_welfare_ui.h, for the code that opens or awaits those screens without
// including them. Scripts know a type by its number, which never changes.
#pragma once

#include "framework/core/enum_ui_type.h"

namespace coral::enum_ui_type {

inline constexpr UIType GuildChairmanWelfareUI{42};
inline constexpr UIType GuildChairmanWelfareHelpUI{43};

}  // namespace coral::enum_ui_type

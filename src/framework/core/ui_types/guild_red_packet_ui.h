// The screen types of src/social/guild_red_packet_ui.h, for the code that opens or awaits those screens without
// including them. Scripts know a type by its number, which never changes.
#pragma once

#include "framework/core/enum_ui_type.h"

namespace coral::enum_ui_type {

inline constexpr UIType GuildRedPacketMainUI{37};
inline constexpr UIType GuildRedPacketHelpUI{39};
inline constexpr UIType GuildRedPacketRankUI{40};
inline constexpr UIType GuildRedPacketGrabUI{41};

}  // namespace coral::enum_ui_type

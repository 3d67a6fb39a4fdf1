// The screen types of src/room/features/fishing_match_room_ui.h, for the code that opens or awaits those screens
// without including them. Scripts know a type by its number, which never changes.
#pragma once

#include "framework/core/enum_ui_type.h"

namespace coral::enum_ui_type {

inline constexpr UIType FishingFreeMatchUI{7};
inline constexpr UIType FishingRewardMatchUI{8};

}  // namespace coral::enum_ui_type

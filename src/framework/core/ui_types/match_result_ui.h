// The screen types of src/room/features/match_result_ui.h, for the code that opens or awaits those screens without
// including them. Scripts know a type by its number, which never changes.
#pragma once

#include "framework/core/enum_ui_type.h"

namespace coral::enum_ui_type {

inline constexpr UIType FishingFreeMatchResultUI{49};
inline constexpr UIType FishingRewardMatchResultUI{50};

}  // namespace coral::enum_ui_type

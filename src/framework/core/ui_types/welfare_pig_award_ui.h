// The screen type of src/activities/welfare_pig_award_ui.h, for the code that opens or awaits that screen without
// including it. Scripts know a type by its number, which never changes.
#pragma once

#include "framework/core/enum_ui_type.h"

namespace coral::enum_ui_type {

inline constexpr UIType WelfarePigAwardUI{54};

}  // namespace coral::enum_ui_type

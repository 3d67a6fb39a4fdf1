// The template and the class of a screen type. A component name that is not empty stands in for the type's name.
#pragma once

#include <string>
#include <string_view>

#include "framework/core/enum_ui_type.h"

namespace coral::ui_path_defines {

std::string GetPrefabPathByType(UIType type, std::string_view component = {});
// The name under which the class is registered.
std::string GetUIScriptByType(UIType type, std::string_view component = {});

}  // namespace coral::ui_path_defines

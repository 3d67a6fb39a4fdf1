// The constants that the tables' own functions need and SysDefines names for the rest of the client and for scripts.
#pragma once

#include <string_view>

namespace coral {

// This client's number: its row of the server controls and its folder in content paths.
inline constexpr int kClientZoneId = 14;
// The resource folder of the items' icons.
inline constexpr std::string_view kItemIconFolder = "UI/Icon/Item/";

}  // namespace coral

// The ways of signing in, as SysDefines::LoginType, the preferences and the gate number them.
#pragma once

#include <cstdint>

namespace coral {

inline constexpr uint8_t kGuestLogin = 1;
inline constexpr uint8_t kPhoneLogin = 2;
inline constexpr uint8_t kWechatLogin = 4;

}  // namespace coral

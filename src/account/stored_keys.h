// The names under which signing in remembers things from one launch to the next.
#pragma once

#include <string_view>

namespace coral {

// In the preferences.
inline constexpr std::string_view kLastLoginTypeKey = "LastLoginType";
inline constexpr std::string_view kPhoneAccountKey = "PhoneAccount";
inline constexpr std::string_view kHallStyleKey = "HallStyle";

// In protected storage.
inline constexpr std::string_view kPhonePasswordKey = "PhonePassword";
inline constexpr std::string_view kWechatOpenIdKey = "WechatOpenId";

}  // namespace coral

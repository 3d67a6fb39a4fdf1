// The fixed texts of the web API.
#pragma once

#include <string_view>

namespace coral::GVConstants {

inline constexpr std::string_view DATE_FORMAT = "yyyy-MM-dd";
inline constexpr std::string_view DATE_TIME_FORMAT = "yyyy-MM-dd HH:mm:ss";
inline constexpr std::string_view DATE_TIME_MS_FORMAT = "yyyy-MM-dd HH:mm:ss.fff";
inline constexpr std::string_view SIGN_METHOD_MD5 = "md5";
inline constexpr std::string_view ACCEPT_ENCODING = "Accept-Encoding";
inline constexpr std::string_view CONTENT_ENCODING_GZIP = "gzip";
inline constexpr std::string_view ERROR_RESPONSE = "error_response";
inline constexpr std::string_view ERROR_CODE = "code";
inline constexpr std::string_view ERROR_MSG = "msg";

}  // namespace coral::GVConstants

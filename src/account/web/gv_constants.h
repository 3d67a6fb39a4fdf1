// The fixed texts of the web API.
#pragma once

#include <string_view>

namespace coral::gv_constants {

// Names the date patterns, signing method, headers and error members that the web client's code
// shares.
inline constexpr std::string_view kDateFormat = "yyyy-MM-dd";
// GVDictionary writes its times this way, to the whole second.
inline constexpr std::string_view kDateTimeFormat = "yyyy-MM-dd HH:mm:ss";
inline constexpr std::string_view kDateTimeMsFormat = "yyyy-MM-dd HH:mm:ss.fff";
inline constexpr std::string_view kSignMethodMd5 = "md5";
inline constexpr std::string_view kAcceptEncoding = "Accept-Encoding";
inline constexpr std::string_view kContentEncodingGzip = "gzip";
// ErrorBody nests the next two inside this one, in XML and JSON alike.
inline constexpr std::string_view kErrorResponse = "error_response";
inline constexpr std::string_view kErrorCode = "code";
inline constexpr std::string_view kErrorMsg = "msg";

}  // namespace coral::gv_constants

// The server's clock, and dates and texts made of its timestamps: milliseconds since 1970-01-01 UTC.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/date_time.h"

namespace coral::time_helper {

// From then on it runs by the monotonic clock, whatever is done to the device's. Until then it starts from the
// device's.
void SetServerTimestamp(uint64_t timestamp);
uint64_t GetServerTimestamp();
int64_t GetServerSeconds();
// In the device's time zone.
DateTime GetServerDateTime();

DateTime ConvertTimestampToLocalDateTime(uint64_t timestamp);
DateTime ConvertTimestampToUtcDateTime(uint64_t timestamp);
// Throws std::invalid_argument for a time that is neither local nor UTC.
uint64_t ConvertDateTimeToTimestamp(const DateTime& time);
std::string ConvertToFormat(uint64_t timestamp, std::string_view format);

// How long ago, by the device's clock, a time in seconds was: "一小时内", "3小时前", "2天前" or "一个月前".
std::string ConvertOnlineTimeToTextDesc(int64_t time);

// A length of time by a pattern such as "hh:mm:ss", "mm:ss" or "d天h小时". The largest unit in it takes all that is
// above it, a doubled letter is padded to two digits, and a negative length counts as 0.
std::string FormatSpan(int64_t seconds, std::string_view pattern);

}  // namespace coral::time_helper

/*
 * Keeps the server's time as a pair, the timestamp last set and the monotonic reading at that
 * moment, and answers with the first plus what has elapsed since. Conversions to dates share one
 * helper that caps the timestamp. The two functions that make texts of seconds use neither: one
 * measures against the device's clock, the other splits a length into units.
 */
#include "framework/core/time_helper.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

#include "base/clock.h"
#include "base/text.h"
#include "framework/core/singleton.h"

namespace coral::time_helper {
namespace {

constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;
constexpr int64_t kMonth = 30 * kDay;

struct ServerClock final : Singleton<ServerClock> {
  uint64_t timestamp = Clock::Get().UnixMs();
  int64_t set_at_ms = Clock::Get().MonotonicMs();
};

DateTime ToDateTime(uint64_t timestamp, DateTimeKind kind) {
  // Far beyond the last date there is, and far from overflowing.
  constexpr uint64_t kLatest = std::numeric_limits<int64_t>::max() / 2;
  return DateTime::FromUnixMs(static_cast<int64_t>(std::min(timestamp, kLatest)), kind);
}

}  // namespace

void SetServerTimestamp(uint64_t timestamp) {
  ServerClock& clock = ServerClock::Instance();
  clock.timestamp = timestamp;
  clock.set_at_ms = Clock::Get().MonotonicMs();
}

uint64_t GetServerTimestamp() {
  const ServerClock& clock = ServerClock::Instance();
  // Set to 5000 when the monotonic clock read 200, it answers 5750 at a reading of 950.
  return clock.timestamp + (Clock::Get().MonotonicMs() - clock.set_at_ms);
}

int64_t GetServerSeconds() { return static_cast<int64_t>(GetServerTimestamp() / 1000); }

DateTime GetServerDateTime() { return ConvertTimestampToLocalDateTime(GetServerTimestamp()); }

DateTime ConvertTimestampToLocalDateTime(uint64_t timestamp) { return ToDateTime(timestamp, DateTimeKind::Local); }

DateTime ConvertTimestampToUtcDateTime(uint64_t timestamp) { return ToDateTime(timestamp, DateTimeKind::Utc); }

uint64_t ConvertDateTimeToTimestamp(const DateTime& time) {
  if (time.Kind() == DateTimeKind::Unspecified) {
    throw std::invalid_argument("Can't convert timestamp by unspecified kind of DateTime!");
  }
  // A date before 1970 gives 0; cast as it is, its negative value would wrap to a huge one.
  return static_cast<uint64_t>(std::max<int64_t>(time.ToUnixMs(), 0));
}

std::string ConvertToFormat(uint64_t timestamp, std::string_view format) {
  return ConvertTimestampToLocalDateTime(timestamp).ToString(format);
}

std::string ConvertOnlineTimeToTextDesc(int64_t time) {
  // A time in the future makes this negative, which reads as within the hour.
  const int64_t ago = Clock::Get().UnixMs() / 1000 - std::max<int64_t>(time, 0);
  if (ago < kHour) return "一小时内";
  if (ago < kDay) return Format("{0}小时前", ago / kHour);
  if (ago < kMonth) return Format("{0}天前", ago / kDay);
  return "一个月前";
}

std::string FormatSpan(int64_t seconds, std::string_view pattern) {
  // Largest first, since each unit passes its remainder on to the next.
  constexpr auto kUnits =
      std::to_array<std::pair<char, int64_t>>({{'d', kDay}, {'h', kHour}, {'m', kMinute}, {'s', 1}});
  std::string text(pattern);
  int64_t left = std::max<int64_t>(seconds, 0);
  for (const auto& [letter, length] : kUnits) {
    // A unit missing from the pattern leaves its share to the smaller ones: 3725 seconds by
    // "mm:ss" give "62:05".
    if (text.find(letter) == std::string::npos) continue;
    // The doubled letter goes first, or "mm" at 5 minutes would become "55" instead of "05".
    text = ReplaceAll(text, std::string(2, letter), Format("{0:D2}", left / length));
    text = ReplaceAll(text, std::string(1, letter), std::to_string(left / length));
    left %= length;
  }
  return text;
}

}  // namespace coral::time_helper

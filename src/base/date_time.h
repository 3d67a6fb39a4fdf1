// A calendar date and time of day, to the millisecond, from the year 1 to 9999.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace coral {

enum class DateTimeKind { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// It holds what a wall clock shows. Comparing and subtracting go by that reading and ignore the kinds; arithmetic stops
// at the ends of the range.
class DateTime {
 public:
  // 0001-01-01 00:00:00.
  DateTime() = default;
  // Throws std::out_of_range for a date or time that does not exist.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  // By Clock::Get().
  static DateTime Now();
  static DateTime UtcNow();
  // The instant in the device's time zone, or in UTC for the other two kinds.
  static DateTime FromUnixMs(int64_t unix_ms, DateTimeKind kind = DateTimeKind::Local);
  // "2024-03-09", "2024/3/9", "2024年3月9日" or "3/9/2024", then perhaps "8:05", "08:05:30.250" or "8:05 PM". A time
  // alone is today's. With "Z" or an offset the result is that instant in local time; without, its kind is unspecified.
  static std::optional<DateTime> Parse(std::string_view text);

  DateTimeKind Kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;
  DayOfWeek GetDayOfWeek() const;
  // Midnight at the start of the day.
  DateTime Date() const;

  // An unspecified kind counts as local in these two...
  int64_t ToUnixMs() const;
  DateTime ToUtc() const;
  // ...and as UTC in this one.
  DateTime ToLocal() const;

  DateTime AddMs(int64_t ms) const;
  DateTime AddSeconds(double seconds) const;
  DateTime AddDays(double days) const;
  int64_t MsSince(const DateTime& earlier) const { return ms_ - earlier.ms_; }

  // Knows yyyy, yy, MM, M, dd, d, HH, H, hh, h, mm, m, ss, s and f to fff; everything else is copied.
  std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

  bool operator==(const DateTime& other) const { return ms_ == other.ms_; }
  std::strong_ordering operator<=>(const DateTime& other) const { return ms_ <=> other.ms_; }

 private:
  // Since 0001-01-01.
  int64_t ms_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace coral

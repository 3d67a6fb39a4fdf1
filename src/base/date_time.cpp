/*
 * Keeps a date and time as one count of milliseconds since 0001-01-01 and derives the calendar
 * fields from it on demand. Text goes through DateReader, which gathers the fields, checks them
 * together and only then builds a DateTime; patterns are written back run by run. Unix time
 * differs from the count by a constant, plus the zone's offset for local readings. Additions go
 * through AddMs(), which holds the count between 0 and kLastMs, and the field getters rely on
 * that.
 */
#include "base/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <stdexcept>

#include "base/clock.h"
#include "base/format.h"
#include "base/text.h"

namespace coral {
namespace {

namespace chrono = std::chrono;

constexpr int64_t kSecondMs = 1000;
constexpr int64_t kMinuteMs = 60 * kSecondMs;
constexpr int64_t kHourMs = 60 * kMinuteMs;
constexpr int64_t kDayMs = 24 * kHourMs;
constexpr int kLastYear = 9999;

// Day 0 of the count. The calendar is chrono's, which applies the Gregorian leap years to early
// dates too.
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
constexpr int64_t StartMs(chrono::sys_days day) { return (day - kFirstDay).count() * kDayMs; }
constexpr int64_t kUnixEpochMs = StartMs(chrono::year(1970) / 1 / 1);
// The last millisecond of the year 9999: the start of the year 10000 less one.
constexpr int64_t kLastMs = StartMs(chrono::year(kLastYear + 1) / 1 / 1) - 1;

// The division cuts towards zero, which finds the right day only because `ms` is never negative
// here.
chrono::sys_days DayOf(int64_t ms) { return kFirstDay + chrono::days(ms / kDayMs); }

// The plain ranges are tested before chrono sees the numbers, since its month and day types hold
// small values only and a large one could wrap into a valid one. ok() then refuses days such as
// February 30. A leap second, 23:59:60, does not exist here.
bool Exists(int year, int month, int day, int hour, int minute, int second) {
  const auto within = [](int number, int min, int max) { return number >= min && number <= max; };
  return within(year, 1, kLastYear) && within(month, 1, 12) && within(day, 1, 31) &&
         (chrono::year(year) / month / day).ok() && within(hour, 0, 23) && within(minute, 0, 59) &&
         within(second, 0, 59);
}

// Where time_t has 32 bits (32-bit ARM), it reaches from December 1901 to January 2038 only. An instant beyond is
// looked up as many 28-year cycles nearer, since such a cycle has the same weekdays and leap days (but for a century
// that is not a leap year, which moves them a day), so that the zone's rules fall on the same dates.
std::time_t WithinTimeT(int64_t seconds) {
  // 28 years of 365 days and 7 leap days make 10,227 days, exactly 1,461 weeks.
  constexpr int64_t kCycleSeconds = 10'227 * kDayMs / kSecondMs;
  constexpr int64_t kEarliest = std::numeric_limits<std::time_t>::min();
  constexpr int64_t kLatest = std::numeric_limits<std::time_t>::max();
  // The number of cycles is rounded up, so that the result falls inside the range. With 32 bits,
  // 2,147,483,648 is one second too late: (1 + 883,612,800 - 1) / 883,612,800 gives one cycle, and
  // the lookup uses 1,263,870,848, in January 2010 instead of January 2038. With 64 bits neither
  // condition can hold.
  if (seconds > kLatest) seconds -= (seconds - kLatest + kCycleSeconds - 1) / kCycleSeconds * kCycleSeconds;
  if (seconds < kEarliest) seconds += (kEarliest - seconds + kCycleSeconds - 1) / kCycleSeconds * kCycleSeconds;
  return static_cast<std::time_t>(seconds);
}

// What to add to UTC to get local time at that instant, summer time included. If the lookup fails,
// the zone counts as UTC.
int64_t LocalOffsetMs(int64_t unix_ms) {
  const std::time_t seconds = WithinTimeT(unix_ms / kSecondMs);
  std::tm local{};
  return localtime_r(&seconds, &local) ? local.tm_gmtoff * kSecondMs : 0;
}

// Reads a date text from left to right.
class DateReader {
 public:
  // The reader keeps a view, so the text must outlive it.
  explicit DateReader(std::string_view text) : rest_(Trim(text)) {}

  // The parts are taken in a fixed order, each step removing what it read from the front of rest_.
  // A step that fails sets failed_ and reading goes on, so that a single check at the end decides.
  std::optional<DateTime> Read() {
    if (IsAtTime()) {
      const DateTime today = DateTime::Now();
      year_ = today.Year();
      month_ = today.Month();
      day_ = today.Day();
    } else {
      ReadDate();
    }
    if (IsAtTime()) ReadTime();
    const std::optional<int64_t> offset_ms = ReadZone();
    // Text left over is a failure too. This check has to precede the constructor, which throws for
    // a date that does not exist.
    if (failed_ || !rest_.empty() || !Exists(year_, month_, day_, hour_, minute_, second_)) return std::nullopt;
    const DateTime reading = DateTime(year_, month_, day_, hour_, minute_, second_).AddMs(millisecond_);
    // "2024-03-09T08:05+08:00" reads as 08:05; less 28,800,000 ms it is 00:05 UTC. The reading's
    // kind is unspecified, which ToLocal() takes as UTC.
    return offset_ms ? reading.AddMs(-*offset_ms).ToLocal() : reading;
  }

 private:
  // The search gives npos when only digits remain; the minimum turns that into their count.
  size_t DigitsAhead() const { return std::min(rest_.find_first_not_of("0123456789"), rest_.size()); }
  bool IsAtTime() const { return DigitsAhead() > 0 && rest_.substr(DigitsAhead()).starts_with(':'); }

  bool Take(std::string_view word) {
    if (!StartsWithIgnoreCase(rest_, word)) return false;
    rest_.remove_prefix(word.size());
    return true;
  }

  // Takes fewer digits if fewer are there, but none at all is a failure.
  std::string_view TakeDigits(size_t at_most) {
    const std::string_view digits = rest_.substr(0, std::min(DigitsAhead(), at_most));
    failed_ |= digits.empty();
    rest_.remove_prefix(digits.size());
    return digits;
  }

  int TakeNumber(size_t max_digits) { return ParseInt(TakeDigits(max_digits)).value_or(0); }

  // One separator must follow the number. Each part accepts any of them, so "2024-3/9" can be read
  // as well.
  int TakeDatePart(size_t max_digits, std::string_view unit) {
    const int number = TakeNumber(max_digits);
    failed_ |= !(Take("-") || Take("/") || Take(".") || Take(unit));
    return number;
  }

  // Four leading digits mean that the year comes first. Otherwise the month does: "3/9/2024" is
  // March 9.
  void ReadDate() {
    if (DigitsAhead() == 4) {
      year_ = TakeDatePart(4, "年");
      month_ = TakeDatePart(2, "月");
      day_ = TakeNumber(2);
      Take("日");
    } else {
      month_ = TakeDatePart(2, "/");
      day_ = TakeDatePart(2, "/");
      // The limit in TakeNumber() would accept a shorter year, so the exact length is checked
      // beforehand.
      failed_ |= DigitsAhead() != 4;
      year_ = TakeNumber(4);
    }
    if (!Take("T")) rest_ = Trim(rest_);
  }

  void ReadTime() {
    hour_ = TakeNumber(2);
    failed_ |= !Take(":");
    minute_ = TakeNumber(2);
    if (Take(":")) second_ = TakeNumber(2);
    // The digits are a fraction, not a count: ".5" becomes "5000", is cut to "500" and means 500
    // ms. Digits after the third are dropped. The added zeros also leave ParseInt() something to
    // read when no digit follows the point.
    if (Take(".")) millisecond_ = *ParseInt((std::string(TakeDigits(rest_.size())) + "000").substr(0, 3));
    rest_ = Trim(rest_);
    // 12 AM is hour 0 and 12 PM stays 12, while 8 PM becomes 20.
    if (Take("AM") && hour_ == 12) hour_ = 0;
    if (Take("PM") && hour_ < 12) hour_ += 12;
  }

  // Nothing means that no zone was given and the reading stays as it is; 0 means UTC, which still
  // has to be converted to local time. "+05:30", "+0530" and "+05" are all understood, the first
  // two as 19,800,000 ms.
  std::optional<int64_t> ReadZone() {
    if (Take("Z")) return 0;
    const int sign = Take("+") ? 1 : Take("-") ? -1 : 0;
    if (sign == 0) return std::nullopt;
    const int hours = TakeNumber(2);
    const int minutes = Take(":") || !rest_.empty() ? TakeNumber(2) : 0;
    return sign * (hours * kHourMs + minutes * kMinuteMs);
  }

  std::string_view rest_;
  bool failed_ = false;
  int year_ = 0;
  int month_ = 0;
  int day_ = 0;
  int hour_ = 0;
  int minute_ = 0;
  int second_ = 0;
  int millisecond_ = 0;
};

// `run` is one letter of a pattern, repeated.
std::string WriteField(const DateTime& time, std::string_view run) {
  const auto padded = [&](int number) { return FormatNumber(number, run.size() > 1 ? "D2" : "D"); };
  switch (run.front()) {
    case 'y':
      // Three or more letters give the year with four digits; "yy" gives 24 for 2024.
      return run.size() > 2 ? FormatNumber(time.Year(), "D4") : padded(time.Year() % 100);
    case 'M':
      return padded(time.Month());
    case 'd':
      return padded(time.Day());
    case 'H':
      return padded(time.Hour());
    case 'h':
      // Maps 0 to 12 and 13 to 1, so that the twelve-hour clock never shows 0.
      return padded((time.Hour() + 11) % 12 + 1);
    case 'm':
      return padded(time.Minute());
    case 's':
      return padded(time.Second());
    case 'f':
      // The leading digits are kept, as in a fraction: 250 ms is "2" for "f" and "25" for "ff".
      return FormatNumber(time.Millisecond(), "D3").substr(0, run.size());
    default:
      return std::string(run);
  }
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : kind_(kind) {
  if (!Exists(year, month, day, hour, minute, second)) throw std::out_of_range("no such date or time");
  ms_ = StartMs(chrono::year(year) / month / day) + hour * kHourMs + minute * kMinuteMs + second * kSecondMs;
}

DateTime DateTime::Now() { return FromUnixMs(Clock::Get().UnixMs(), DateTimeKind::Local); }
DateTime DateTime::UtcNow() { return FromUnixMs(Clock::Get().UnixMs(), DateTimeKind::Utc); }

// The offset is looked up for the instant after AddMs() has clamped it, then added to the reading.
// The unspecified kind gets no offset, just like UTC.
DateTime DateTime::FromUnixMs(int64_t unix_ms, DateTimeKind kind) {
  const DateTime time = DateTime(1970, 1, 1, 0, 0, 0, kind).AddMs(unix_ms);
  return kind == DateTimeKind::Local ? time.AddMs(LocalOffsetMs(time.ms_ - kUnixEpochMs)) : time;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) { return DateReader(text).Read(); }

int DateTime::Year() const { return static_cast<int>(chrono::year_month_day(DayOf(ms_)).year()); }
int DateTime::Month() const { return static_cast<int>(unsigned{chrono::year_month_day(DayOf(ms_)).month()}); }
int DateTime::Day() const { return static_cast<int>(unsigned{chrono::year_month_day(DayOf(ms_)).day()}); }
int DateTime::Hour() const { return static_cast<int>(ms_ % kDayMs / kHourMs); }
int DateTime::Minute() const { return static_cast<int>(ms_ % kHourMs / kMinuteMs); }
int DateTime::Second() const { return static_cast<int>(ms_ % kMinuteMs / kSecondMs); }
int DateTime::Millisecond() const { return static_cast<int>(ms_ % kSecondMs); }
// c_encoding() counts from Sunday as 0, so DayOfWeek has to keep its order.
DayOfWeek DateTime::GetDayOfWeek() const { return static_cast<DayOfWeek>(chrono::weekday(DayOf(ms_)).c_encoding()); }
DateTime DateTime::Date() const { return AddMs(-(ms_ % kDayMs)); }

int64_t DateTime::ToUnixMs() const {
  // The reading as if it were UTC. For a local time this is off by the zone's offset, which is
  // taken away below.
  const int64_t reading = ms_ - kUnixEpochMs;
  if (kind_ == DateTimeKind::Utc) return reading;
  // The offset depends on the instant that is being sought; a first guess comes within an hour of it.
  return reading - LocalOffsetMs(reading - LocalOffsetMs(reading));
}

DateTime DateTime::ToUtc() const { return FromUnixMs(ToUnixMs(), DateTimeKind::Utc); }

DateTime DateTime::ToLocal() const {
  return kind_ == DateTimeKind::Local ? *this : FromUnixMs(ms_ - kUnixEpochMs, DateTimeKind::Local);
}

DateTime DateTime::AddMs(int64_t ms) const {
  DateTime sum = *this;
  // The step is clamped before it is added, so that even the largest int64_t cannot overflow the
  // sum.
  sum.ms_ += std::clamp(ms, -ms_, kLastMs - ms_);
  return sum;
}

DateTime DateTime::AddSeconds(double seconds) const {
  constexpr double kWholeRange = kLastMs;
  // NaN has to be caught first because clamp() would let it through, and the clamp has to come
  // before llround(), whose result is unspecified for a number that does not fit.
  return std::isnan(seconds) ? *this : AddMs(std::llround(std::clamp(seconds * kSecondMs, -kWholeRange, kWholeRange)));
}

DateTime DateTime::AddDays(double days) const { return AddSeconds(days * kDayMs / kSecondMs); }

std::string DateTime::ToString(std::string_view pattern) const {
  std::string text;
  while (!pattern.empty()) {
    // "yyyy-MM" splits into "yyyy", "-" and "MM". A run holds at least one character, so the loop
    // always advances.
    const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
    text += WriteField(*this, run);
    pattern.remove_prefix(run.size());
  }
  return text;
}

}  // namespace coral

/*
 * Exercises DateTime's parsing, pattern output, conversions and bounded arithmetic with the time
 * zone and the clock both pinned, so that expected texts can be written out in full. The fixture
 * sets the process-wide TZ and installs its own clock before a test body runs, and puts the zone
 * back and uninstalls the clock afterwards. Tests that need summer time set another zone in their
 * body and leave the clean-up to the fixture. Most checks are rows of a table whose failure
 * message names the row's input.
 */
#include "base/date_time.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <ctime>

#include "base/clock.h"

namespace coral::test {
namespace {

// Local time is UTC+8 without daylight saving, and today is 2024-03-09 at 12:00 local time.
class Dates : public testing::Test {
 protected:
  Dates() {
    // The pointer from getenv may become stale once setenv changes the variable, so the text is
    // copied into a string first. An unset variable is kept as nullopt, apart from an empty one,
    // so that the destructor can unset it again.
    const char* zone = std::getenv("TZ");
    saved_zone_ = zone ? std::optional<std::string>(zone) : std::nullopt;
    // POSIX zone texts count hours west of Greenwich as positive, so -8 means eight hours ahead of
    // UTC. The C library takes up the changed variable reliably only after tzset.
    setenv("TZ", "CST-8", 1);
    tzset();
    Clock::Install(&clock_);
  }
  ~Dates() override {
    // The installed pointer refers to a member, so it has to be withdrawn before the fixture's
    // members are destroyed.
    Clock::Install(nullptr);
    saved_zone_ ? setenv("TZ", saved_zone_->c_str(), 1) : unsetenv("TZ");
    tzset();
  }

  static constexpr int64_t kTodayNoonUnixMs = 1'709'956'800'000;  // 2024-03-09 04:00 UTC
  ManualClock clock_{kTodayNoonUnixMs};
  std::optional<std::string> saved_zone_;
};

TEST_F(Dates, ParsesTheTextsThatTablesAndServersUse) {
  // A date alone reads as midnight, and a time alone takes its day from the clock, so 18:45 falls
  // on 2024-03-09. A text with an offset is turned into local time: 23:30 at -02:00 is 01:30 UTC
  // on the 10th, which is 09:30 at UTC+8. 12:30 AM is half past midnight.
  const struct {
    std::string_view text;
    std::string reading;
  } cases[] = {
      {"2024-03-09", "2024-03-09 00:00:00.000"},
      {"2024/3/9 8:05", "2024-03-09 08:05:00.000"},
      {"2024\xE5\xB9\xB4"
       "3\xE6\x9C\x88"
       "9\xE6\x97\xA5",
       "2024-03-09 00:00:00.000"},
      {"3/9/2024 8:05 PM", "2024-03-09 20:05:00.000"},
      {"2024-03-09 12:30:15 AM", "2024-03-09 00:30:15.000"},
      {"2024-03-09T08:05:30.25", "2024-03-09 08:05:30.250"},
      {"2024-03-09T00:00:00Z", "2024-03-09 08:00:00.000"},
      {"2024-03-09T00:00:00+0100", "2024-03-09 07:00:00.000"},
      {"2024-03-09 23:30:00-02:00", "2024-03-10 09:30:00.000"},
      {"  18:45 ", "2024-03-09 18:45:00.000"},
      {"2024-02-29", "2024-02-29 00:00:00.000"},
  };
  for (const auto& [text, reading] : cases) {
    const auto time = DateTime::Parse(text);
    // Stops the test on an empty result, since the next line dereferences it.
    ASSERT_TRUE(time) << text;
    EXPECT_EQ(time->ToString("yyyy-MM-dd HH:mm:ss.fff"), reading) << text;
  }
  // Impossible dates, an hour of 24, text left over after a valid time and a five-digit year each
  // give nullopt.
  for (const std::string_view bad : {"", "2023-02-29", "2024-13-01", "2024-03-09 24:00", "2024-03-09 8:60", "tomorrow",
                                     "2024-03-09 8:05 extra", "99/99/2024", "10000-01-01"}) {
    EXPECT_EQ(DateTime::Parse(bad), std::nullopt) << bad;
  }
}

TEST_F(Dates, ConvertsBetweenLocalUtcAndUnixTime) {
  // The manual clock stands still between calls, so values taken separately from Now and UtcNow
  // can be compared for equality.
  const DateTime now = DateTime::Now();
  EXPECT_EQ(now.Kind(), DateTimeKind::Local);
  EXPECT_EQ(now.ToString(), "2024-03-09 12:00:00");
  EXPECT_EQ(DateTime::UtcNow().ToString(), "2024-03-09 04:00:00");
  EXPECT_EQ(now.ToUnixMs(), kTodayNoonUnixMs);
  EXPECT_EQ(now.ToUtc(), DateTime::UtcNow());
  EXPECT_EQ(DateTime::UtcNow().ToUnixMs(), kTodayNoonUnixMs);
  EXPECT_EQ(DateTime::UtcNow().ToLocal(), now);
  EXPECT_EQ(DateTime::FromUnixMs(0, DateTimeKind::Utc).ToString(), "1970-01-01 00:00:00");
  // Instants before 1970 have negative counts and must fall on the previous day, not be cut
  // towards zero.
  EXPECT_EQ(DateTime::FromUnixMs(-1000, DateTimeKind::Utc).ToString(), "1969-12-31 23:59:59");
  // The clock started on a whole second, so 1.5 seconds leave 500 in the millisecond field. This
  // comes last because the checks above expect exactly noon.
  clock_.Advance(1.5);
  EXPECT_EQ(DateTime::Now().Millisecond(), 500);
}

// Where time_t has 32 bits (32-bit ARM), its seconds end in January 2038 and begin in December 1901; the zone's rules
// still hold for the dates beyond.
TEST_F(Dates, LocalTimeKeepsTheZonesRulesBeyondTheRangeOfTimeT) {
  // One hour ahead of UTC, and two from the last Sunday of March to the last Sunday of October.
  // Noon UTC therefore reads 13:00 in January and 14:00 in July.
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  tzset();
  const struct {
    int year, month;
    std::string local_noon_utc;
  } cases[] = {
      {2024, 1, "13:00"}, {2024, 7, "14:00"}, {2040, 1, "13:00"}, {2040, 7, "14:00"}, {2100, 1, "13:00"},
      {2100, 7, "14:00"}, {9999, 1, "13:00"}, {9999, 7, "14:00"}, {1850, 1, "13:00"},
  };
  for (const auto& [year, month, local] : cases) {
    const DateTime utc(year, month, 15, 12, 0, 0, DateTimeKind::Utc);
    const DateTime here = utc.ToLocal();
    EXPECT_EQ(here.ToString("HH:mm"), local) << year << "-" << month;
    // The way back from local time must reach the same instant, so both directions have to apply
    // the same offset.
    EXPECT_EQ(here.ToUnixMs(), utc.ToUnixMs()) << year << "-" << month;
  }
}

TEST_F(Dates, WritesPatternsAndStopsArithmeticAtTheEnds) {
  const DateTime time(2024, 3, 9, 8, 5, 7);
  // Fractions are cut, not rounded: 45 ms is 045 in three places and 04 in two. The tt comes out
  // as it stands.
  EXPECT_EQ(time.AddMs(45).ToString("yy/M/d h:m:s.ff tt"), "24/3/9 8:5:7.04 tt");
  EXPECT_EQ(time.AddSeconds(12 * 3600).ToString("hh:mm"), "08:05");
  EXPECT_EQ(time.Date().ToString("yyyy-MM-dd HH:mm:ss"), "2024-03-09 00:00:00");
  EXPECT_EQ(time.GetDayOfWeek(), DayOfWeek::Saturday);
  EXPECT_EQ(time.AddDays(-9).ToString("yyyy-MM-dd"), "2024-02-29");
  EXPECT_EQ(time.AddDays(1).MsSince(time), 86'400'000);
  EXPECT_EQ(DateTime().AddMs(-1), DateTime());
  // Sums past either end stop at the first or last representable millisecond, even for a day count
  // far beyond any integer type, and a NaN leaves the time unchanged.
  EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59).AddDays(1e30).ToString("yyyy-MM-dd HH:mm:ss.fff"),
            "9999-12-31 23:59:59.999");
  EXPECT_EQ(DateTime(9999, 1, 1).AddSeconds(std::nan("")), DateTime(9999, 1, 1));
  EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
  EXPECT_THROW(DateTime(2024, 1, 1, 24), std::out_of_range);
  EXPECT_LT(DateTime(2024, 1, 1), DateTime(2024, 1, 2));
}

// Each field at its first and last value and one past, each number one digit too long, and the hours of the clock's
// halves at noon and midnight.
TEST_F(Dates, ReadsEachFieldToItsEdgesAndNoFurther) {
  // 12 PM stays 12, whereas 11 PM becomes 23. Offsets may have a colon, no colon or no minutes:
  // midnight at +05:30 is 18:30 UTC the day before, hence 02:30 local.
  const struct {
    std::string_view text;
    std::string reading;
  } cases[] = {
      {"0001-01-01", "0001-01-01 00:00:00.000"},
      {"9999-12-31 23:59:59", "9999-12-31 23:59:59.000"},
      {"12/25/2024", "2024-12-25 00:00:00.000"},
      {"2024-03-09 12:30", "2024-03-09 12:30:00.000"},
      {"2024-03-09 12:05 PM", "2024-03-09 12:05:00.000"},
      {"2024-03-09 11:05 pm", "2024-03-09 23:05:00.000"},
      {"2024-03-09 11:05 AM", "2024-03-09 11:05:00.000"},
      {"2024-03-09T00:00:00+05:30", "2024-03-09 02:30:00.000"},
      {"2024-03-09T00:00:00+05", "2024-03-09 03:00:00.000"},
      {"2024-03-09T00:00:00-0130", "2024-03-09 09:30:00.000"},
  };
  for (const auto& [text, reading] : cases) {
    const auto time = DateTime::Parse(text);
    ASSERT_TRUE(time) << text;
    EXPECT_EQ(time->ToString("yyyy-MM-dd HH:mm:ss.fff"), reading) << text;
  }
  for (const std::string_view bad :
       {"0000-12-31", "2024-00-01", "2024-01-32", "2024-03-09 8:", "2024-03-09 8:05:", "2024-03-09 8:05:60",
        "2024-003-09", "2024-03-009", "003/09/2024", "3/009/2024", "3/9/24", "2024-03-09 008:05", "2024-03-09 8:005",
        "2024-03-09 8:05:007", "2024-03-09T00:00:00+", "2024-03-09T00:00:00+05:301"}) {
    EXPECT_EQ(DateTime::Parse(bad), std::nullopt) << bad;
  }
  // Each row breaks a single field, with month and day fixed at 1. Unlike Parse, the constructor
  // throws.
  for (const auto& [year, hour, minute, second] : std::initializer_list<std::array<int, 4>>{
           {0, 0, 0, 0}, {2024, -1, 0, 0}, {2024, 0, -1, 0}, {2024, 0, 0, -1}, {2024, 0, 0, 60}}) {
    EXPECT_THROW(DateTime(year, 1, 1, hour, minute, second), std::out_of_range) << year << " " << second;
  }
  EXPECT_EQ(DateTime().ToString("yyyy-MM-dd HH:mm"), "0001-01-01 00:00") << "the first instant";
  EXPECT_EQ(DateTime().GetDayOfWeek(), DayOfWeek::Monday);
  // Three letters already write the full year, while two or one write its last two digits.
  EXPECT_EQ(DateTime(2024, 3, 9).ToString("yyy yy y"), "2024 24 24");
}

// Local time an hour either side of the changes to and from summer time, where the offset of the instant sought
// differs from the offset of the first guess.
TEST_F(Dates, LocalTimeFindsItsOffsetAtTheChangesOfSummerTime) {
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  tzset();
  // Both changes happen at 01:00 UTC. This instant is 00:30 UTC, half an hour before the March
  // one, so the offset is still one hour.
  EXPECT_EQ(DateTime::FromUnixMs(1'711'845'000'000, DateTimeKind::Local).ToString("MM-dd HH:mm"), "03-31 01:30");
  EXPECT_EQ(DateTime(2024, 3, 31, 0, 30, 0).ToUnixMs(), 1'711'841'400'000);   // 2024-03-30 23:30 UTC
  // Summer time still holds at this hour, so two hours are taken off, not one.
  EXPECT_EQ(DateTime(2024, 10, 27, 0, 30, 0).ToUnixMs(), 1'729'981'800'000);  // 2024-10-26 22:30 UTC
}

}  // namespace
}  // namespace coral::test

/*
 * Drives time_helper from a hand-moved clock to check the server's time, the text for when a
 * player was last online, and the conversions between timestamps, dates and spans. The fixture
 * installs one clock for both the running time and the device's date, and a test moves either
 * alone. The singletons are shut down after each test while that clock is still installed.
 */
#include "framework/core/time_helper.h"

#include <gtest/gtest.h>

#include "base/clock.h"
#include "framework/core/singleton.h"

namespace coral {
namespace {

constexpr int64_t kMay2024 = 1'714'521'600'000;  // 2024-05-01 00:00 UTC

class ServerClock : public testing::Test {
 protected:
  ServerClock() { Clock::Install(&clock_); }
  ~ServerClock() override {
    // The installed pointer must be cleared within this body, since clock_ is destroyed as soon as
    // it ends.
    ShutDownSingletons();
    Clock::Install(nullptr);
  }

  ManualClock clock_{kMay2024};
};

// Mend: the server's time followed the device's date, which the player may set back.
TEST_F(ServerClock, RunsByTheMonotonicClockWhateverIsDoneToTheDevicesDate) {
  time_helper::SetServerTimestamp(1'000'000);
  clock_.Advance(2.5);
  clock_.SetUnixMs(kMay2024 - 86'400'000);
  // 1,000,000 plus 2.5 s is 1,002,500; the date set back a day leaves no mark.
  EXPECT_EQ(time_helper::GetServerTimestamp(), 1'002'500u);
  time_helper::SetServerTimestamp(5'000);
  clock_.Advance(1);
  EXPECT_EQ(time_helper::GetServerTimestamp(), 6'000u) << "a later setting replaces the first";
  EXPECT_EQ(time_helper::GetServerSeconds(), 6);
  time_helper::SetServerTimestamp(kMay2024 + 999);
  EXPECT_EQ(time_helper::GetServerSeconds(), kMay2024 / 1000) << "a second counts once it has passed";
}

TEST_F(ServerClock, TellsHowLongAgoAPlayerWasOnline) {
  const int64_t now = kMay2024 / 1000;
  // The steps are an hour (3600 s), a day (86,400 s) and thirty days (2,592,000 s), each counted
  // from its exact second. A time still to come reads as under an hour.
  const std::vector<std::pair<int64_t, std::string>> cases = {
      {now + 60, "一小时内"},  {now - 3599, "一小时内"},    {now - 3600, "1小时前"},       {now - 86'399, "23小时前"},
      {now - 86'400, "1天前"}, {now - 2'591'999, "29天前"}, {now - 2'592'000, "一个月前"},
  };
  for (const auto& [time, text] : cases) EXPECT_EQ(time_helper::ConvertOnlineTimeToTextDesc(time), text) << time;
  // On a device whose clock was reset to 1970, a time before then counts from the epoch.
  clock_.SetUnixMs(3'600'000);
  EXPECT_EQ(time_helper::ConvertOnlineTimeToTextDesc(0), "1小时前");
  clock_.SetUnixMs(3'599'000);
  // Now is second 3599. Counted from -3600 the gap would be 7199 s, an hour; held at 0 it is 3599
  // s.
  EXPECT_EQ(time_helper::ConvertOnlineTimeToTextDesc(-3600), "一小时内");
}

TEST_F(ServerClock, ConvertsBetweenTimestampsAndDates) {
  const DateTime utc = time_helper::ConvertTimestampToUtcDateTime(kMay2024);
  EXPECT_EQ(utc.ToString("yyyy-MM-dd HH:mm"), "2024-05-01 00:00");
  EXPECT_EQ(time_helper::ConvertDateTimeToTimestamp(utc), uint64_t(kMay2024));
  EXPECT_EQ(time_helper::ConvertDateTimeToTimestamp(time_helper::ConvertTimestampToLocalDateTime(kMay2024)),
            uint64_t(kMay2024));
  EXPECT_EQ(time_helper::ConvertDateTimeToTimestamp(DateTime(1969, 12, 31, 23, 59, 59, DateTimeKind::Utc)), 0u);
  // A date of no stated kind is refused.
  EXPECT_THROW(time_helper::ConvertDateTimeToTimestamp(DateTime(2024, 5, 1)), std::invalid_argument);
  EXPECT_EQ(time_helper::FormatSpan(3725, "hh:mm:ss"), "01:02:05");
  EXPECT_EQ(time_helper::FormatSpan(-5, "mm:ss"), "00:00");
  // 90,061 s is 86,400 + 3600 + 61.
  EXPECT_EQ(time_helper::FormatSpan(90'061, "d天h小时"), "1天1小时");
}

}  // namespace
}  // namespace coral

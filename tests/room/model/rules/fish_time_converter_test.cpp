#include "room/model/fish_time_converter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace coral {
namespace {

TEST(FishTime, WithoutChangesBothClocksAgree) {
  FishTimeConverter clock;
  EXPECT_EQ(clock.ConvertRealTimeToFishTime(1234), 1234u);
  EXPECT_EQ(clock.ConvertFishTimeToRealTime(1234), 1234u);
  EXPECT_EQ(clock.GetTimeRate(1234), 1.0f);
  EXPECT_EQ(clock.GetReason(1234), 0);

  // And so again after a reset, which forgets every change, also those already worked into the clock.
  clock.AddTimeRate(4000, 500, 5000, 3);
  EXPECT_EQ(clock.ConvertRealTimeToFishTime(4200), 4100u);
  clock.Reset();
  EXPECT_EQ(clock.ConvertRealTimeToFishTime(4200), 4200u);
  clock.AddTimeRate(3000, 500, 0, 1);
  EXPECT_EQ(clock.ConvertRealTimeToFishTime(4200), 3700u);
  // A change that comes after the clock was read, earlier than those it holds.
  clock.AddTimeRate(2000, 500, 5000, 3);
  EXPECT_EQ(clock.ConvertRealTimeToFishTime(2200), 2100u);
  EXPECT_EQ(clock.ConvertRealTimeToFishTime(4200), 3450u);
}

TEST(FishTime, AFreezeStopsTheClockAndHandsTheRestBack) {
  FishTimeConverter clock;
  clock.AddTimeRate(1000, 500, 0, 1);
  EXPECT_EQ(clock.ConvertRealTimeToFishTime(500), 500u);
  EXPECT_EQ(clock.GetReason(500), 0);
  // From its first millisecond to the one before its last.
  EXPECT_EQ(clock.GetReason(1000), 1);
  EXPECT_EQ(clock.ConvertRealTimeToFishTime(1200), 1000u);
  EXPECT_EQ(clock.GetTimeRate(1200), 0.0f);
  EXPECT_EQ(clock.GetReason(1200), 1);
  EXPECT_EQ(clock.GetReason(1499), 1);
  EXPECT_EQ(clock.GetReason(1500), 0);
  EXPECT_EQ(clock.ConvertRealTimeToFishTime(1600), 1100u);
  EXPECT_EQ(clock.GetReason(1500), 0);
  EXPECT_EQ(clock.ConvertFishTimeToRealTime(1000), 1500u);
  EXPECT_EQ(clock.ConvertFishTimeToRealTime(999), 999u);
}

TEST(FishTime, HalfSpeedThenNormalAgain) {
  FishTimeConverter clock;
  clock.AddTimeRate(1000, 1000, 5000, 2);
  EXPECT_EQ(clock.ConvertRealTimeToFishTime(1600), 1300u);
  EXPECT_EQ(clock.ConvertRealTimeToFishTime(2500), 2000u);
}

TEST(FishTime, OverlapsAndGaps) {
  FishTimeConverter in_order;
  in_order.AddTimeRate(1000, 1000, 0, 1);
  in_order.AddTimeRate(1500, 500, 5000, 2);
  FishTimeConverter reversed;
  reversed.AddTimeRate(1500, 500, 5000, 2);
  reversed.AddTimeRate(1000, 1000, 0, 1);
  for (const uint64_t t : {900, 1200, 1700, 2500}) {
    EXPECT_EQ(in_order.ConvertRealTimeToFishTime(t), reversed.ConvertRealTimeToFishTime(t)) << t;
  }
  // The first is cut where the second begins: stopped for 500, then half speed for 500.
  EXPECT_EQ(in_order.ConvertRealTimeToFishTime(2000), 1250u);

  FishTimeConverter gap;
  gap.AddTimeRate(1000, 100, 0, 1);
  gap.AddTimeRate(2000, 100, 0, 7);
  gap.ConvertRealTimeToFishTime(0);
  // The gap runs at normal speed with the reason of what follows it.
  EXPECT_EQ(gap.GetReason(1500), 7);
  EXPECT_EQ(gap.ConvertRealTimeToFishTime(1500), 1400u);
  EXPECT_EQ(gap.GetTimeRate(1500), 1.0f);
  EXPECT_EQ(gap.ConvertRealTimeToFishTime(2050), 1900u);

  // Of two changes at one time, the later to arrive wins.
  FishTimeConverter twice;
  twice.AddTimeRate(1000, 500, 0, 1);
  twice.AddTimeRate(1000, 500, 5000, 2);
  EXPECT_EQ(twice.ConvertRealTimeToFishTime(1200), 1100u);
  EXPECT_EQ(twice.GetReason(1200), 2);
}

TEST(FishTime, AServersRateFarOutOfRangeStopsAtTheEnd) {
  FishTimeConverter crawl;
  // A ten-thousandth of the speed for as long as the clock runs: a late fish time lies past every real time.
  crawl.AddTimeRate(0, std::numeric_limits<uint64_t>::max(), 1, 0);
  EXPECT_EQ(crawl.ConvertFishTimeToRealTime(1'000'000'000'000'000),
            static_cast<uint64_t>(std::numeric_limits<int64_t>::max()));
  EXPECT_EQ(crawl.ConvertRealTimeToFishTime(10'000), 1u);
}

}  // namespace
}  // namespace coral

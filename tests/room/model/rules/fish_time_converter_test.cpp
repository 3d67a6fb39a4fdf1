#include "room/model/fish_time_converter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace coral {
namespace {

TEST(FishTime, WithoutChangesBothClocksAgree) {
  FishTimeConverter clock;
  EXPECT_EQ(clock.convertRealTimeToFishTime(1234), 1234u);
  EXPECT_EQ(clock.convertFishTimeToRealTime(1234), 1234u);
  EXPECT_EQ(clock.getTimeRate(1234), 1.0f);
  EXPECT_EQ(clock.getReason(1234), 0);

  // And so again after a reset, which forgets every change, also those already worked into the clock.
  clock.addTimeRate(4000, 500, 5000, 3);
  EXPECT_EQ(clock.convertRealTimeToFishTime(4200), 4100u);
  clock.reset();
  EXPECT_EQ(clock.convertRealTimeToFishTime(4200), 4200u);
  clock.addTimeRate(3000, 500, 0, 1);
  EXPECT_EQ(clock.convertRealTimeToFishTime(4200), 3700u);
  // A change that comes after the clock was read, earlier than those it holds.
  clock.addTimeRate(2000, 500, 5000, 3);
  EXPECT_EQ(clock.convertRealTimeToFishTime(2200), 2100u);
  EXPECT_EQ(clock.convertRealTimeToFishTime(4200), 3450u);
}

TEST(FishTime, AFreezeStopsTheClockAndHandsTheRestBack) {
  FishTimeConverter clock;
  clock.addTimeRate(1000, 500, 0, 1);
  EXPECT_EQ(clock.convertRealTimeToFishTime(500), 500u);
  EXPECT_EQ(clock.getReason(500), 0);
  // From its first millisecond to the one before its last.
  EXPECT_EQ(clock.getReason(1000), 1);
  EXPECT_EQ(clock.convertRealTimeToFishTime(1200), 1000u);
  EXPECT_EQ(clock.getTimeRate(1200), 0.0f);
  EXPECT_EQ(clock.getReason(1200), 1);
  EXPECT_EQ(clock.getReason(1499), 1);
  EXPECT_EQ(clock.getReason(1500), 0);
  EXPECT_EQ(clock.convertRealTimeToFishTime(1600), 1100u);
  EXPECT_EQ(clock.getReason(1500), 0);
  EXPECT_EQ(clock.convertFishTimeToRealTime(1000), 1500u);
  EXPECT_EQ(clock.convertFishTimeToRealTime(999), 999u);
}

TEST(FishTime, HalfSpeedThenNormalAgain) {
  FishTimeConverter clock;
  clock.addTimeRate(1000, 1000, 5000, 2);
  EXPECT_EQ(clock.convertRealTimeToFishTime(1600), 1300u);
  EXPECT_EQ(clock.convertRealTimeToFishTime(2500), 2000u);
}

TEST(FishTime, OverlapsAndGaps) {
  FishTimeConverter in_order;
  in_order.addTimeRate(1000, 1000, 0, 1);
  in_order.addTimeRate(1500, 500, 5000, 2);
  FishTimeConverter reversed;
  reversed.addTimeRate(1500, 500, 5000, 2);
  reversed.addTimeRate(1000, 1000, 0, 1);
  for (const uint64_t t : {900, 1200, 1700, 2500}) {
    EXPECT_EQ(in_order.convertRealTimeToFishTime(t), reversed.convertRealTimeToFishTime(t)) << t;
  }
  // The first is cut where the second begins: stopped for 500, then half speed for 500.
  EXPECT_EQ(in_order.convertRealTimeToFishTime(2000), 1250u);

  FishTimeConverter gap;
  gap.addTimeRate(1000, 100, 0, 1);
  gap.addTimeRate(2000, 100, 0, 7);
  gap.convertRealTimeToFishTime(0);
  // The gap runs at normal speed with the reason of what follows it.
  EXPECT_EQ(gap.getReason(1500), 7);
  EXPECT_EQ(gap.convertRealTimeToFishTime(1500), 1400u);
  EXPECT_EQ(gap.getTimeRate(1500), 1.0f);
  EXPECT_EQ(gap.convertRealTimeToFishTime(2050), 1900u);

  // Of two changes at one time, the later to arrive wins.
  FishTimeConverter twice;
  twice.addTimeRate(1000, 500, 0, 1);
  twice.addTimeRate(1000, 500, 5000, 2);
  EXPECT_EQ(twice.convertRealTimeToFishTime(1200), 1100u);
  EXPECT_EQ(twice.getReason(1200), 2);
}

TEST(FishTime, AServersRateFarOutOfRangeStopsAtTheEnd) {
  FishTimeConverter crawl;
  // A ten-thousandth of the speed for as long as the clock runs: a late fish time lies past every real time.
  crawl.addTimeRate(0, std::numeric_limits<uint64_t>::max(), 1, 0);
  EXPECT_EQ(crawl.convertFishTimeToRealTime(1'000'000'000'000'000),
            static_cast<uint64_t>(std::numeric_limits<int64_t>::max()));
  EXPECT_EQ(crawl.convertRealTimeToFishTime(10'000), 1u);
}

}  // namespace
}  // namespace coral

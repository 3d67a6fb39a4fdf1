// A fish's own clock. The server slows, stops or speeds up a fish from a server time for a while; this maps server
// time to the fish's time and back. Where no change applies the two are equal.
#pragma once

#include <cstdint>
#include <vector>

namespace coral {

struct FishTimeRateConfig {
  uint64_t real_time = 0;
  // Milliseconds, whatever the name says.
  uint64_t duration_in_million_seconds = 0;
  // 10000 is normal speed, 0 stops the fish.
  int32_t rate_in_ten_thousand = 0;
  // 1 is a freeze.
  int32_t reason = 0;
};

// One piece of the mapping, from its real time on.
struct FishTimeRateInner {
  uint64_t real_time = 0;
  uint64_t fish_time = 0;
  // Fish milliseconds per real millisecond.
  float rate = 1;
  int32_t reason = 0;
};

class FishTimeConverter {
 public:
  void Reset();
  void AddTimeRate(uint64_t real_time, uint64_t duration, int32_t rate_in_ten_thousand, int32_t reason);

  uint64_t ConvertRealTimeToFishTime(uint64_t real_time);
  uint64_t ConvertFishTimeToRealTime(uint64_t fish_time);
  // These two read the pieces as last built: convert first.
  float GetTimeRate(uint64_t real_time);
  int32_t GetReason(uint64_t real_time);

 private:
  void Tidy();
  const FishTimeRateInner* FindByRealTime(uint64_t real_time);
  const FishTimeRateInner* FindByFishTime(uint64_t fish_time) const;

  // What a conversion reads comes first, the changes as they came last: a fish's step reads the one and not the other.
  std::vector<FishTimeRateInner> inner_list_;
  int32_t cache_index_ = -1;
  bool is_dirty_ = false;
  std::vector<FishTimeRateConfig> config_list_;
};

}  // namespace coral

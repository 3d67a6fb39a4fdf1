/*
 * Maps server time to a fish's time through linear pieces, each with a start on both clocks and a
 * rate. AddTimeRate just records a change and marks the pieces stale; the next conversion has Tidy
 * rebuild them from all recorded changes. Lookups then find the piece covering a time and scale
 * the distance from its start.
 */
#include "room/model/fish_time_converter.h"

#include <algorithm>

#include "base/saturating.h"

namespace coral {
namespace {

constexpr int32_t kNormalRate = 10000;
constexpr float kRateUnit = 10000.0f;

// The single-precision step is deliberate: the server computes the same way. A server's rate or time far out of
// range stops at the ends.
uint64_t Scaled(float rate, uint64_t span) {
  // A float holds whole numbers exactly up to 16777216, so callers pass the span since a piece
  // began, not a full timestamp.
  return static_cast<uint64_t>(SaturatingCast<int64_t>(rate * static_cast<float>(static_cast<double>(span))));
}

}  // namespace

void FishTimeConverter::Reset() {
  config_list_.clear();
  inner_list_.clear();
  is_dirty_ = false;
  cache_index_ = -1;
}

void FishTimeConverter::AddTimeRate(uint64_t real_time, uint64_t duration, int32_t rate_in_ten_thousand,
                                    int32_t reason) {
  config_list_.push_back({real_time, duration, rate_in_ten_thousand, reason});
  is_dirty_ = true;
}

// Rebuilding from the whole list lets a change that arrives late but starts earlier take its
// proper place. The cached index is dropped because it refers to the old pieces.
void FishTimeConverter::Tidy() {
  is_dirty_ = false;
  inner_list_.clear();
  cache_index_ = -1;
  // Stable, so that of two changes at one time the later to arrive wins.
  std::stable_sort(config_list_.begin(), config_list_.end(),
                   [](const auto& a, const auto& b) { return a.real_time < b.real_time; });

  std::vector<FishTimeRateConfig> merged;
  for (const FishTimeRateConfig& change : config_list_) {
    if (!merged.empty()) {
      FishTimeRateConfig& last = merged.back();
      const uint64_t end = last.real_time + last.duration_in_million_seconds;
      // A change that begins before the last one ends cuts it short: 2000 ms from 1000, met by a
      // change at 2000, keeps 1000 ms. A normal-rate entry instead stretches to the next change,
      // whatever its own duration.
      if (end >= change.real_time || last.rate_in_ten_thousand == kNormalRate) {
        last.duration_in_million_seconds = change.real_time - last.real_time;
      } else {
        // Fills a gap with normal speed: if one change ends at 1500 and the next starts at 4000,
        // this entry covers the 2500 ms between.
        merged.push_back({end, change.real_time - end, kNormalRate, change.reason});
      }
    }
    merged.push_back(change);
  }

  // Each piece starts at the fish time its predecessor reached, which keeps the mapping
  // continuous.
  for (const FishTimeRateConfig& entry : merged) {
    const float rate = static_cast<float>(entry.rate_in_ten_thousand) / kRateUnit;
    if (inner_list_.empty()) {
      inner_list_.push_back({entry.real_time, entry.real_time, rate, entry.reason});
    } else {
      const FishTimeRateInner& previous = inner_list_.back();
      inner_list_.push_back({entry.real_time,
                             previous.fish_time + Scaled(previous.rate, entry.real_time - previous.real_time), rate,
                             entry.reason});
    }
  }
  // The last change also ends, so a closing piece restores normal speed. Half speed from 10000 for
  // 4000 ms gives pieces at 10000 and 14000, with fish times 10000 and 12000.
  if (!merged.empty() && merged.back().rate_in_ten_thousand != kNormalRate) {
    const FishTimeRateInner previous = inner_list_.back();
    const uint64_t span = merged.back().duration_in_million_seconds;
    inner_list_.push_back({previous.real_time + span, previous.fish_time + Scaled(previous.rate, span), 1.0f, 0});
  }
}

const FishTimeRateInner* FishTimeConverter::FindByRealTime(uint64_t real_time) {
  if (inner_list_.empty()) return nullptr;
  const auto size = static_cast<int32_t>(inner_list_.size());
  // Successive queries mostly fall in the same piece, so the cached one is tried before the scan.
  if (cache_index_ >= 0 && cache_index_ < size && inner_list_[cache_index_].real_time <= real_time &&
      (cache_index_ == size - 1 || inner_list_[cache_index_ + 1].real_time > real_time))
    return &inner_list_[cache_index_];
  cache_index_ = -1;
  for (const FishTimeRateInner& piece : inner_list_) {
    if (piece.real_time > real_time) break;
    ++cache_index_;
  }
  // An index still at -1 means the time lies before the first change.
  return cache_index_ < 0 ? nullptr : &inner_list_[cache_index_];
}

const FishTimeRateInner* FishTimeConverter::FindByFishTime(uint64_t fish_time) const {
  const FishTimeRateInner* found = nullptr;
  for (const FishTimeRateInner& piece : inner_list_) {
    if (piece.fish_time > fish_time) break;
    // The last match wins. A stop from 1000 to 3000 leaves two pieces at fish time 1000, and the
    // later one answers, so the stopped piece's zero rate is not divided by.
    found = &piece;
  }
  return found;
}

uint64_t FishTimeConverter::ConvertRealTimeToFishTime(uint64_t real_time) {
  if (is_dirty_) Tidy();
  const FishTimeRateInner* piece = FindByRealTime(real_time);
  return piece ? piece->fish_time + Scaled(piece->rate, real_time - piece->real_time) : real_time;
}

uint64_t FishTimeConverter::ConvertFishTimeToRealTime(uint64_t fish_time) {
  if (is_dirty_) Tidy();
  const FishTimeRateInner* piece = FindByFishTime(fish_time);
  if (!piece) return fish_time;
  // The inverse of the scaling: with the half-speed pieces above, fish time 11000 is 1000 past the
  // start, hence 2000 real ms, giving 12000.
  const float value = static_cast<float>(static_cast<double>(fish_time - piece->fish_time)) / piece->rate;
  return piece->real_time + static_cast<uint64_t>(SaturatingCast<int64_t>(value));
}

float FishTimeConverter::GetTimeRate(uint64_t real_time) {
  const FishTimeRateInner* piece = FindByRealTime(real_time);
  return piece ? piece->rate : 1.0f;
}

int32_t FishTimeConverter::GetReason(uint64_t real_time) {
  const FishTimeRateInner* piece = FindByRealTime(real_time);
  return piece ? piece->reason : 0;
}

}  // namespace coral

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
  return static_cast<uint64_t>(SaturatingCast<int64_t>(rate * static_cast<float>(static_cast<double>(span))));
}

}  // namespace

void FishTimeConverter::Reset() {
  configList_.clear();
  innerList_.clear();
  isDirty_ = false;
  cacheIndex_ = -1;
}

void FishTimeConverter::AddTimeRate(uint64_t real_time, uint64_t duration, int32_t rate_in_ten_thousand,
                                    int32_t reason) {
  configList_.push_back({real_time, duration, rate_in_ten_thousand, reason});
  isDirty_ = true;
}

void FishTimeConverter::Tidy() {
  isDirty_ = false;
  innerList_.clear();
  cacheIndex_ = -1;
  // Stable, so that of two changes at one time the later to arrive wins.
  std::stable_sort(configList_.begin(), configList_.end(),
                   [](const auto& a, const auto& b) { return a.real_time < b.real_time; });

  std::vector<FishTimeRateConfig> merged;
  for (const FishTimeRateConfig& change : configList_) {
    if (!merged.empty()) {
      FishTimeRateConfig& last = merged.back();
      const uint64_t end = last.real_time + last.duration_in_million_seconds;
      if (end >= change.real_time || last.rate_in_ten_thousand == kNormalRate) {
        last.duration_in_million_seconds = change.real_time - last.real_time;
      } else {
        merged.push_back({end, change.real_time - end, kNormalRate, change.reason});
      }
    }
    merged.push_back(change);
  }

  for (const FishTimeRateConfig& entry : merged) {
    const float rate = static_cast<float>(entry.rate_in_ten_thousand) / kRateUnit;
    if (innerList_.empty()) {
      innerList_.push_back({entry.real_time, entry.real_time, rate, entry.reason});
    } else {
      const FishTimeRateInner& previous = innerList_.back();
      innerList_.push_back({entry.real_time,
                            previous.fish_time + Scaled(previous.rate, entry.real_time - previous.real_time), rate,
                            entry.reason});
    }
  }
  if (!merged.empty() && merged.back().rate_in_ten_thousand != kNormalRate) {
    const FishTimeRateInner previous = innerList_.back();
    const uint64_t span = merged.back().duration_in_million_seconds;
    innerList_.push_back({previous.real_time + span, previous.fish_time + Scaled(previous.rate, span), 1.0f, 0});
  }
}

const FishTimeRateInner* FishTimeConverter::FindByRealTime(uint64_t real_time) {
  if (innerList_.empty()) return nullptr;
  const auto size = static_cast<int32_t>(innerList_.size());
  if (cacheIndex_ >= 0 && cacheIndex_ < size && innerList_[cacheIndex_].real_time <= real_time &&
      (cacheIndex_ == size - 1 || innerList_[cacheIndex_ + 1].real_time > real_time))
    return &innerList_[cacheIndex_];
  cacheIndex_ = -1;
  for (const FishTimeRateInner& piece : innerList_) {
    if (piece.real_time > real_time) break;
    ++cacheIndex_;
  }
  return cacheIndex_ < 0 ? nullptr : &innerList_[cacheIndex_];
}

const FishTimeRateInner* FishTimeConverter::FindByFishTime(uint64_t fish_time) const {
  const FishTimeRateInner* found = nullptr;
  for (const FishTimeRateInner& piece : innerList_) {
    if (piece.fish_time > fish_time) break;
    found = &piece;
  }
  return found;
}

uint64_t FishTimeConverter::ConvertRealTimeToFishTime(uint64_t real_time) {
  if (isDirty_) Tidy();
  const FishTimeRateInner* piece = FindByRealTime(real_time);
  return piece ? piece->fish_time + Scaled(piece->rate, real_time - piece->real_time) : real_time;
}

uint64_t FishTimeConverter::ConvertFishTimeToRealTime(uint64_t fish_time) {
  if (isDirty_) Tidy();
  const FishTimeRateInner* piece = FindByFishTime(fish_time);
  if (!piece) return fish_time;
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

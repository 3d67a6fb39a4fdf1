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

void FishTimeConverter::reset() {
  configList_.clear();
  innerList_.clear();
  isDirty_ = false;
  cacheIndex_ = -1;
}

void FishTimeConverter::addTimeRate(uint64_t real_time, uint64_t duration, int32_t rate_in_ten_thousand,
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
                   [](const auto& a, const auto& b) { return a.RealTime < b.RealTime; });

  std::vector<FishTimeRateConfig> merged;
  for (const FishTimeRateConfig& change : configList_) {
    if (!merged.empty()) {
      FishTimeRateConfig& last = merged.back();
      const uint64_t end = last.RealTime + last.DurationInMillionSeconds;
      if (end >= change.RealTime || last.RateInTenThousand == kNormalRate) {
        last.DurationInMillionSeconds = change.RealTime - last.RealTime;
      } else {
        merged.push_back({end, change.RealTime - end, kNormalRate, change.Reason});
      }
    }
    merged.push_back(change);
  }

  for (const FishTimeRateConfig& entry : merged) {
    const float rate = static_cast<float>(entry.RateInTenThousand) / kRateUnit;
    if (innerList_.empty()) {
      innerList_.push_back({entry.RealTime, entry.RealTime, rate, entry.Reason});
    } else {
      const FishTimeRateInner& previous = innerList_.back();
      innerList_.push_back({entry.RealTime,
                            previous.FishTime + Scaled(previous.Rate, entry.RealTime - previous.RealTime), rate,
                            entry.Reason});
    }
  }
  if (!merged.empty() && merged.back().RateInTenThousand != kNormalRate) {
    const FishTimeRateInner previous = innerList_.back();
    const uint64_t span = merged.back().DurationInMillionSeconds;
    innerList_.push_back({previous.RealTime + span, previous.FishTime + Scaled(previous.Rate, span), 1.0f, 0});
  }
}

const FishTimeRateInner* FishTimeConverter::FindByRealTime(uint64_t real_time) {
  if (innerList_.empty()) return nullptr;
  const auto size = static_cast<int32_t>(innerList_.size());
  if (cacheIndex_ >= 0 && cacheIndex_ < size && innerList_[cacheIndex_].RealTime <= real_time &&
      (cacheIndex_ == size - 1 || innerList_[cacheIndex_ + 1].RealTime > real_time))
    return &innerList_[cacheIndex_];
  cacheIndex_ = -1;
  for (const FishTimeRateInner& piece : innerList_) {
    if (piece.RealTime > real_time) break;
    ++cacheIndex_;
  }
  return cacheIndex_ < 0 ? nullptr : &innerList_[cacheIndex_];
}

const FishTimeRateInner* FishTimeConverter::FindByFishTime(uint64_t fish_time) const {
  const FishTimeRateInner* found = nullptr;
  for (const FishTimeRateInner& piece : innerList_) {
    if (piece.FishTime > fish_time) break;
    found = &piece;
  }
  return found;
}

uint64_t FishTimeConverter::convertRealTimeToFishTime(uint64_t real_time) {
  if (isDirty_) Tidy();
  const FishTimeRateInner* piece = FindByRealTime(real_time);
  return piece ? piece->FishTime + Scaled(piece->Rate, real_time - piece->RealTime) : real_time;
}

uint64_t FishTimeConverter::convertFishTimeToRealTime(uint64_t fish_time) {
  if (isDirty_) Tidy();
  const FishTimeRateInner* piece = FindByFishTime(fish_time);
  if (!piece) return fish_time;
  const float value = static_cast<float>(static_cast<double>(fish_time - piece->FishTime)) / piece->Rate;
  return piece->RealTime + static_cast<uint64_t>(SaturatingCast<int64_t>(value));
}

float FishTimeConverter::getTimeRate(uint64_t real_time) {
  const FishTimeRateInner* piece = FindByRealTime(real_time);
  return piece ? piece->Rate : 1.0f;
}

int32_t FishTimeConverter::getReason(uint64_t real_time) {
  const FishTimeRateInner* piece = FindByRealTime(real_time);
  return piece ? piece->Reason : 0;
}

}  // namespace coral

#include "framework/ui/widgets/fluctuation_number.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "base/random.h"
#include "engine/game_time.h"
#include "engine/widgets/label.h"

namespace coral {
namespace {

int64_t RoundUp(float value) {
  constexpr float kLimit = 0x1p62f;
  return static_cast<int64_t>(std::clamp(std::ceil(value), -kLimit, kLimit));
}

}  // namespace

void FluctuationNumber::Configure(const Value& fields) {
  label_ = fields["showText"].AsRef<Node>();
  target_ = std::max<int64_t>(fields["targetNumber"].AsInt64(), 0);
  if (fields.Has("duration")) duration_ = fields["duration"].AsFloat();
  if (fields.Has("interval")) interval_ = fields["interval"].AsFloat();
  if (fields.Has("deltaRatio")) jitter_percent_ = fields["deltaRatio"].AsInt();
}

void FluctuationNumber::InitTargetNumber(int64_t target) {
  current_ = target_ = std::max<int64_t>(target, 0);
  Write(current_);
}

void FluctuationNumber::SetTargetNumber(int64_t target) {
  target_ = std::max<int64_t>(target, 0);
  step_ = duration_ > 0 ? RoundUp(static_cast<float>(target_ - current_) / (duration_ / interval_)) : 0;
}

void FluctuationNumber::Update() {
  since_redraw_ += game_time::Delta();
  if (since_redraw_ <= interval_) return;
  since_redraw_ = 0;
  Drift();
  Write(Jittered());
}

void FluctuationNumber::Drift() {
  const bool last_step = step_ == 0 || std::abs(target_ - current_) < std::abs(step_);
  current_ = last_step ? target_ : current_ + step_;
}

int64_t FluctuationNumber::Jittered() const {
  // In hundredths of a percent.
  const int most = jitter_percent_ * 100;
  const auto shortfall = static_cast<float>(most - Random::Get().Range(0, 2 * most));
  return std::max<int64_t>(RoundUp(static_cast<float>(current_) * (1 - shortfall / 10000)), 0);
}

void FluctuationNumber::Write(int64_t number) const {
  if (label_) label_->Require<ui::Label>().SetText(Format("{0:###,###}", number));
}

}  // namespace coral

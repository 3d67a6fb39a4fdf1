/*
 * Turns a tween's progress into an eased share, and reads values off a curve of keys. ApplyEase
 * clamps the progress once and hands it to a formula or to one of the helpers, which rely on that
 * clamp. Out forms are mostly the in form mirrored, 1 - f(1 - t), and in-out forms join two
 * half-size copies at 0.5. EvaluateCurve works apart from these, on absolute times. Nothing here
 * keeps state between calls.
 */
#include "engine/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace coral {
namespace {

constexpr float kEasePi = std::numbers::pi_v<float>;
// How far the back eases overshoot, and the wider one for the in-out form.
constexpr float kBack = 1.70158f;
// Halving each half of the in-out form would halve its overshoot too; the wider factor keeps the
// dip near 0.1, as in the plain back ease.
constexpr float kBackInOut = kBack * 1.525f;
// The elastic eases' period, as a share of the whole.
constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticInOutPeriod = 0.45f;
// The expo eases' steepness: 2 to the power of ten times the progress.
constexpr float kExpo = 10;

// Four parabolas of one steepness, 2.75 squared, so each meets its neighbour at 1. The second is
// centred on 1.5 / 2.75; half a unit to either side adds 0.25 to its floor of 0.75. A changed
// offset or floor would make the curve jump.
float OutBounce(float t) {
  constexpr float kScale = 7.5625f;
  constexpr float kSpan = 2.75f;
  if (t < 1 / kSpan) return kScale * t * t;
  if (t < 2 / kSpan) {
    t -= 1.5f / kSpan;
    return kScale * t * t + 0.75f;
  }
  if (t < 2.5f / kSpan) {
    t -= 2.25f / kSpan;
    return kScale * t * t + 0.9375f;
  }
  t -= 2.625f / kSpan;
  return kScale * t * t + 0.984375f;
}

// A swing that grows towards the end; the out form is its mirror image.
float InElastic(float t, float period) {
  // The formula gives about -0.0005 at 0 for a period of 0.3, so the ends are returned exactly.
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  const float shift = period / 4;
  return -std::pow(2.0f, kExpo * (t - 1)) * std::sin((t - 1 - shift) * 2 * kEasePi / period);
}

float Power(float t, int power) { return std::pow(t, static_cast<float>(power)); }
float InPower(float t, int power) { return Power(t, power); }
float OutPower(float t, int power) { return 1 - Power(1 - t, power); }
float InOutPower(float t, int power) { return t < 0.5f ? Power(2 * t, power) / 2 : 1 - Power(2 - 2 * t, power) / 2; }

}  // namespace

float ApplyEase(Ease ease, float t) {
  // Progress past an end counts as that end, which also keeps the circular eases' square roots off
  // negative numbers. Results may still leave 0 to 1, as back and elastic swing beyond it.
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kEasePi / 2);
    case Ease::OutSine:
      return std::sin(t * kEasePi / 2);
    case Ease::InOutSine:
      return (1 - std::cos(t * kEasePi)) / 2;
    case Ease::InQuad:
      return InPower(t, 2);
    case Ease::OutQuad:
      return OutPower(t, 2);
    case Ease::InOutQuad:
      return InOutPower(t, 2);
    case Ease::InCubic:
      return InPower(t, 3);
    case Ease::OutCubic:
      return OutPower(t, 3);
    case Ease::InOutCubic:
      return InOutPower(t, 3);
    case Ease::InQuart:
      return InPower(t, 4);
    case Ease::OutQuart:
      return OutPower(t, 4);
    case Ease::InOutQuart:
      return InOutPower(t, 4);
    case Ease::InQuint:
      return InPower(t, 5);
    case Ease::OutQuint:
      return OutPower(t, 5);
    case Ease::InOutQuint:
      return InOutPower(t, 5);
    case Ease::InExpo:
      // The power alone would start at 2^-10, about 0.001, rather than at rest.
      return t == 0 ? 0 : std::pow(2.0f, kExpo * (t - 1));
    case Ease::OutExpo:
      return t == 1 ? 1 : 1 - std::pow(2.0f, -kExpo * t);
    case Ease::InOutExpo:
      if (t == 0 || t == 1) return t;
      return t < 0.5f ? std::pow(2.0f, kExpo * (2 * t - 1)) / 2 : (2 - std::pow(2.0f, -kExpo * (2 * t - 1))) / 2;
    case Ease::InCirc:
      return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
      return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - (2 - 2 * t) * (2 - 2 * t)) + 1) / 2;
    case Ease::InElastic:
      return InElastic(t, kElasticPeriod);
    case Ease::OutElastic:
      return 1 - InElastic(1 - t, kElasticPeriod);
    case Ease::InOutElastic:
      return t < 0.5f ? InElastic(2 * t, kElasticInOutPeriod) / 2 : 1 - InElastic(2 - 2 * t, kElasticInOutPeriod) / 2;
    case Ease::InBack:
      return t * t * ((kBack + 1) * t - kBack);
    case Ease::OutBack: {
      const float u = t - 1;
      return u * u * ((kBack + 1) * u + kBack) + 1;
    }
    case Ease::InOutBack: {
      const float u = 2 * t;
      if (u < 1) return u * u * ((kBackInOut + 1) * u - kBackInOut) / 2;
      const float v = u - 2;
      return (v * v * ((kBackInOut + 1) * v + kBackInOut) + 2) / 2;
    }
    case Ease::InBounce:
      return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
  }
  return t;
}

float EvaluateCurve(const std::vector<CurveKey>& curve, float time) {
  if (curve.empty()) return 0;
  if (time <= curve.front().time) return curve.front().value;
  if (time >= curve.back().time) return curve.back().value;
  // With ordered keys, a number that passes both tests has a key on either side, so next - 1 and
  // next both exist. Where inner keys share a time, the last of them starts the span.
  const auto next =
      std::upper_bound(curve.begin(), curve.end(), time, [](float at, const CurveKey& key) { return at < key.time; });
  const CurveKey& a = *(next - 1);
  const CurveKey& b = *next;
  const float span = b.time - a.time;
  if (span <= 0) return b.value;
  const float s = (time - a.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  // Slopes are per unit of time while s runs from 0 to 1, hence the factor span. Keys at times 0
  // and 2 with values 0 and 10 and slopes 3 and 0 give 0.75 + 5 = 5.75 at time 1.
  return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.slope + (-2 * s3 + 3 * s2) * b.value +
         (s3 - s2) * span * b.slope;
}

}  // namespace coral
